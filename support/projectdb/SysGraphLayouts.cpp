/*
 * Each InitFieldStr passes its table's columns to AddFields in a single call and returns that
 * call's result unchanged. Names come from the nested CFieldInfo constants, so a rename there
 * reaches the layout too; the list order is the order handed over.
 */
#include "support/projectdb/SysGraphLayouts.h"

int CSysGraphMapTable::InitFieldStr() {
    return AddFields({{CFieldInfo::graphid, kFieldInteger, 0},
                      {CFieldInfo::comtype, kFieldInteger, 0},
                      {CFieldInfo::graphname, kFieldText, 0}});
}

int CSysVectorGraphTable::InitFieldStr() {
    return AddFields({{CFieldInfo::graphid, kFieldInteger, 0},
                      {CFieldInfo::graphname, kFieldText, 0},
                      {CFieldInfo::vectorinfo, kFieldText, 0}});
}

int CSysVectorGraph_GraphicsTable::InitFieldStr() {
    return AddFields({{CFieldInfo::graphid, kFieldInteger, 0},
                      {CFieldInfo::gjid, kFieldInteger, 0},
                      {CFieldInfo::points, kFieldText, 0},
                      {CFieldInfo::bulges, kFieldText, 0},
                      {CFieldInfo::graphic, kFieldBinary, 0}});
}
