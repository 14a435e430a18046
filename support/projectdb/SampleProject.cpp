#include "support/projectdb/SampleProject.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "support/projectdb/AccessProject_ComponentsTable.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"
#include "support/projectdb/ProjectVar.h"

namespace VqProject {

namespace {

// A colour index as the host packs it in a full colour value: method 0xC3 (by index).
constexpr int PackedIndexColor(int index) {
    return static_cast<int>(0xC3000000u | unsigned(index));
}

struct SampleFloor {
    int id;
    const wchar_t* name;
    const wchar_t* drawing;
};

const SampleFloor kFloors[] = {
    {0, L"基础层", L"F0.dwg"},
    {1, L"首层", L"F1.dwg"},
    {2, L"二层", L"F2.dwg"},
    {3, L"屋面层", L"F3.dwg"},
};

struct SampleLayer {
    int floorId;
    int comType;
    const wchar_t* layerName;
    int color;
    int showType;
    int showSize;
    const wchar_t* layerName3D;
    int colorIndex3D;
};

constexpr int kAll = CProject_LayerInfoTable::kAllFloors;

// Types: 101 rectangular column, 102 round column, 301 beam, 501 pile cap, 601 pile,
// 801 stepped foundation.
const SampleLayer kLayers[] = {
    {kAll, 101, L"GJ-柱", 1, 15, 0, L"3D-柱钢筋", 1},
    {kAll, 102, L"GJ-柱", 1, 7, 0, L"3D-柱钢筋", 1},
    {kAll, 301, L"GJ-梁", 2, 7, 0, L"3D-梁钢筋", 2},
    {kAll, 501, L"GJ-承台", 3, 2, 0, L"3D-承台钢筋", 3},
    {kAll, 601, L"GJ-桩", 4, 9, 0, L"3D-桩钢筋", 4},
    {kAll, 801, L"GJ-基础", 5, 8, 0, L"3D-基础钢筋", 5},
    // Floor 1: which types annotate their sizes.
    {1, 101, L"GJ-柱", 1, 15, 1, L"3D-柱钢筋", 1},
    {1, 301, L"GJ-梁", 2, 7, 1, L"3D-梁钢筋", 2},
    {1, 501, L"GJ-承台", 3, 2, 0, L"3D-承台钢筋", 3},
    // Floor 2 draws its beams on a layer of their own.
    {2, 301, L"GJ-梁-二层", 6, 7, 1, L"3D-梁钢筋-二层", 6},
};

struct SampleComponent {
    CProject_ComponentRow row;
    std::vector<CProject_VectorParm> parms;
};

std::vector<SampleComponent> Components() {
    return {
        {{1, 101, L"KZ1", 1,
          LR"({"entries": [{"kind": "JM", "dtbl": "1", "gd": "3000", "edges": [
              {"kind": "Line", "start": ["-400/2", "-600/2", 0]},
              {"kind": "Line", "start": ["400/2", "-600/2", 0]},
              {"kind": "Line", "start": ["400/2", "600/2", 0]},
              {"kind": "Line", "start": ["-400/2", "600/2", 0]}]}]})"},
         {{L"b", L"400"}, {L"h", L"600"}, {L"H", L"3000"}}},
        {{2, 102, L"YZ1", 1,
          LR"({"entries": [{"kind": "YZ", "dtbl": "1", "gd": "3000",
              "center": [0, 0, 0], "normal": [0, 0, 1], "radius": "500/2"}]})"},
         {{L"d", L"500"}, {L"H", L"3000"}}},
        {{3, 301, L"KL1", 2,
          LR"({"entries": [{"kind": "JM", "dtbl": "1", "gd": "6000", "edges": [
              {"kind": "Line", "start": ["-300/2", -700, 0]},
              {"kind": "Line", "start": ["300/2", -700, 0]},
              {"kind": "ArcDD", "start": ["300/2", 0, 0], "high": [0, 50, 0],
               "end": ["-300/2", 0, 0]},
              {"kind": "Line", "start": ["-300/2", 0, 0]}]}]})"},
         {{L"b", L"300"}, {L"h", L"700"}, {L"L", L"6000"}}},
        {{4, 501, L"CT1", 0,
          LR"({"entries": [{"kind": "TAI", "dtbl": "1", "gd": "800", "startEdges": [
              {"kind": "Line", "start": [-500, -500, 0]},
              {"kind": "Line", "start": [500, -500, 0]},
              {"kind": "Line", "start": [500, 500, 0]},
              {"kind": "Line", "start": [-500, 500, 0]}]},
              {"kind": "QIU", "gd": "100", "center": [0, 0, 800]},
              {"kind": "CFT", "dtbl": "1", "pt1": [-500, -500, 0], "pt2": [500, -500, 0],
               "pt3": [500, -500, 800]}]})"},
         {{L"a", L"1000"}, {L"H", L"800"}}},
        {{5, 601, L"ZH1", 0,
          LR"({"entries": [{"kind": "ZHU", "dtbl": "1", "gd": "12000", "edges": [
              {"kind": "Clrcle", "center": [0, 0, 0], "normal": [0, 0, 1], "radius": "600/2"}]},
              {"kind": "ZUI", "dtbl": "1", "gd": "300", "edges": [
              {"kind": "Clrcle", "center": [0, 0, -300], "normal": [0, 0, 1], "radius": 50}]}]})"},
         {{L"d", L"600"}, {L"L", L"12000"}}},
        // Three steps of 300 by 200, drawn by one repeated edge.
        {{6, 801, L"JC1", 0,
          LR"({"entries": [{"kind": "JM", "dtbl": "3", "gd": "1000", "edges": [
              {"kind": "XHNBian", "points": [["(>N-1)*300", "(>N-1)*200", 0],
                                             [">N*300", "(>N-1)*200", 0]], "bulges": [0, 0]},
              {"kind": "Line", "start": [900, 600, 0]},
              {"kind": "Line", "start": [0, 600, 0]}]},
              {"kind": "SpecTAI", "dtbl": "1", "gd": "200", "startEdges": [
              {"kind": "Line", "start": [0, 0, 0]}, {"kind": "Line", "start": [900, 0, 0]},
              {"kind": "Line", "start": [900, 600, 0]}]}]})"},
         {{L"steps", L"3"}, {L"w", L"300"}, {L"t", L"200"}}},
    };
}

// Why the last statement of the open project failed.
CString Reason() { return CConnectManager::Instance()->Database()->LastError(); }

bool Fill(CString& error) {
    CAccessProject_FloorTable floors;
    for (size_t i = 0; i < std::size(kFloors); ++i) {
        if (!floors.SetFloor(kFloors[i].id, kFloors[i].name, kFloors[i].drawing,
                             static_cast<int>(i))) {
            error = L"cannot store the sample floors: " + Reason();
            return false;
        }
    }
    CAccessProject_LayerInfoTable layers;
    for (const SampleLayer& l : kLayers) {
        const CProject_LayerInfoRow row{
            l.floorId,  l.comType,  l.layerName,   l.color,
            l.showType, l.showSize, l.layerName3D, PackedIndexColor(l.colorIndex3D),
            L"",        0};
        if (!layers.SetLayerInfo(row)) {
            error = L"cannot store the sample layer information: " + Reason();
            return false;
        }
    }
    CAccessProject_ComponentsTable components;
    for (const SampleComponent& c : Components()) {
        if (!components.SetComponent(c.row, error)) {
            error = L"sample component " + c.row.comName + L": " + error;
            return false;
        }
        if (!components.SetVectorParms(c.row.comId, c.parms)) {
            error = L"cannot store the parameters of sample component " + c.row.comName + L": " +
                    Reason();
            return false;
        }
    }
    // Steel grey, 192 192 200, by RGB.
    if (!CProjectVar::Instance()->SetSteelRelativeGjColor(static_cast<int>(0xC2C0C0C8u))) {
        error = L"cannot store the steel colour: " + Reason();
        return false;
    }
    return true;
}

}  // namespace

bool CreateSampleProject(const CString& folder, CString& error) {
    error.Empty();
    CConnectManager* connection = CConnectManager::Instance();
    connection->CloseProject();
    if (!connection->CreateProject(folder, error)) {
        error = L"the sample project cannot be made: " + error;
        return false;
    }
    if (connection->Database()->InTransaction([&error] { return Fill(error); })) return true;
    if (error.IsEmpty()) error = L"cannot store the sample project: " + Reason();
    connection->CloseProject();
    // CreateProject made the file (it refuses an existing one), so it is this call's to remove.
    const std::string file = CConnectManager::ProjectFileOf(folder).ToUtf8();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ignored);
    return false;
}

}  // namespace VqProject
