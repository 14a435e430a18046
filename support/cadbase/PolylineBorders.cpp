/*
 * Converts between a polyline and a list of edges by way of PolyVertices. Reading lifts plane
 * points into the drawing; writing takes drawing x and y directly as plane coordinates.
 */
#include "support/cadbase/PolylineBorders.h"

#include <cmath>

#include "support/cadbase/PolylineVertices.h"

namespace cadbase {

void ReadBorders(const AcDbPolyline& polyline, CArray<CGeBorder>& borders) {
    const PolyVertices poly = ReadVertices(polyline);
    // Seen from above, a polyline whose normal points down turns the other way, so its bulges
    // change sign along with the mapped points.
    const double sense = BulgeSenseInDrawing(polyline);
    borders.RemoveAll();
    borders.SetSize(0, poly.EdgeCount());
    for (int i = 0; i < poly.EdgeCount(); ++i)
        borders.Add(CGeBorder(ToDrawing(polyline, poly.points[i]),
                              ToDrawing(polyline, poly.points[poly.EdgeEnd(i)]),
                              poly.bulges[i] * sense));
}

bool WriteBorders(const CArray<CGeBorder>& borders, bool closed, AcDbPolyline& polyline) {
    PolyVertices poly;
    poly.closed = closed;
    for (const CGeBorder& border : borders) {
        poly.points.append(AcGePoint2d(border.GetPointBegin().x, border.GetPointBegin().y));
        poly.bulges.append(border.GetBulge());
    }
    if (!closed && !borders.IsEmpty()) {
        const AcGePoint3d end = borders[borders.GetUpperBound()].GetPointEnd();
        poly.points.append(AcGePoint2d(end.x, end.y));
        poly.bulges.append(0.0);
    }
    const double elevation = borders.IsEmpty() ? 0.0 : borders[0].GetPointBegin().z;
    // The height is tested before WriteVertices, which already replaces the vertices when it
    // succeeds.
    if (!std::isfinite(elevation) || !WriteVertices(poly, polyline)) return false;
    // The x and y written above are plane coordinates only under this normal; an old tilted one
    // would place them elsewhere.
    polyline.setNormal(AcGeVector3d::kZAxis);
    polyline.setElevation(elevation);
    return true;
}

}  // namespace cadbase
