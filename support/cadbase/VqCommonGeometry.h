#pragma once
// Geometry helpers of namespace vqcommon: tolerant comparisons of numbers, points and
// vectors, angles, and small conversions. Comparisons without a tolerance argument use
// kLibraryTolerance (VqTolerance.h).

#include "host/ge/AcGeArrays.h"
#include "support/cadbase/VqTolerance.h"

namespace vqcommon {

// 0 when a and b are equal within kLibraryTolerance, 1 when a is the greater, -1 when the
// smaller.
int CompareDbl(double a, double b);

// 1 when the two points are less than kLibraryTolerance apart (or exactly that), else 0.
int Compare(const AcGePoint2d& a, const AcGePoint2d& b);
int Compare(const AcGePoint3d& a, const AcGePoint3d& b);
// 1 when every component differs by at most kLibraryTolerance, else 0.
int Compare(const AcGeVector2d& a, const AcGeVector2d& b);
int Compare(const AcGeVector3d& a, const AcGeVector3d& b);

// 1 when the points are at most `tol` apart, else 0.
int IsSamePt(const AcGePoint2d& a, const AcGePoint2d& b, double tol);
int IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol);

// The angle brought into [0, 2π).
double GetRationalAngle(double angle);

// The direction angle of v in the XY plane, counter-clockwise from +X, in [0, 2π); 0 for a
// vector without XY part.
double GetAngleOnXY(const AcGeVector3d& v);

// The direction of v made readable: v itself, or -v when v points into the left half-plane
// (x < -tol, or |x| <= tol and y < -tol). So text along the result never reads upside down.
AcGeVector3d GetPositiveVector(const AcGeVector3d& v, double tol);

// The same points with z = 0, replacing the contents of `points3d`.
void Change2DptsTo3D(const AcGePoint2dArray& points2d, AcGePoint3dArray& points3d);

// The real roots of a·t² + b·t + c = 0, replacing the contents of `roots`, in ascending
// order; a double root is given once. A discriminant within 1e-12 of b² + |4ac| of zero
// counts as zero (a double root), so a tangency computed with rounding is not lost. With
// a = 0 the linear equation is solved; with a = b = 0 there is no root (also when c = 0:
// every t would do, none is singled out). Returns the number of roots. Non-finite
// coefficients give no root.
int GetEquationResult(double a, double b, double c, AcGeDoubleArray& roots);

}  // namespace vqcommon
