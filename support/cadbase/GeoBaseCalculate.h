#pragma once
// CGeoBaseCalculate: point comparisons with a tolerance given by the caller.

#include "host/ge/AcGePoint3d.h"

class CGeoBaseCalculate {
  public:
    // True when the points are at most `tol` apart.
    static bool IsEqualPoint(const AcGePoint2d& a, const AcGePoint2d& b, double tol);
    static bool IsEqualPoint(const AcGePoint3d& a, const AcGePoint3d& b, double tol);
};
