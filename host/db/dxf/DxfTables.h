#pragma once
// The symbol tables of a DXF file, in the order a file holds them, and where the database
// keeps each. The database has no UCS or DIMSTYLE table; files carry empty ones.

#include "host/db/core/AcDbDatabase.h"

namespace vqdb {

struct DxfTable {
    const wchar_t* name;       // the table's name in the file (group 2 after TABLE)
    int root;                  // AcDbDatabase::RootObject, or -1 for a table only files hold
    const wchar_t* className;  // the table's run-time class (null for a file-only table)
};

constexpr DxfTable kDxfTables[] = {
    {L"VPORT", AcDbDatabase::kViewportTableRoot, L"AcDbViewportTable"},
    {L"LTYPE", AcDbDatabase::kLinetypeTableRoot, L"AcDbLinetypeTable"},
    {L"LAYER", AcDbDatabase::kLayerTableRoot, L"AcDbLayerTable"},
    {L"STYLE", AcDbDatabase::kTextStyleTableRoot, L"AcDbTextStyleTable"},
    {L"VIEW", AcDbDatabase::kViewTableRoot, L"AcDbViewTable"},
    {L"UCS", -1, nullptr},
    {L"APPID", AcDbDatabase::kRegAppTableRoot, L"AcDbRegAppTable"},
    {L"DIMSTYLE", -1, nullptr},
    {L"BLOCK_RECORD", AcDbDatabase::kBlockTableRoot, L"AcDbBlockTable"},
};

}  // namespace vqdb
