#pragma once
// VqData::CVqKGJData: the table "KGJData" of a component entity's rebar data sets, one
// row per data set: its name and the data set as one buffer of the data set library.

#include "frame/VqExport.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgTableData.h"

namespace VqData {

class VQ_EXPORT CVqKGJData : public CArxDbgTableData {
  public:
    static const CString KGJDataTable;  // "KGJData"
    static const CString ParmName;      // text: which data set the row holds
    static const CString ParmValue;     // binary chunk: the data set's buffer

    CVqKGJData();
    bool initFields() override;
};

}  // namespace VqData
