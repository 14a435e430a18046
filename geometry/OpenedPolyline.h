#pragma once
// Runs an operation on the polyline of an id, opened for the time of the call: the result
// of `operation(polyline)`, or 0 when the id does not open as a polyline.

#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace vqgeo {

template <class Operation>
int OnOpenedPolyline(AcDbObjectId id, AcDb::OpenMode mode, Operation operation) {
    CVqAcDbOpenAction<AcDbPolyline> polyline;
    if (polyline.OpenObject(id, mode) != Acad::eOk) return 0;
    return operation(polyline.object());
}

}  // namespace vqgeo
