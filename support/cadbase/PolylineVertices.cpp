/*
 * Copies vertices between a polyline and PolyVertices, and maps points and directions between the
 * drawing and the polyline's plane. Both mappings are built from the normal alone; the elevation
 * comes in as the z of a plane point.
 */
#include "support/cadbase/PolylineVertices.h"

namespace cadbase {

PolyVertices ReadVertices(const AcDbPolyline& polyline) {
    PolyVertices poly;
    poly.closed = polyline.isClosed();
    const std::vector<AcDbPolyline::Vertex>& vertices = polyline.vertices();
    poly.points.setPhysicalLength(static_cast<int>(vertices.size()));
    poly.bulges.setPhysicalLength(static_cast<int>(vertices.size()));
    for (const AcDbPolyline::Vertex& vertex : vertices) {
        poly.points.append(AcGePoint2d(vertex.x, vertex.y));
        poly.bulges.append(vertex.bulge);
    }
    return poly;
}

bool WriteVertices(const PolyVertices& poly, AcDbPolyline& polyline) {
    // This has to come before the reset, which discards the old vertices.
    if (!IsFinite(poly)) return false;
    polyline.reset(false, static_cast<unsigned int>(poly.VertexCount()));
    for (int i = 0; i < poly.VertexCount(); ++i)
        polyline.addVertexAt(static_cast<unsigned int>(i), poly.points[i], poly.bulges[i]);
    polyline.setClosed(poly.closed);
    return true;
}

AcGePoint2d ToPlane(const AcDbPolyline& polyline, const AcGePoint3d& point) {
    const AcGePoint3d inPlane = AcGeMatrix3d::worldToPlane(polyline.normal()) * point;
    return AcGePoint2d(inPlane.x, inPlane.y);
}

AcGePoint3d ToDrawing(const AcDbPolyline& polyline, const AcGePoint2d& point) {
    // In plane coordinates every vertex has the elevation as its z, so it must be set before the
    // rotation.
    return AcGeMatrix3d::planeToWorld(polyline.normal()) *
           AcGePoint3d(point.x, point.y, polyline.elevation());
}

// A direction has no position, so the elevation plays no part; its component along the normal is
// dropped.
AcGeVector2d ToPlane(const AcDbPolyline& polyline, const AcGeVector3d& direction) {
    const AcGeVector3d inPlane = AcGeMatrix3d::worldToPlane(polyline.normal()) * direction;
    return AcGeVector2d(inPlane.x, inPlane.y);
}

double BulgeSenseInDrawing(const AcDbPolyline& polyline) {
    // A normal lying in the XY plane (z = 0) counts as upright and gives 1.
    return polyline.normal().z < 0.0 ? -1.0 : 1.0;
}

}  // namespace cadbase
