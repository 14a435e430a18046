#include "host/ge/AcGeCurve2d.h"

#include "host/ge/GeMath.h"

double AcGeCurve2d::distanceTo(const AcGePoint2d& point, const AcGeTol& tol) const {
    return closestPointTo(point, tol).distanceTo(point);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& point, const AcGeTol& tol) const {
    return gemath::isFinite(point.x, point.y) && distanceTo(point, tol) <= tol.equalPoint();
}

bool AcGeCurve2d::isBounded() const {
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    return gemath::isFinite(start, end);
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& point) const {
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    if (!std::isfinite(start)) return false;
    point = evalPoint(start);
    return true;
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& point) const {
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    if (!std::isfinite(end)) return false;
    point = evalPoint(end);
    return true;
}

void AcGeCurve2d::getSamplePoints(int n, AcGePoint2dArray& points) const {
    points.setLogicalLength(0);
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    if (n <= 0 || !gemath::isFinite(start, end)) return;
    if (n == 1) {
        points.append(evalPoint(start));
        return;
    }
    for (int i = 0; i < n; ++i) {
        const double param = i == n - 1 ? end : start + (end - start) * i / (n - 1);
        points.append(evalPoint(param));
    }
}
