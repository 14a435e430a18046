#pragma once
// Between lightweight polylines and CGeBorder edge lists, in drawing coordinates.

#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/CArray.h"
#include "support/cadbase/GeBorder.h"

namespace cadbase {

// One edge per segment in vertex order (as many as vertices for a closed polyline, one fewer
// for an open one), null ones included; `borders` is replaced. The bulges are those seen
// from above the drawing.
void ReadBorders(const AcDbPolyline& polyline, CArray<CGeBorder>& borders);

// Replaces the polyline's vertices with the edges' start points and bulges, and after them
// the last edge's end point unless `closed`. The polyline lies in the drawing's XY plane at the
// height of the first start point. False, with the polyline unchanged, when a coordinate or
// bulge is not a finite number.
bool WriteBorders(const CArray<CGeBorder>& borders, bool closed, AcDbPolyline& polyline);

}  // namespace cadbase
