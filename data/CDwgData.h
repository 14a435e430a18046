#pragma once
// VqData::CDwgData: the table "DwgData" of named text values (project settings of a
// drawing), one row per name.

#include "frame/VqExport.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgTableData.h"

namespace VqData {

class VQ_EXPORT CDwgData : public CArxDbgTableData {
  public:
    static const CString TableName;  // "DwgData"
    static const CString ParmName;   // text: the value's name
    static const CString ParmValue;  // text: the value

    CDwgData();
    bool initFields() override;
};

}  // namespace VqData
