#include "host/db/dxf/DxfRelease12.h"

#include <map>

#include "host/db/dxf/DxfItems.h"

namespace vqdb {

namespace {

// Groups of the common entity data (layer, linetype, colour, ...).
bool IsEntityGroup(int code) {
    switch (code) {
        case 6: case 8: case 48: case 60: case 62: case 67: case 284: case 347: case 370:
        case 390: case 420: case 430: case 440:
            return true;
        default:
            return false;
    }
}

struct Subclass {
    const wchar_t* marker;
    std::vector<int> codes;
};

const std::vector<Subclass>* LayoutOf(const std::wstring& kind) {
    static const std::map<std::wstring, std::vector<Subclass>> layouts = {
        {L"LINE", {{L"AcDbLine", {10, 11, 39, 210}}}},
        {L"CIRCLE", {{L"AcDbCircle", {10, 39, 40, 210}}}},
        {L"ARC", {{L"AcDbCircle", {10, 39, 40, 210}}, {L"AcDbArc", {50, 51}}}},
        {L"BLOCK", {{L"AcDbBlockBegin", {1, 2, 3, 4, 10, 70}}}},
        {L"ENDBLK", {{L"AcDbBlockEnd", {}}}},
    };
    const auto it = layouts.find(kind);
    return it != layouts.end() ? &it->second : nullptr;
}

// The real of a group, when the items hold one.
bool RealOf(const std::vector<DxfItem>& items, int code, double& value) {
    const DxfItem* item = FindItem(items, code);
    if (item != nullptr) value = item->value.resval.rreal;
    return item != nullptr;
}

}  // namespace

bool AddRelease12Markers(const std::wstring& kind, std::vector<DxfItem>& items) {
    const std::vector<Subclass>* layout = LayoutOf(kind);
    if (layout == nullptr) return false;
    const std::size_t head = ObjectGroupsEnd(items);
    const int line = items.empty() ? 0 : items.front().line;
    std::vector<DxfItem> ordered(items.begin(), items.begin() + static_cast<long>(head));
    ordered.push_back(Marker(L"AcDbEntity", line));
    std::vector<DxfItem> extended;
    std::vector<std::vector<DxfItem>> parts(layout->size());
    for (std::size_t i = head; i < items.size(); ++i) {
        const DxfItem& item = items[i];
        if (item.value.restype >= 1000) {
            extended.push_back(item);
            continue;
        }
        bool placed = false;
        for (std::size_t p = 0; p < layout->size() && !placed; ++p) {
            for (int code : (*layout)[p].codes) placed = placed || code == item.value.restype;
            if (placed) parts[p].push_back(item);
        }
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

bool LightweightPolyline(const std::vector<DxfItem>& polyline,
                         const std::vector<std::vector<DxfItem>>& vertices,
                         std::vector<DxfItem>& lightweight) {
    const DxfItem* flagItem = FindItem(polyline, 70);
    const int flags = flagItem != nullptr ? flagItem->value.resval.rint : 0;
    if ((flags & (8 | 16 | 64)) != 0) return false;  // 3D polyline, mesh, face mesh

    const int line = polyline.empty() ? 0 : polyline.front().line;
    const std::size_t head = ObjectGroupsEnd(polyline);
    lightweight.assign(polyline.begin(), polyline.begin() + static_cast<long>(head));
    lightweight.push_back(Marker(L"AcDbEntity", line));
    for (std::size_t i = head; i < polyline.size(); ++i) {
        if (IsEntityGroup(polyline[i].value.restype)) lightweight.push_back(polyline[i]);
    }
    lightweight.push_back(Marker(L"AcDbPolyline", line));

    std::vector<const std::vector<DxfItem>*> kept;
    for (const std::vector<DxfItem>& vertex : vertices) {
        const DxfItem* vertexFlags = FindItem(vertex, 70);
        const bool splineFrame = vertexFlags != nullptr && (vertexFlags->value.resval.rint & 16) != 0;
        if (FindItem(vertex, 10) != nullptr && !splineFrame) kept.push_back(&vertex);
    }
    DxfItem count = MakeItem(90, line);
    count.value.resval.rlong = static_cast<std::int32_t>(kept.size());
    lightweight.push_back(count);
    DxfItem closed = MakeItem(70, line);
    closed.value.resval.rint = static_cast<short>(flags & 1);
    lightweight.push_back(closed);
    // The POLYLINE's own point carries the elevation in its z.
    if (const DxfItem* origin = FindItem(polyline, 10)) {
        DxfItem elevation = MakeItem(38, origin->line);
        elevation.value.resval.rreal = origin->value.resval.rpoint[2];
        lightweight.push_back(elevation);
    }
    if (const DxfItem* thickness = FindItem(polyline, 39)) lightweight.push_back(*thickness);

    double defaultStart = 0.0;
    double defaultEnd = 0.0;
    RealOf(polyline, 40, defaultStart);
    RealOf(polyline, 41, defaultEnd);
    for (const std::vector<DxfItem>* vertex : kept) {
        DxfItem point = *FindItem(*vertex, 10);
        point.value.resval.rpoint[2] = 0.0;
        lightweight.push_back(point);
        double start = defaultStart;
        double end = defaultEnd;
        double bulge = 0.0;
        RealOf(*vertex, 40, start);
        RealOf(*vertex, 41, end);
        RealOf(*vertex, 42, bulge);
        for (const auto& [code, value] : {std::pair<int, double>{40, start}, {41, end}, {42, bulge}}) {
            if (value == 0.0) continue;
            DxfItem number = MakeItem(code, point.line);
            number.value.resval.rreal = value;
            lightweight.push_back(number);
        }
    }
    if (const DxfItem* normal = FindItem(polyline, 210)) lightweight.push_back(*normal);
    for (std::size_t i = head; i < polyline.size(); ++i) {
        if (polyline[i].value.restype >= 1000) lightweight.push_back(polyline[i]);
    }
    return true;
}

}  // namespace vqdb
