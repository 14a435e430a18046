#pragma once
// VqData::CGraphiGJTableData: the layout shared by the rebar graphic tables of beams and
// raft foundations, (row, name, value) triples that mirror the cells of a data set:
//   ParmRow    32-bit integer: the data set's row index, from 0
//   ParmName   text: the data set's field name
//   ParmValue  text: the cell as text
// A table class derives from it, calls its initFields and sets its own table name.

#include "frame/VqExport.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgTableData.h"

namespace VqData {

class VQ_EXPORT CGraphiGJTableData : public CArxDbgTableData {
  public:
    static const CString ParmRow;    // "ParmRow"
    static const CString ParmName;   // "ParmName"
    static const CString ParmValue;  // "ParmValue"

    // The base fields, then the three above in this order.
    bool initFields() override;

  protected:
    CGraphiGJTableData() = default;
};

}  // namespace VqData
