/*
 * Defines a two-column text table: construction adds the base class's fields, then the name and
 * value fields, and sets the table name.
 */
#include "data/CDwgData.h"

namespace VqData {

const CString CDwgData::TableName = L"DwgData";
const CString CDwgData::ParmName = L"ParmName";
const CString CDwgData::ParmValue = L"ParmValue";

CDwgData::CDwgData() { initFields(); }

bool CDwgData::initFields() {
    const bool base = CArxDbgTableData::initFields();
    addField(ParmName, kTextField);
    addField(ParmValue, kTextField);
    setTableName(TableName);
    return base;
}

}  // namespace VqData
