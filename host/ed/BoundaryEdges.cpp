/*
 * Turns one database entity into straight or arc edges on the world XY plane. The entry point
 * opens the entity for read, tries the supported classes in turn and passes the entity to the
 * matching helper, which appends to the caller's list. Because z is dropped, the helpers for arcs
 * and polylines take the turning direction from the sign of the normal's z.
 */
#include "host/ed/BoundaryEdges.h"

#include <cmath>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"

namespace vqed {
namespace {

AcGePoint2d Flat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

void AppendLine(const AcDbLine& line, std::vector<BulgeEdge>& edges) {
    edges.push_back({Flat(line.startPoint()), Flat(line.endPoint()), 0.0});
}

// Seen from above, an arc about a downward normal runs clockwise.
void AppendArc(const AcDbArc& arc, std::vector<BulgeEdge>& edges) {
    AcGePoint3d start;
    AcGePoint3d end;
    if (arc.getStartPoint(start) != Acad::eOk || arc.getEndPoint(end) != Acad::eOk) return;
    // A bulge is the tangent of a quarter of the included angle: a 90 degree arc gives tan(22.5°),
    // about 0.4142.
    const double bulge = std::tan(0.25 * arc.totalAngle());
    edges.push_back({Flat(start), Flat(end), arc.normal().z < 0.0 ? -bulge : bulge});
}

// Two half circles.
void AppendCircle(const AcDbCircle& circle, std::vector<BulgeEdge>& edges) {
    const AcGePoint2d centre = Flat(circle.center());
    const AcGePoint2d east(centre.x + circle.radius(), centre.y);
    const AcGePoint2d west(centre.x - circle.radius(), centre.y);
    // Bulge 1 is tan(180° / 4), a counter-clockwise half circle, so the two edges form a closed
    // counter-clockwise loop.
    edges.push_back({east, west, 1.0});
    edges.push_back({west, east, 1.0});
}

void AppendPolyline(const AcDbPolyline& polyline, std::vector<BulgeEdge>& edges) {
    const unsigned count = polyline.numVerts();
    // A closed polyline has one segment per vertex, an open one has one fewer. The zero test keeps
    // the unsigned subtraction from wrapping round.
    const unsigned segments = polyline.isClosed() ? count : (count > 0 ? count - 1 : 0);
    const double orientation = polyline.normal().z < 0.0 ? -1.0 : 1.0;
    for (unsigned i = 0; i < segments; ++i) {
        AcGePoint3d start;
        AcGePoint3d end;
        double bulge = 0.0;
        polyline.getPointAt(i, start);
        // The modulo leads the last segment of a closed polyline back to vertex 0.
        polyline.getPointAt((i + 1) % count, end);
        polyline.getBulgeAt(i, bulge);
        edges.push_back({Flat(start), Flat(end), orientation * bulge});
    }
}

}  // namespace

void AppendBoundaryEdges(AcDbObjectId entityId, std::vector<BulgeEdge>& edges) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, entityId, AcDb::kForRead) != Acad::eOk) return;
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        AppendLine(*line, edges);
    } else if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        AppendArc(*arc, edges);
    } else if (const AcDbCircle* circle = AcDbCircle::cast(entity)) {
        AppendCircle(*circle, edges);
    } else if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity)) {
        AppendPolyline(*polyline, edges);
    }
    // Each branch comes through here, also when no class matched, so the entity does not stay
    // open.
    entity->close();
}

}  // namespace vqed
