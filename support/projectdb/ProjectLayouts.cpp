#include "support/projectdb/ProjectLayouts.h"

int CProject_FloorTable::InitFieldStr() {
    return AddFields({{CFieldInfo::floorid, kFieldInteger, 0},
                      {CFieldInfo::floorname, kFieldText, 0},
                      {CFieldInfo::dwgname, kFieldText, 0},
                      {CFieldInfo::sortindex, kFieldInteger, 0}});
}

int CProject_LayerInfoTable::InitFieldStr() {
    return AddFields({{CFieldInfo::floorid, kFieldInteger, 0},
                      {CFieldInfo::comtype, kFieldInteger, 0},
                      {CFieldInfo::layername, kFieldText, 0},
                      {CFieldInfo::color, kFieldInteger, 0},
                      {CFieldInfo::showtype, kFieldInteger, 0},
                      {CFieldInfo::showsize, kFieldInteger, 0},
                      {CFieldInfo::layername3d, kFieldText, 0},
                      {CFieldInfo::color3d, kFieldInteger, 0},
                      {CFieldInfo::text, kFieldText, 0},
                      {CFieldInfo::value, kFieldInteger, 0}});
}

int CProject_VectorParmsTable::InitFieldStr() {
    return AddFields(
        {{CFieldInfo::parmname, kFieldText, 0}, {CFieldInfo::parmvalue, kFieldText, 0}});
}

int CProject_ComponentsTable::InitFieldStr() {
    return AddFields({{CFieldInfo::comid, kFieldInteger, 0},
                      {CFieldInfo::comtype, kFieldInteger, 0},
                      {CFieldInfo::comname, kFieldText, 0},
                      {CFieldInfo::floorid, kFieldInteger, 0}});
}

int CProject_OwnGangjinVectorTable::InitFieldStr() {
    return AddFields({{CFieldInfo::gjid, kFieldInteger, 0},
                      {CFieldInfo::comid, kFieldInteger, 0},
                      {CFieldInfo::gjname, kFieldText, 0},
                      {CFieldInfo::diameter, kFieldDouble, 0},
                      {CFieldInfo::vectorinfo, kFieldText, 0}});
}
