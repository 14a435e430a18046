/*
 * Rebuilds the flat group list of a release-12 entity as a sequence of subclasses. The kind, and
 * for polylines and vertices also the flags, select a layout that says which codes belong to which
 * subclass. The groups are then sorted into those parts behind new 100 markers, keeping their
 * order within each part.
 */
#include "host/db/dxf/DxfRelease12.h"

#include <map>

#include "host/db/dxf/DxfItems.h"

namespace vqdb {

namespace {

struct Subclass {
    const wchar_t* marker;
    std::vector<int> codes;
};
using Layout = std::vector<Subclass>;

// A point is a single item under its first code, so 10 stands for 20 and 30 as well.
const std::vector<int> kTextCodes = {1, 7, 10, 11, 39, 40, 41, 50, 51, 71, 72, 210};
const std::vector<int> kPolylineCodes = {10, 39, 40, 41, 66, 70, 71, 72, 73, 74, 75, 210};

int FlagsOf(const std::vector<DxfItem>& items) {
    const DxfItem* flags = FindItem(items, 70);
    return flags != nullptr ? flags->value.resval.rint : 0;
}

// The subclasses of a kind and the groups each holds; polylines and vertices are 2D or
// 3D by their flags.
const Layout* LayoutOf(const std::wstring& kind, const std::vector<DxfItem>& items) {
    // TEXT has the AcDbText marker twice, with group 73 behind the second. An empty list, as for
    // AcDbVertex, gives a marker with no groups of its own.
    static const std::map<std::wstring, Layout> layouts = {
        {L"LINE", {{L"AcDbLine", {10, 11, 39, 210}}}},
        {L"CIRCLE", {{L"AcDbCircle", {10, 39, 40, 210}}}},
        {L"ARC", {{L"AcDbCircle", {10, 39, 40, 210}}, {L"AcDbArc", {50, 51}}}},
        {L"POINT", {{L"AcDbPoint", {10, 39, 50, 210}}}},
        {L"SOLID", {{L"AcDbTrace", {10, 11, 12, 13, 39, 210}}}},
        {L"TEXT", {{L"AcDbText", kTextCodes}, {L"AcDbText", {73}}}},
        {L"ATTRIB", {{L"AcDbText", kTextCodes}, {L"AcDbAttribute", {2, 70, 73, 74}}}},
        {L"INSERT", {{L"AcDbBlockReference", {2, 10, 41, 42, 43, 44, 45, 50, 66, 70, 71, 210}}}},
        {L"POLYLINE", {{L"AcDb2dPolyline", kPolylineCodes}}},
        {L"POLYLINE 3D", {{L"AcDb3dPolyline", kPolylineCodes}}},
        {L"VERTEX",
         {{L"AcDbVertex", {}}, {L"AcDb2dVertex", {10, 40, 41, 42, 50, 70, 71, 72, 73, 74}}}},
        {L"VERTEX 3D", {{L"AcDbVertex", {}}, {L"AcDb3dPolylineVertex", {10, 70}}}},
        {L"BLOCK", {{L"AcDbBlockBegin", {1, 2, 3, 4, 10, 70}}}},
        {L"ENDBLK", {{L"AcDbBlockEnd", {}}}},
    };
    std::wstring name = kind;
    // Bit 8 marks a 3D polyline and bit 32 a vertex of one. The suffix exists only as a key of the
    // map.
    if ((kind == L"POLYLINE" && (FlagsOf(items) & 8) != 0) ||
        (kind == L"VERTEX" && (FlagsOf(items) & 32) != 0))
        name += L" 3D";
    const auto it = layouts.find(name);
    return it != layouts.end() ? &it->second : nullptr;
}

}  // namespace

bool AddRelease12Markers(const std::wstring& kind, std::vector<DxfItem>& items) {
    const Layout* layout = LayoutOf(kind, items);
    if (layout == nullptr) return false;
    // Items that hold markers already must not come here: their 100 groups would be kept beside
    // the new ones.
    const std::size_t head = ObjectGroupsEnd(items);
    // Added markers carry the line of the object's first item, so a fault found at one still
    // points to the object.
    const int line = items.empty() ? 0 : items.front().line;
    std::vector<DxfItem> ordered(items.begin(), items.begin() + static_cast<long>(head));
    ordered.push_back(Marker(L"AcDbEntity", line));
    std::vector<DxfItem> extended;
    std::vector<std::vector<DxfItem>> parts(layout->size());
    for (std::size_t i = head; i < items.size(); ++i) {
        const DxfItem& item = items[i];
        // Extended data has to stay behind the last subclass, so it is set aside and appended at
        // the end.
        if (item.value.restype >= 1000) {
            extended.push_back(item);
            continue;
        }
        bool placed = false;
        // The first subclass that lists the code takes the item. For an ARC, 10 and 40 go to
        // AcDbCircle, 50 and 51 to AcDbArc.
        for (std::size_t p = 0; p < layout->size() && !placed; ++p) {
            for (int code : (*layout)[p].codes) placed = placed || code == item.value.restype;
            if (placed) parts[p].push_back(item);
        }
        // What no subclass claims, such as the layer (8), stays under AcDbEntity, whose marker was
        // pushed before the loop.
        if (!placed) ordered.push_back(item);
    }
    for (std::size_t p = 0; p < layout->size(); ++p) {
        ordered.push_back(Marker((*layout)[p].marker, line));
        ordered.insert(ordered.end(), parts[p].begin(), parts[p].end());
    }
    ordered.insert(ordered.end(), extended.begin(), extended.end());
    items.swap(ordered);
    return true;
}

}  // namespace vqdb
