#include "host/db/entities/IntersectCurves.h"

#include <algorithm>
#include <numeric>

#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/ClampedCount.h"
#include "host/ge/GeMath.h"

namespace vqdb {

namespace {

// Lists up to this long are tried against every piece of the other list; two longer
// lists are paired by a sweep along x over the boxes of their pieces.
constexpr size_t kShortListLimit = 16;
// Samples per full turn when a conic meets an ellipse (the geometry library has no
// ellipses); every sign change is refined by bisection and every near-touch by a
// golden-section search.
constexpr int kConicSamples = 720;
constexpr int kRefineSteps = 100;

bool isParallel(const AcGeVector3d& a, const AcGeVector3d& b) {
    return a.crossProduct(b).length() <= AcGeContext::gTol.equalVector() * a.length() * b.length();
}

// The tolerance of the geometry library with `tol` as its equal-point value.
AcGeTol geTolerance(double tol) {
    AcGeTol geTol = AcGeContext::gTol;
    geTol.setEqualPoint(tol);
    return geTol;
}

// The unbounded line of a linear piece and the full circle of a circular one: the
// geometry library finds where these carriers cross, the pieces' ranges then filter.
AcGeLine3d carrierLine(const CurvePiece& piece) { return AcGeLine3d(piece.origin, piece.axis1); }
AcGeCircArc3d carrierCircle(const CurvePiece& piece) {
    return AcGeCircArc3d(piece.origin, piece.normal(), piece.axis1.normal(), piece.axis1.length(),
                         0.0, gemath::kTwoPi);
}

// True when p lies on the whole conic of `c` within tol.
bool onConicCurve(const CurvePiece& c, const AcGePoint3d& p, double tol) {
    return p.distanceTo(c.extended().closestPoint(p)) <= tol;
}

void appendIfInRange(const CurvePiece& a, const CurvePiece& b, const AcGePoint3d& p, double tol,
                     std::vector<AcGePoint3d>& points) {
    if (a.containsParam(a.projectedParam(p), tol) && b.containsParam(b.projectedParam(p), tol))
        points.push_back(p);
}

void appendCarrierCrossings(const CurvePiece& a, const CurvePiece& b, int n, const AcGePoint3d& p1,
                            const AcGePoint3d& p2, double tol, std::vector<AcGePoint3d>& points) {
    if (n >= 1) appendIfInRange(a, b, p1, tol, points);
    if (n >= 2) appendIfInRange(a, b, p2, tol, points);
}

// The parameters along the line o + t·d where it meets the whole ellipse of `c`.
std::vector<double> lineEllipseParams(const AcGePoint3d& o, const AcGeVector3d& d,
                                      const CurvePiece& c, double tol) {
    const AcGeVector3d n = c.normal();
    const AcGeVector3d q = o - c.origin;
    const double dn = d.dotProduct(n);
    if (std::fabs(dn) > AcGeContext::gTol.equalVector() * d.length()) {
        const double t = -q.dotProduct(n) / dn;
        if (onConicCurve(c, o + d * t, tol)) return {t};
        return {};
    }
    if (std::fabs(q.dotProduct(n)) > tol) return {};
    // In the ellipse's own coordinates the ellipse is the unit circle X² + Y² = 1.
    const double uu = c.axis1.lengthSqrd();
    const double vv = c.axis2.lengthSqrd();
    const double x0 = q.dotProduct(c.axis1) / uu, xd = d.dotProduct(c.axis1) / uu;
    const double y0 = q.dotProduct(c.axis2) / vv, yd = d.dotProduct(c.axis2) / vv;
    const double a = xd * xd + yd * yd;
    const double nearest = -(x0 * xd + y0 * yd) / a;
    const double xs = x0 + nearest * xd, ys = y0 + nearest * yd;
    const double rho2 = xs * xs + ys * ys;
    if (rho2 >= 1.0) {
        if (onConicCurve(c, o + d * nearest, tol)) return {nearest};
        return {};
    }
    const double half = std::sqrt((1.0 - rho2) / a);
    if (2.0 * half * d.length() <= tol) return {nearest};
    return {nearest - half, nearest + half};
}

void linearLinear(const CurvePiece& a, const CurvePiece& b, double tol,
                  std::vector<AcGePoint3d>& points) {
    AcGePoint3d p;
    if (carrierLine(a).intersectWith(carrierLine(b), p, geTolerance(tol)))
        appendIfInRange(a, b, p, tol, points);
}

void linearConic(const CurvePiece& line, const CurvePiece& conic, double tol,
                 std::vector<AcGePoint3d>& points) {
    if (conic.isCircular()) {
        int n = 0;
        AcGePoint3d p1, p2;
        carrierCircle(conic).intersectWith(carrierLine(line), n, p1, p2, geTolerance(tol));
        appendCarrierCrossings(line, conic, n, p1, p2, tol, points);
        return;
    }
    for (double t : lineEllipseParams(line.origin, line.axis1, conic, tol)) {
        const AcGePoint3d p = line.pointAt(t);
        if (line.containsParam(t, tol) && conic.containsParam(conic.projectedParam(p), tol))
            points.push_back(p);
    }
}

// Two conics in one plane, one of them not a circle: the parametrised piece `a` against
// the implicit form of `b`'s whole conic, sampled over `a`'s range.
void conicConicSampled(const CurvePiece& a, const CurvePiece& b, double tol,
                       std::vector<AcGePoint3d>& points) {
    const double uu = b.axis1.lengthSqrd();
    const double vv = b.axis2.lengthSqrd();
    const auto implicit = [&](double t) {
        const AcGeVector3d q = a.pointAt(t) - b.origin;
        const double x = q.dotProduct(b.axis1) / uu;
        const double y = q.dotProduct(b.axis2) / vv;
        return x * x + y * y - 1.0;
    };
    const auto accept = [&](double t) {
        const AcGePoint3d p = a.pointAt(t);
        if (onConicCurve(b, p, tol)) appendIfInRange(a, b, p, tol, points);
    };
    const double span = a.upper - a.lower;
    const int samples = gemath::ClampedCount(kConicSamples * span / gemath::kTwoPi, 32);
    std::vector<double> t(samples + 1), f(samples + 1);
    for (int i = 0; i <= samples; ++i) {
        t[i] = a.lower + span * i / samples;
        f[i] = implicit(t[i]);
    }
    accept(t[0]);
    for (int i = 0; i < samples; ++i) {
        if (f[i] == 0.0 || (f[i] < 0.0) != (f[i + 1] < 0.0)) {
            double lo = t[i], hi = t[i + 1];
            const bool loNegative = f[i] < 0.0;
            for (int step = 0; step < kRefineSteps && hi - lo > 0.0; ++step) {
                const double mid = (lo + hi) / 2.0;
                ((implicit(mid) < 0.0) == loNegative ? lo : hi) = mid;
            }
            accept((lo + hi) / 2.0);
        } else if (i > 0 && std::fabs(f[i]) <= std::fabs(f[i - 1]) &&
                   std::fabs(f[i]) <= std::fabs(f[i + 1])) {
            // A near-touch without a sign change: the least |f| around the sample.
            constexpr double kGolden = 0.6180339887498949;
            double lo = t[i - 1], hi = t[i + 1];
            for (int step = 0; step < kRefineSteps; ++step) {
                const double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
                if (std::fabs(implicit(m1)) < std::fabs(implicit(m2)))
                    hi = m2;
                else
                    lo = m1;
            }
            accept((lo + hi) / 2.0);
        }
    }
    accept(t[samples]);
}

void conicConic(const CurvePiece& a, const CurvePiece& b, double tol,
                std::vector<AcGePoint3d>& points) {
    if (a.isCircular() && b.isCircular()) {
        int n = 0;
        AcGePoint3d p1, p2;
        carrierCircle(a).intersectWith(carrierCircle(b), n, p1, p2, geTolerance(tol));
        appendCarrierCrossings(a, b, n, p1, p2, tol, points);
        return;
    }
    const AcGeVector3d n1 = a.normal();
    const AcGeVector3d n2 = b.normal();
    if (isParallel(n1, n2)) {
        if (std::fabs((b.origin - a.origin).dotProduct(n1)) > tol) return;
        conicConicSampled(a.isCircular() ? b : a, a.isCircular() ? a : b, tol, points);
        return;
    }
    // Planes that cross: the line they share meets the ellipse where the other conic might.
    const CurvePiece& ellipse = a.isCircular() ? b : a;
    const CurvePiece& other = a.isCircular() ? a : b;
    const AcGeVector3d ne = ellipse.normal(), no = other.normal();
    const AcGeVector3d shared = ne.crossProduct(no);
    const double height = no.dotProduct(other.origin - ellipse.origin);
    const AcGePoint3d onBoth =
        ellipse.origin + shared.crossProduct(ne) * (height / shared.lengthSqrd());
    const AcGeVector3d direction = shared.normal();
    for (double t : lineEllipseParams(onBoth, direction, ellipse, tol)) {
        const AcGePoint3d p = onBoth + direction * t;
        if (onConicCurve(other, p, tol)) appendIfInRange(a, b, p, tol, points);
    }
}

struct Found {
    size_t first;
    size_t second;
    AcGePoint3d point;
};

struct BoxedPiece {
    size_t index;
    CurvePiece piece;
    Box3d box;
};

std::vector<BoxedPiece> boxedPieces(const PieceList& list) {
    std::vector<BoxedPiece> pieces;
    for (size_t i = 0; i < list.count; ++i) {
        CurvePiece piece = list.at(i);
        if (!piece.isDegenerate()) pieces.push_back({i, piece, piece.box()});
    }
    return pieces;
}

void intersectBoxed(const BoxedPiece& a, const BoxedPiece& b, bool swapped, double tol,
                    std::vector<Found>& found) {
    if (!a.box.overlaps(b.box, tol)) return;
    std::vector<AcGePoint3d> points;
    intersectPieces(a.piece, b.piece, tol, points);
    for (const AcGePoint3d& p : points)
        found.push_back(swapped ? Found{b.index, a.index, p} : Found{a.index, b.index, p});
}

// Every piece of the long list, made one at a time, against the few pieces of the short.
void intersectLongWithShort(const PieceList& longList, const std::vector<BoxedPiece>& shortList,
                            bool swapped, double tol, std::vector<Found>& found) {
    Box3d shortBox;
    for (const BoxedPiece& piece : shortList) shortBox.add(piece.box);
    for (size_t i = 0; i < longList.count; ++i) {
        const CurvePiece piece = longList.at(i);
        if (piece.isDegenerate()) continue;
        const BoxedPiece boxed{i, piece, piece.box()};
        if (!boxed.box.overlaps(shortBox, tol)) continue;
        for (const BoxedPiece& other : shortList) intersectBoxed(boxed, other, swapped, tol, found);
    }
}

// The pairs whose boxes overlap, found by a sweep along x.
void sweepPairs(const std::vector<BoxedPiece>& a, const std::vector<BoxedPiece>& b, double tol,
                std::vector<Found>& found) {
    const auto byMinX = [](const std::vector<BoxedPiece>& pieces) {
        std::vector<size_t> order(pieces.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](size_t l, size_t r) { return pieces[l].box.min.x < pieces[r].box.min.x; });
        return order;
    };
    const std::vector<size_t> orderA = byMinX(a), orderB = byMinX(b);
    std::vector<size_t> activeA, activeB;
    const auto prune = [tol](std::vector<size_t>& active, const std::vector<BoxedPiece>& pieces,
                             double x) {
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](size_t k) { return pieces[k].box.max.x + tol < x; }),
                     active.end());
    };
    size_t ia = 0, ib = 0;
    while (ia < orderA.size() || ib < orderB.size()) {
        const bool takeA =
            ib == orderB.size() ||
            (ia < orderA.size() && a[orderA[ia]].box.min.x <= b[orderB[ib]].box.min.x);
        if (takeA) {
            const size_t i = orderA[ia++];
            prune(activeB, b, a[i].box.min.x);
            for (size_t j : activeB) intersectBoxed(a[i], b[j], false, tol, found);
            activeA.push_back(i);
        } else {
            const size_t j = orderB[ib++];
            prune(activeA, a, b[j].box.min.x);
            for (size_t i : activeA) intersectBoxed(a[i], b[j], false, tol, found);
            activeB.push_back(j);
        }
    }
}

// Drops every point that lies within tol of an earlier one.
void removeRepeats(std::vector<Found>& found, double tol) {
    std::vector<size_t> byX(found.size());
    std::iota(byX.begin(), byX.end(), 0);
    std::sort(byX.begin(), byX.end(),
              [&](size_t l, size_t r) { return found[l].point.x < found[r].point.x; });
    std::vector<bool> repeated(found.size(), false);
    for (size_t k = 0; k < byX.size(); ++k) {
        for (size_t m = k + 1; m < byX.size(); ++m) {
            const size_t i = byX[k], j = byX[m];
            if (found[j].point.x - found[i].point.x > tol) break;
            if (found[i].point.distanceTo(found[j].point) <= tol) repeated[std::max(i, j)] = true;
        }
    }
    size_t kept = 0;
    for (size_t k = 0; k < found.size(); ++k)
        if (!repeated[k]) found[kept++] = found[k];
    found.resize(kept);
}

}  // namespace

void intersectPieces(const CurvePiece& a, const CurvePiece& b, double tol,
                     std::vector<AcGePoint3d>& points) {
    if (a.isLinear() && b.isLinear())
        linearLinear(a, b, tol, points);
    else if (a.isLinear())
        linearConic(a, b, tol, points);
    else if (b.isLinear())
        linearConic(b, a, tol, points);
    else
        conicConic(a, b, tol, points);
}

void intersectPieceLists(const PieceList& a, const PieceList& b, double tol,
                         AcGePoint3dArray& points) {
    std::vector<Found> found;
    if (std::min(a.count, b.count) <= kShortListLimit) {
        if (a.count <= b.count)
            intersectLongWithShort(b, boxedPieces(a), true, tol, found);
        else
            intersectLongWithShort(a, boxedPieces(b), false, tol, found);
    } else {
        sweepPairs(boxedPieces(a), boxedPieces(b), tol, found);
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& l, const Found& r) {
        return l.first != r.first ? l.first < r.first : l.second < r.second;
    });
    removeRepeats(found, tol);
    for (const Found& f : found) points.append(f.point);
}

}  // namespace vqdb
