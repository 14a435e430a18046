#pragma once
// Small numeric helpers shared by the geometry classes.

#include <algorithm>
#include <cmath>
#include <utility>

namespace gemath {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// The angle brought into [0, 2π). A value that rounds to 2π becomes 0.
inline double normalizedAngle(double angle) {
    if (!std::isfinite(angle)) return angle;
    double a = std::fmod(angle, kTwoPi);
    if (a < 0.0) a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

// A few units of the last place of a double: the rounding that a handful of operations on
// coordinates of a given size can carry.
constexpr double kRoundingSlack = 8.0 * 2.220446049250313e-16;

// The largest of the coordinates in size.
inline double maxAbs(double x, double y) { return std::max(std::fabs(x), std::fabs(y)); }
inline double maxAbs(double x, double y, double z) { return std::max(maxAbs(x, y), std::fabs(z)); }

inline bool isFinite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }
inline bool isFinite(double a, double b, double c) { return isFinite(a, b) && std::isfinite(c); }

}  // namespace gemath

namespace gemath {

template <int N>
void setIdentity(double (&m)[N][N]) {
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

template <int N>
void multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N]) {
    double product[N][N];
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k) sum += a[i][k] * b[k][j];
            product[i][j] = sum;
        }
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) out[i][j] = product[i][j];
}

// Gauss-Jordan elimination with partial pivoting. False, with `out` untouched, when a
// pivot is not larger than `tol` in size (or is not a number).
template <int N>
bool invert(const double (&in)[N][N], double (&out)[N][N], double tol) {
    double a[N][N];
    double inv[N][N];
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) a[i][j] = in[i][j];
    setIdentity(inv);
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int row = col + 1; row < N; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        if (!(std::fabs(a[pivot][col]) > tol)) return false;
        for (int j = 0; j < N; ++j) {
            std::swap(a[col][j], a[pivot][j]);
            std::swap(inv[col][j], inv[pivot][j]);
        }
        const double scale = 1.0 / a[col][col];
        for (int j = 0; j < N; ++j) {
            a[col][j] *= scale;
            inv[col][j] *= scale;
        }
        for (int row = 0; row < N; ++row) {
            if (row == col) continue;
            const double factor = a[row][col];
            if (factor == 0.0) continue;
            for (int j = 0; j < N; ++j) {
                a[row][j] -= factor * a[col][j];
                inv[row][j] -= factor * inv[col][j];
            }
        }
    }
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            if (!std::isfinite(inv[i][j])) return false;
        }
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) out[i][j] = inv[i][j];
    return true;
}

template <int N>
bool isEqual(const double (&a)[N][N], const double (&b)[N][N], double tol) {
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            if (!(std::fabs(a[i][j] - b[i][j]) <= tol)) return false;
    return true;
}

}  // namespace gemath

namespace gemath {

// Replaces `points` by n points evenly spaced in parameter over a bounded curve (its
// start and end included; one point: the start). An unbounded curve gives none.
template <class Curve, class PointArray>
void samplePoints(const Curve& curve, int n, PointArray& points) {
    points.setLogicalLength(0);
    double start = 0.0, end = 0.0;
    curve.getInterval(start, end);
    if (n <= 0 || !isFinite(start, end)) return;
    for (int i = 0; i < n; ++i) {
        const double param = i == 0       ? start
                             : i == n - 1 ? end
                                          : start + (end - start) * i / (n - 1);
        points.append(curve.evalPoint(param));
    }
}

// Counts `candidate`, found on the circle `a`, into n, p1, p2 when it lies on both curves
// and is not the point already found. Its distance from the circle carries the rounding of
// numbers as large as the circle's reach (its centre's coordinates and its radius): the
// circle's test allows that much beyond the tolerance, so that a crossing of a circle of
// huge radius far from the origin is not lost.
template <class Point, class CurveA, class CurveB, class Tol>
void keepCommonPoint(const Point& candidate, const CurveA& a, const CurveB& b, const Tol& tol,
                     double reach, int& n, Point& p1, Point& p2) {
    Tol widened = tol;
    widened.setEqualPoint(tol.equalPoint() + kRoundingSlack * reach);
    if (!a.isOn(candidate, widened) || !b.isOn(candidate, tol)) return;
    if (n == 1 && p1.isEqualTo(candidate, tol)) return;
    if (n >= 2) return;
    (n == 0 ? p1 : p2) = candidate;
    ++n;
}

}  // namespace gemath

namespace gemath {

// The point at the curve's start (atStart) or end; false when the curve has no such end.
template <class Curve, class Point>
bool intervalEndPoint(const Curve& curve, bool atStart, Point& point) {
    double start = 0.0, end = 0.0;
    curve.getInterval(start, end);
    const double param = atStart ? start : end;
    if (!std::isfinite(param)) return false;
    point = curve.evalPoint(param);
    return true;
}

template <class Curve>
bool hasFiniteInterval(const Curve& curve) {
    double start = 0.0, end = 0.0;
    curve.getInterval(start, end);
    return isFinite(start, end);
}

}  // namespace gemath
