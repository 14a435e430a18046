/*
 * Compares numbers, points and vectors within a tolerance, normalizes angles and solves
 * quadratics. The results read in opposite ways: CompareDbl gives 0 for equal, while Compare and
 * IsSamePt give 1.
 */
#include "support/cadbase/VqCommonGeometry.h"

#include <cmath>

#include "host/ge/GeMath.h"

namespace vqcommon {

int CompareDbl(double a, double b) {
    const double difference = a - b;
    if (std::fabs(difference) <= kLibraryTolerance) return 0;
    // A NaN on either side fails both tests and comes out as -1.
    return difference > 0.0 ? 1 : -1;
}

// Measured as a straight distance, unlike the vector overloads, which test each component on its
// own.
int Compare(const AcGePoint2d& a, const AcGePoint2d& b) {
    return IsSamePt(a, b, kLibraryTolerance);
}

int Compare(const AcGePoint3d& a, const AcGePoint3d& b) {
    return IsSamePt(a, b, kLibraryTolerance);
}

int Compare(const AcGeVector2d& a, const AcGeVector2d& b) {
    return CompareDbl(a.x, b.x) == 0 && CompareDbl(a.y, b.y) == 0 ? 1 : 0;
}

int Compare(const AcGeVector3d& a, const AcGeVector3d& b) {
    return CompareDbl(a.x, b.x) == 0 && CompareDbl(a.y, b.y) == 0 && CompareDbl(a.z, b.z) == 0 ? 1
                                                                                               : 0;
}

int IsSamePt(const AcGePoint2d& a, const AcGePoint2d& b, double tol) {
    return a.distanceTo(b) <= tol ? 1 : 0;
}

int IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
    return a.distanceTo(b) <= tol ? 1 : 0;
}

double GetRationalAngle(double angle) { return gemath::normalizedAngle(angle); }

double GetAngleOnXY(const AcGeVector3d& v) {
    if (v.x == 0.0 && v.y == 0.0) return 0.0;
    return gemath::normalizedAngle(std::atan2(v.y, v.x));
}

AcGeVector3d GetPositiveVector(const AcGeVector3d& v, double tol) {
    const bool pointsLeft = v.x < -tol || (std::fabs(v.x) <= tol && v.y < -tol);
    return pointsLeft ? -v : v;
}

void Change2DptsTo3D(const AcGePoint2dArray& points2d, AcGePoint3dArray& points3d) {
    points3d.removeAll();
    for (const AcGePoint2d& p : points2d) points3d.append(AcGePoint3d(p.x, p.y, 0.0));
}

int GetEquationResult(double a, double b, double c, AcGeDoubleArray& roots) {
    roots.removeAll();
    if (!gemath::isFinite(a, b, c)) return 0;
    if (a == 0.0) {
        if (b != 0.0) roots.append(-c / b);
        return roots.length();
    }
    const double discriminant = b * b - 4.0 * a * c;
    // The size of the terms subtracted sets what counts as rounding, so the test does not depend
    // on the scale of the coefficients.
    const double scale = b * b + std::fabs(4.0 * a * c);
    if (discriminant < 0.0 && -discriminant > 1e-12 * scale) return 0;
    // This branch also takes b = c = 0, where q would be zero and c / q undefined.
    if (std::fabs(discriminant) <= 1e-12 * scale) {
        roots.append(-b / (2.0 * a));
        return 1;
    }
    // q carries the sign of b, so b + sign(b)·√D never cancels.
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    // The roots multiply to c/a, so the second follows from q. For t² - 3t + 2 the discriminant is
    // 1 and q is 2, giving 2 and 2/2 = 1, then swapped into ascending order.
    double first = q / a;
    double second = c / q;
    if (first > second) std::swap(first, second);
    roots.append(first);
    roots.append(second);
    return 2;
}

}  // namespace vqcommon
