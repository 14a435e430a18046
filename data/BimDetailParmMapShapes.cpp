// Polylines and edges in the detail parameter map, each as a nested map.
#include <memory>

#include "data/BimDetailParmMap.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/GeBorder.h"
#include "support/cadbase/VqPoly.h"

namespace {

// Keys inside the nested map of a polyline.
constexpr unsigned int kVertexCountKey = 3;
// Each key in the nested map lies in the range of its own value kind, as reading it back from an
// archive requires.
constexpr unsigned int kClosedKey = 4;
// With 9998 vertices the last point key is 20003 + 9997 = 30000, the end of the XYZ range.
constexpr unsigned int kFirstPointKey = 20003;
// The last bulge key is 10003 + 9997 = 20000, the end of the double range.
constexpr unsigned int kFirstBulgeKey = 10003;

// Keys inside the nested map of an edge.
constexpr unsigned int kEdgeBulgeKey = 10003;
constexpr unsigned int kEdgeBeginKey = 20003;
constexpr unsigned int kEdgeEndKey = 20004;

// The key must be free in `map`: the parameter is released in the call, so a refusal would leave
// it without an owner. Both callers check this first.
int AddNestedMap(CBim_DetailParmMap& map, unsigned int key,
                 std::unique_ptr<CBim_DetailParmMap> nested) {
    auto parm = std::make_unique<CBim_DetailParm_ParmMap>();
    parm->SetValue(nested.release());
    return map.AddValue(key, parm.release());
}

}  // namespace

int CBim_DetailParmMap::AddPlineValue(unsigned int key, const AcDbPolyline& polyline) {
    const unsigned int count = polyline.numVerts();
    // The count is compared unsigned, before any conversion to int.
    if (GetValue(key) != nullptr || count > static_cast<unsigned int>(kMaxPlineVertices)) return 0;
    auto nested = std::make_unique<CBim_DetailParmMap>();
    nested->AddIntValue(kVertexCountKey, static_cast<int>(count));
    nested->AddIntValue(kClosedKey, polyline.isClosed() ? 1 : 0);
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint3d point;
        double bulge = 0.0;
        polyline.getPointAt(i, point);
        polyline.getBulgeAt(i, bulge);
        // Point i and bulge i share the offset i, which is how reading pairs them again.
        nested->AddXYZValue(kFirstPointKey + i, point);
        nested->AddDoubleValue(kFirstBulgeKey + i, bulge);
    }
    return AddNestedMap(*this, key, std::move(nested));
}

int CBim_DetailParmMap::GetPlineValue(unsigned int key, AcDbPolyline& polyline) const {
    const CBim_DetailParmMap* nested = GetNestedMap(key);
    if (nested == nullptr) return 0;
    int count = 0;
    // Without a stored count it stays 0, and the polyline is built from empty arrays.
    nested->GetIntValue(kVertexCountKey, count);
    // The count may come from an archive, so it is bounded before it drives the loop.
    if (count < 0 || count > kMaxPlineVertices) return 0;
    int closed = 0;
    nested->GetIntValue(kClosedKey, closed);
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    for (int i = 0; i < count; ++i) {
        // A missing vertex entry is not an error: it reads as the origin with bulge 0, which keeps
        // both arrays at `count` items.
        AcGePoint3d point = AcGePoint3d::kOrigin;
        double bulge = 0.0;
        nested->GetXYZValue(kFirstPointKey + i, point);
        nested->GetDoubleValue(kFirstBulgeKey + i, bulge);
        points.append(point);
        bulges.append(bulge);
    }
    // Only a stored 1 closes the polyline. The result is that of CreatePoly.
    return VqPoly::CreatePoly(points, bulges, closed == 1, polyline);
}

int CBim_DetailParmMap::AddGeBorderValue(unsigned int key, const CGeBorder& edge) {
    if (GetValue(key) != nullptr) return 0;
    auto nested = std::make_unique<CBim_DetailParmMap>();
    nested->AddDoubleValue(kEdgeBulgeKey, edge.GetBulge());
    nested->AddXYZValue(kEdgeBeginKey, edge.GetPointBegin());
    nested->AddXYZValue(kEdgeEndKey, edge.GetPointEnd());
    return AddNestedMap(*this, key, std::move(nested));
}

int CBim_DetailParmMap::GetGeBorderValue(unsigned int key, CGeBorder& edge) const {
    const CBim_DetailParmMap* nested = GetNestedMap(key);
    if (nested == nullptr) return 0;
    // Defaults for entries the nested map lacks; the edge is then overwritten with them and the
    // result is still 1.
    double bulge = 0.0;
    AcGePoint3d begin = AcGePoint3d::kOrigin;
    AcGePoint3d end = AcGePoint3d::kOrigin;
    nested->GetDoubleValue(kEdgeBulgeKey, bulge);
    nested->GetXYZValue(kEdgeBeginKey, begin);
    nested->GetXYZValue(kEdgeEndKey, end);
    edge.SetBulge(bulge);
    edge.SetPointBegin(begin);
    edge.SetPointEnd(end);
    return 1;
}
