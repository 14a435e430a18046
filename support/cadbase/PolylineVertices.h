#pragma once
// Between lightweight polylines and the vertex lists the polyline functions work on.
//
// The vertices are read in the polyline's own plane (its object coordinates), where its
// bulges hold. Points given in the drawing are brought into that plane and back with its
// normal and elevation.

#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/PolyVertices.h"

namespace cadbase {

PolyVertices ReadVertices(const AcDbPolyline& polyline);

// Replaces the polyline's vertices (without widths) and sets its closed flag; the normal and
// the elevation stay. False, with the polyline unchanged, when a coordinate or bulge is not a
// finite number.
bool WriteVertices(const PolyVertices& poly, AcDbPolyline& polyline);

// A drawing point in the polyline's plane coordinates (its height above the plane dropped),
// and a point of the plane in the drawing.
AcGePoint2d ToPlane(const AcDbPolyline& polyline, const AcGePoint3d& point);
AcGePoint3d ToDrawing(const AcDbPolyline& polyline, const AcGePoint2d& point);
AcGeVector2d ToPlane(const AcDbPolyline& polyline, const AcGeVector3d& direction);

// 1 when the polyline's bulges keep their sense seen from above the drawing (+Z), -1 when its
// normal points down and they turn round.
double BulgeSenseInDrawing(const AcDbPolyline& polyline);

}  // namespace cadbase
