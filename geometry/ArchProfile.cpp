// CVQGeoOpr: the arch profile through two points with a given rise.

#include <cmath>

#include "editing/PointLists.h"
#include "geometry/CVQGeoOpr.h"
#include "geometry/GeoTolerances.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

struct ArchCircle {
    double t = 0.0;  // the span's start lies at (−t, 0), the circle's centre on x = 0
    double m = 0.0;  // the centre's height
};

// The circle of the arch in the profile plane: through S = (−t, 0) and E = (a − t, b), its
// centre (0, m) on the y axis and its top (0, m + R) `rise` above S. The centre lies on the
// perpendicular bisector of S and E, m = b / 2 + (a / 2 − t) · a / b, and R = rise − m; with
// R² = t² + m² that leaves s·t² − 2·rise·t + s·(rise·b − rise²) + a·rise = 0 for s = b / a.
// The slope keeps its sign, so that a falling span (b < 0) has its top at the rise as well.
bool FindArchCircle(double a, double b, double rise, ArchCircle& circle) {
    if (b == 0.0) {
        circle.t = a / 2.0;
        circle.m = rise / 2.0 - a * a / (8.0 * rise);
        return true;
    }
    const double s = b / a;
    AcGeDoubleArray roots;
    vqcommon::GetEquationResult(s, -2.0 * rise, s * (rise * b - rise * rise) + a * rise, roots);
    for (int i = 0; i < roots.length(); ++i) {
        if (roots[i] > 0.0 && roots[i] <= a) {
            circle.t = roots[i];
            circle.m = b / 2.0 + (a / 2.0 - circle.t) / s;
            return true;
        }
    }
    return false;
}

}  // namespace

int CVQGeoOpr::GetGongPoly(AcGePoint3d p1, AcGePoint3d p2, double rise, AcDbPolyline& out) {
    const double a = p1.convert2d().distanceTo(p2.convert2d());
    const double b = p2.z - p1.z;
    // Points one above the other span nothing, and without a rise there is no circle.
    if (!(a > 0.0) || rise == 0.0) return 0;
    ArchCircle circle;
    if (!FindArchCircle(a, b, rise, circle)) return 0;

    const AcGePoint3d centre(0.0, circle.m, 0.0);
    const AcGeVector3d u = AcGePoint3d(-circle.t, 0.0, 0.0) - centre;
    const AcGeVector3d v = AcGePoint3d(a - circle.t, b, 0.0) - centre;
    const AcGeVector3d normal = VqFun::ent::IsVectorSameLine(u, v, VqFun::geo::kParallelAngle)
                                    ? v.crossProduct(AcGeVector3d::kZAxis)
                                    : v.crossProduct(u);
    const double theta = v.angleTo(u, normal);

    out.reset(false, 0);
    out.addVertexAt(0, AcGePoint2d(0.0, p1.z), -std::tan(theta / 4.0));
    out.addVertexAt(1, AcGePoint2d(p1.distanceTo(p2), p2.z));
    return 1;
}
