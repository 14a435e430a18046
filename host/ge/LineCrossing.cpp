#include "host/ge/LineCrossing.h"

#include <cmath>

namespace gemath {
namespace {

// A double with the rounding error of the operation that made it.
struct Exact {
    double hi = 0.0;
    double lo = 0.0;
};

// a − b exactly (Knuth's two-sum): the base points' offset keeps every digit even when the
// points lie far from the origin.
Exact Difference(double a, double b) {
    const double sum = a - b;
    const double back = sum - a;
    return {sum, (a - (sum - back)) - (b + back)};
}

// a·b − c·d to within two units of its last place (Kahan's algorithm): the cross products
// of nearly parallel directions, which plain arithmetic cancels down to noise.
double DifferenceOfProducts(double a, double b, double c, double d) {
    const double cd = c * d;
    const double error = std::fma(-c, d, cd);
    return std::fma(a, b, -cd) + error;
}

// The cross product w × d of an offset w kept exactly and a direction d.
double Cross(const Exact& wx, const Exact& wy, double dx, double dy) {
    return DifferenceOfProducts(wx.hi, dy, wy.hi, dx) + (wx.lo * dy - wy.lo * dx);
}

// Lines that cross at a sine of the angle above this lose no digits to cancellation: the
// plain products place their crossing within a few units of the last place.
constexpr double kSteepSine = 0.25;

bool IsSteep(double crossSquared, double lengths1Squared, double lengths2Squared) {
    return crossSquared >= kSteepSine * kSteepSine * lengths1Squared * lengths2Squared;
}

bool SineAtMost(double crossSquared, double lengths1Squared, double lengths2Squared, double sine) {
    return !(crossSquared > sine * sine * lengths1Squared * lengths2Squared);
}

}  // namespace

bool AreParallel(const AcGeVector2d& direction1, const AcGeVector2d& direction2,
                 const AcGeTol& tol) {
    const double cross = direction1.x * direction2.y - direction1.y * direction2.x;
    return SineAtMost(cross * cross, direction1.lengthSqrd(), direction2.lengthSqrd(),
                      tol.equalVector());
}

bool AreParallel(const AcGeVector3d& direction1, const AcGeVector3d& direction2,
                 const AcGeTol& tol) {
    return SineAtMost(direction1.crossProduct(direction2).lengthSqrd(), direction1.lengthSqrd(),
                      direction2.lengthSqrd(), tol.equalVector());
}

LineCrossing CrossLines(const AcGePoint2d& base1, const AcGeVector2d& direction1,
                        const AcGePoint2d& base2, const AcGeVector2d& direction2) {
    const double plain = direction1.x * direction2.y - direction1.y * direction2.x;
    if (IsSteep(plain * plain, direction1.lengthSqrd(), direction2.lengthSqrd())) {
        const AcGeVector2d w = base2 - base1;
        LineCrossing crossing;
        crossing.t = (w.x * direction2.y - w.y * direction2.x) / plain;
        crossing.s = (w.x * direction1.y - w.y * direction1.x) / plain;
        return crossing;
    }
    const Exact wx = Difference(base2.x, base1.x);
    const Exact wy = Difference(base2.y, base1.y);
    const AcGeVector2d& d1 = direction1;
    const AcGeVector2d& d2 = direction2;
    const double denominator = DifferenceOfProducts(d1.x, d2.y, d1.y, d2.x);
    LineCrossing crossing;
    crossing.t = Cross(wx, wy, d2.x, d2.y) / denominator;
    crossing.s = Cross(wx, wy, d1.x, d1.y) / denominator;
    return crossing;
}

LineCrossing CrossLines(const AcGePoint3d& base1, const AcGeVector3d& direction1,
                        const AcGePoint3d& base2, const AcGeVector3d& direction2) {
    // From base1, base2 lies at w = t·d1 − s·d2 + h·n̂ with n = d1 × d2; crossing w with d2
    // and with d1 and projecting on n gives t and s, w · n̂ gives h.
    const AcGeVector3d& d1 = direction1;
    const AcGeVector3d& d2 = direction2;
    const AcGeVector3d plain = d1.crossProduct(d2);
    if (IsSteep(plain.lengthSqrd(), d1.lengthSqrd(), d2.lengthSqrd())) {
        const AcGeVector3d w = base2 - base1;
        const double nn = plain.lengthSqrd();
        LineCrossing crossing;
        crossing.t = w.crossProduct(d2).dotProduct(plain) / nn;
        crossing.s = w.crossProduct(d1).dotProduct(plain) / nn;
        crossing.gap = std::fabs(w.dotProduct(plain)) / std::sqrt(nn);
        return crossing;
    }
    const Exact w[3] = {Difference(base2.x, base1.x), Difference(base2.y, base1.y),
                        Difference(base2.z, base1.z)};
    const AcGeVector3d n(DifferenceOfProducts(d1.y, d2.z, d1.z, d2.y),
                         DifferenceOfProducts(d1.z, d2.x, d1.x, d2.z),
                         DifferenceOfProducts(d1.x, d2.y, d1.y, d2.x));
    const auto crossWith = [&w](const AcGeVector3d& d) {
        return AcGeVector3d(Cross(w[1], w[2], d.y, d.z), Cross(w[2], w[0], d.z, d.x),
                            Cross(w[0], w[1], d.x, d.y));
    };
    const double nn = n.lengthSqrd();
    LineCrossing crossing;
    crossing.t = crossWith(d2).dotProduct(n) / nn;
    crossing.s = crossWith(d1).dotProduct(n) / nn;
    const double along =
        (w[0].hi + w[0].lo) * n.x + (w[1].hi + w[1].lo) * n.y + (w[2].hi + w[2].lo) * n.z;
    crossing.gap = std::fabs(along) / std::sqrt(nn);
    return crossing;
}

}  // namespace gemath
