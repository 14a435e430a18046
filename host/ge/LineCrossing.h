#pragma once
// Where two straight lines cross, computed in the lines' own frame with the rounding of
// the products that decide it kept: the crossing of lines at a shallow angle, far from
// their base points and far from the origin, comes out exact to the rounding of its
// coordinates instead of losing the digits that the angle cancels.

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeTol.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

namespace gemath {

// The parameters of the crossing: base1 + t·direction1 = base2 + s·direction2. For lines in
// space these are the nearest points, and `gap` is the distance between the two lines.
struct LineCrossing {
    double t = 0.0;
    double s = 0.0;
    double gap = 0.0;
};

// The directions (of no zero length) are parallel within the tolerance's equal-vector
// value: the sine of the angle between them is no larger. As
// AcGeVector2d::isParallelTo, without normalizing the directions first.
bool AreParallel(const AcGeVector2d& direction1, const AcGeVector2d& direction2,
                 const AcGeTol& tol);
bool AreParallel(const AcGeVector3d& direction1, const AcGeVector3d& direction2,
                 const AcGeTol& tol);

// The lines must not be parallel.
LineCrossing CrossLines(const AcGePoint2d& base1, const AcGeVector2d& direction1,
                        const AcGePoint2d& base2, const AcGeVector2d& direction2);
LineCrossing CrossLines(const AcGePoint3d& base1, const AcGeVector3d& direction1,
                        const AcGePoint3d& base2, const AcGeVector3d& direction2);

}  // namespace gemath
