/*
 * Builds the shared row, name and value layout at construction, then names the table for raft
 * foundations.
 */
#include "data/CMTJCGraphiGJData.h"

namespace VqData {

const CString CMTJCGraphiGJData::MTJCTableData = L"MTJCTableData";

CMTJCGraphiGJData::CMTJCGraphiGJData() { initFields(); }

bool CMTJCGraphiGJData::initFields() {
    const bool base = CGraphiGJTableData::initFields();
    setTableName(MTJCTableData);
    return base;
}

}  // namespace VqData
