#include "host/db/entities/IntersectEntities.h"

#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbXline.h"
#include "host/db/entities/IntersectCurves.h"

namespace vqdb {

namespace {

template <class T>
bool pathIfKind(const AcDbEntity& entity, bool extend, CurvePath& path) {
    const T* curve = T::cast(&entity);
    if (curve == nullptr) return false;
    path = curve->curvePath(extend);
    return true;
}

}  // namespace

bool curvePathOf(const AcDbEntity& entity, bool extend, CurvePath& path) {
    return pathIfKind<AcDbLine>(entity, extend, path) ||
           pathIfKind<AcDbPolyline>(entity, extend, path) ||
           pathIfKind<AcDbArc>(entity, extend, path) ||
           pathIfKind<AcDbCircle>(entity, extend, path) ||
           pathIfKind<AcDbXline>(entity, extend, path) ||
           pathIfKind<AcDbRay>(entity, extend, path) ||
           pathIfKind<AcDbEllipse>(entity, extend, path) ||
           pathIfKind<AcDb2dPolyline>(entity, extend, path) ||
           pathIfKind<AcDb3dPolyline>(entity, extend, path);
}

Acad::ErrorStatus intersectEntities(const AcDbEntity& self, const AcDbEntity* other,
                                    AcDb::Intersect type, AcGePoint3dArray& points) {
    if (other == nullptr) return Acad::eInvalidInput;
    self.assertReadEnabled();
    other->assertReadEnabled();
    const bool extendThis = type == AcDb::kExtendThis || type == AcDb::kExtendBoth;
    const bool extendOther = type == AcDb::kExtendArg || type == AcDb::kExtendBoth;
    CurvePath mine, theirs;
    if (!curvePathOf(self, extendThis, mine) || !curvePathOf(*other, extendOther, theirs))
        return Acad::eNotApplicable;
    intersectPieceLists(mine.pieces, theirs.pieces, pointTolerance(), points);
    return Acad::eOk;
}

}  // namespace vqdb
