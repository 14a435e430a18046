#pragma once
// Intersections between curve entities, for the intersectWith overrides of every curve
// class of this layer: lines, rays, xlines, arcs, circles, ellipses and polylines.

#include "host/db/core/AcDb.h"
#include "host/db/entities/CurveEntityGeometry.h"
#include "host/ge/AcGeArrays.h"

class AcDbEntity;

namespace vqdb {

// The curve of an entity of these classes (with `extend`, unbounded as an intersection
// that extends it sees it); false for any other entity.
bool curvePathOf(const AcDbEntity& entity, bool extend, CurvePath& path);

// Appends to `points` (not cleared) where `self` meets `other`, each extended as `type`
// says. eInvalidInput for a null argument, eNotApplicable when the other entity is not
// one of these curves.
Acad::ErrorStatus intersectEntities(const AcDbEntity& self, const AcDbEntity* other,
                                    AcDb::Intersect type, AcGePoint3dArray& points);

}  // namespace vqdb
