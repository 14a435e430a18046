/*
 * Defines a table that pairs a text name with a binary chunk, so one row can hold a whole data
 * set; construction sets up fields and table name.
 */
#include "data/CVqKGJData.h"

namespace VqData {

const CString CVqKGJData::KGJDataTable = L"KGJData";
const CString CVqKGJData::ParmName = L"ParmName";
const CString CVqKGJData::ParmValue = L"ParmValue";

CVqKGJData::CVqKGJData() { initFields(); }

bool CVqKGJData::initFields() {
    const bool base = CArxDbgTableData::initFields();
    addField(ParmName, kTextField);
    addField(ParmValue, kBinaryField);
    setTableName(KGJDataTable);
    return base;
}

}  // namespace VqData
