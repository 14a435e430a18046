/*
 * Builds the shared three-column layout at construction and only then gives it this table's own
 * name.
 */
#include "data/CLiangGraphiGJData.h"

namespace VqData {

const CString CLiangGraphiGJData::LiangGraphiGJData = L"LiangGraphiGJData";

CLiangGraphiGJData::CLiangGraphiGJData() { initFields(); }

bool CLiangGraphiGJData::initFields() {
    const bool base = CGraphiGJTableData::initFields();
    setTableName(LiangGraphiGJData);
    return base;
}

}  // namespace VqData
