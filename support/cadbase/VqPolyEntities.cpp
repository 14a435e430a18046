// The VqPoly functions that work on polylines in a drawing by their ids.

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ed/ScreenSelection.h"
#include "support/cadbase/PolyPointQueries.h"
#include "support/cadbase/PolylineVertices.h"
#include "support/cadbase/VqPoly.h"
#include "support/cadbase/VqTolerance.h"

namespace VqPoly {
namespace {

// A polyline opened by id for as long as the object lives.
class OpenedPolyline {
  public:
    OpenedPolyline(AcDbObjectId id, AcDb::OpenMode mode) {
        if (acdbOpenObject(m_polyline, id, mode) != Acad::eOk) m_polyline = nullptr;
    }
    ~OpenedPolyline() {
        if (m_polyline) m_polyline->close();
    }
    OpenedPolyline(const OpenedPolyline&) = delete;
    OpenedPolyline& operator=(const OpenedPolyline&) = delete;

    AcDbPolyline* get() const { return m_polyline; }

  private:
    AcDbPolyline* m_polyline = nullptr;
};

// The line or arc entity of one segment, null for a segment whose ends meet unless a
// zero-length line is wanted for it.
std::unique_ptr<AcDbCurve> SegmentEntity(const AcDbPolyline& polyline,
                                         const cadbase::EdgeCurve& edge, bool keepNull) {
    if (edge.IsNull() && !keepNull) return nullptr;
    if (!edge.IsArc())
        return std::make_unique<AcDbLine>(cadbase::ToDrawing(polyline, edge.Start()),
                                          cadbase::ToDrawing(polyline, edge.End()));
    // The entity always runs counter-clockwise about the normal.
    const cadbase::BulgeArc& circle = edge.Circle();
    const double from = circle.sweep > 0.0 ? circle.startAngle : circle.startAngle + circle.sweep;
    const double to = from + std::fabs(circle.sweep);
    return std::make_unique<AcDbArc>(cadbase::ToDrawing(polyline, circle.centre), polyline.normal(),
                                     circle.radius, from, to);
}

// Appends the segment entities of the polyline to the block that holds it.
bool AppendSegmentEntities(const AcDbPolyline& polyline, bool keepNull, AcDbObjectIdArray& ids) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, polyline.blockId(), AcDb::kForWrite) != Acad::eOk) return false;
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    for (int i = 0; i < poly.EdgeCount(); ++i) {
        std::unique_ptr<AcDbCurve> entity = SegmentEntity(polyline, poly.Edge(i), keepNull);
        if (!entity) continue;
        entity->setPropertiesFrom(&polyline);
        AcDbObjectId id;
        if (block->appendAcDbEntity(id, entity.get()) != Acad::eOk) continue;
        entity.release()->close();
        ids.append(id);
    }
    block->close();
    return true;
}

}  // namespace

int BreakPlToLineAndArc(AcDbObjectId polyId, AcDbObjectIdArray& ids, bool eraseSource) {
    const OpenedPolyline polyline(polyId, eraseSource ? AcDb::kForWrite : AcDb::kForRead);
    if (!polyline.get() || !AppendSegmentEntities(*polyline.get(), false, ids)) return 0;
    if (eraseSource) polyline.get()->erase();
    return 1;
}

int ExplorePoly(AcDbObjectId polyId, AcDbObjectIdArray& edges) {
    const OpenedPolyline polyline(polyId, AcDb::kForRead);
    if (!polyline.get()) return 0;
    edges.removeAll();
    return AppendSegmentEntities(*polyline.get(), true, edges) ? 1 : 0;
}

int GetPtIndex(AcDbObjectId polyId, const AcGePoint3d& point, AcGePoint3d& closest) {
    const OpenedPolyline polyline(polyId, AcDb::kForRead);
    if (!polyline.get()) return -1;
    const cadbase::PolyVertices poly = cadbase::ReadVertices(*polyline.get());
    const cadbase::NearestEdge nearest =
        cadbase::FindNearestEdge(poly, cadbase::ToPlane(*polyline.get(), point));
    if (nearest.edge < 0) return -1;
    closest = cadbase::ToDrawing(*polyline.get(), nearest.point);
    // A pick lands off the curve, within the pick box of it.
    const double reach = std::max(vqcommon::kLibraryTolerance, vqed::PickAperture());
    return nearest.distance <= reach ? nearest.edge : -1;
}

}  // namespace VqPoly
