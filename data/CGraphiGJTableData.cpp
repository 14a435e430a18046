/*
 * Gives derived tables their common columns; no table name is set here, so a derived initFields
 * calls this first and then sets one.
 */
#include "data/CGraphiGJTableData.h"

namespace VqData {

const CString CGraphiGJTableData::ParmRow = L"ParmRow";
const CString CGraphiGJTableData::ParmName = L"ParmName";
const CString CGraphiGJTableData::ParmValue = L"ParmValue";

bool CGraphiGJTableData::initFields() {
    const bool base = CArxDbgTableData::initFields();
    addField(ParmRow, kIntegerField);
    addField(ParmName, kTextField);
    addField(ParmValue, kTextField);
    return base;
}

}  // namespace VqData
