// DealWithSelfIntersect looks for crossings through a grid of the edges' boxes and keeps its
// work list as a linked chain; this checks that it gives what the plain cut gives (every later
// edge tested, edges split and removed in an array, cut where both curves meet), on random
// closed chains with arcs, collinear runs and vertices that touch other edges.

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "geometry/MovePoly.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "tests/support/HostSession.h"

namespace {

// Crossings, loop closure and legality as the border engine tests them.
constexpr double kTouchTol = 1.0;
constexpr int kMaxPasses = 100;

// The curves of two edges meet at p when p lies on both within a nanometre.
constexpr double kOnCurve = 1e-6;

// An edge's unbounded line, or full circle, as a host curve.
std::unique_ptr<AcGeCurve2d> CarrierOf(const CGeBorder& edge) {
    const AcGePoint2d a(edge.GetPointBegin().x, edge.GetPointBegin().y);
    AcGePoint3d centre;
    if (edge.IsArc() && edge.GetPointCent(centre))
        return std::make_unique<AcGeCircArc2d>(AcGePoint2d(centre.x, centre.y),
                                               edge.GetPointBegin().distanceTo(centre));
    return std::make_unique<AcGeLine2d>(a, AcGePoint2d(edge.GetPointEnd().x, edge.GetPointEnd().y));
}

// The point nearest `near` where the two edges' lines and circles meet, by the host's
// intersections: the nearest crossing within the tolerance, else `near` itself where it lies
// on both.
bool MeetingNear(const CGeBorder& a, const CGeBorder& b, const AcGePoint3d& near,
                 AcGePoint3d& meeting) {
    const std::unique_ptr<AcGeCurve2d> ca = CarrierOf(a);
    const std::unique_ptr<AcGeCurve2d> cb = CarrierOf(b);
    const AcGePoint2d p(near.x, near.y);
    int n = 0;
    AcGePoint2d q[2];
    const AcGeTol exact(1e-12, 1e-12);
    const bool arcA = ca->isKindOf(AcGe::kCircArc2d);
    const bool arcB = cb->isKindOf(AcGe::kCircArc2d);
    if (!arcA && !arcB) {
        n = static_cast<const AcGeLine2d&>(*ca).intersectWith(static_cast<const AcGeLine2d&>(*cb),
                                                              q[0], exact)
                ? 1
                : 0;
    } else if (arcA && arcB) {
        static_cast<const AcGeCircArc2d&>(*ca).intersectWith(static_cast<const AcGeCircArc2d&>(*cb),
                                                             n, q[0], q[1], exact);
    } else {
        const auto& circle = static_cast<const AcGeCircArc2d&>(arcA ? *ca : *cb);
        const auto& line = static_cast<const AcGeLine2d&>(arcA ? *cb : *ca);
        circle.intersectWith(line, n, q[0], q[1], exact);
    }
    int nearest = -1;
    for (int k = 0; k < n; ++k)
        if (nearest < 0 || q[k].distanceTo(p) < q[nearest].distanceTo(p)) nearest = k;
    if (nearest >= 0 && q[nearest].distanceTo(p) <= kTouchTol) {
        meeting = AcGePoint3d(q[nearest].x, q[nearest].y, near.z);
        return true;
    }
    if (ca->distanceTo(p) > kOnCurve || cb->distanceTo(p) > kOnCurve) return false;
    meeting = near;
    return true;
}

int FindCrossing(const CArray<CGeBorder>& work, int i, AcGePoint3d& x) {
    const CGeBorder& k = work[i];
    const int m = work.GetSize();
    for (int j = (i == 0 ? m - 2 : m - 1); j > i + 1; --j) {
        const CGeBorder& o = work[j];
        if (o.IsJoinWith(k, kTouchTol)) continue;
        int count = 0;
        AcGePoint3dArray points;
        if (!k.IntersectWith(o, count, points, kTouchTol)) continue;
        for (int p = 0; p < points.length(); ++p)
            if (MeetingNear(k, o, points[p], x) && k.IsPtOn(x, kOnCurve) && o.IsPtOn(x, kOnCurve))
                return j;
    }
    return -1;
}

void SplitAt(CArray<CGeBorder>& work, int j, const AcGePoint3d& x) {
    CGeBorder first = work[j];
    CGeBorder second = work[j];
    first.Extend(0, x);
    second.Extend(1, x);
    work[j] = first;
    work.InsertAt(j + 1, second);
}

CArray<CGeBorder> TakeLoop(CArray<CGeBorder>& work) {
    CArray<CGeBorder> loop;
    int i = 0;
    while (i < work.GetSize()) {
        AcGePoint3d x;
        const int j = FindCrossing(work, i, x);
        if (j >= 0) {
            SplitAt(work, j, x);
            SplitAt(work, i, x);
            loop.Add(work[i]);
            work.RemoveAt(i);
            i = j + 1;
            continue;
        }
        const CGeBorder k = work[i];
        if (!loop.IsEmpty() && !vqcommon::IsSamePt(loop[loop.GetUpperBound()].GetPointEnd(),
                                                   k.GetPointBegin(), kTouchTol))
            break;
        const bool closesLoop =
            !loop.IsEmpty() &&
            vqcommon::IsSamePt(k.GetPointEnd(), loop[0].GetPointBegin(), kTouchTol);
        loop.Add(k);
        work.RemoveAt(i);
        if (closesLoop) break;
    }
    return loop;
}

// The plain cut with the same choice of result: the largest legal loop, when every edge went
// into a loop and the largest runs round as the whole chain does, with no gap between its
// edges.
bool PlainCut(const CArray<CGeBorder>& borders, CGeArea& out) {
    if (borders.GetSize() < 3 || !AreaOpr::IsSelfIntersect(borders)) return false;
    CArray<CGeBorder> work;
    work.Copy(borders);
    CArray<CGeArea> regions;
    for (int pass = 0; pass < kMaxPasses && !work.IsEmpty(); ++pass) {
        CGeArea region;
        region.Set(TakeLoop(work));
        if (region.CheckLegal(kTouchTol)) regions.Add(region);
    }
    if (!work.IsEmpty()) return false;
    const int largest = AreaOpr::GetMaxArea(regions);
    if (largest < 0) return false;
    CGeArea whole;
    whole.Set(borders);
    if (regions[largest].GetPlaneVct().z != whole.GetPlaneVct().z) return false;
    CArray<CGeBorder> loop;
    regions[largest].Get(loop);
    for (int k = 0; k < loop.GetSize(); ++k)
        if (!loop[k].IsJoinWith(loop[(k + 1) % loop.GetSize()], kOnCurve)) return false;
    out = regions[largest];
    return true;
}

// A closed chain of `n` edges about a point, at radius up to `scale`: random angles and radii
// cross it over itself; some vertices are put on the line of the two before (collinear runs)
// or on an earlier edge (touches), and some edges are arcs.
CArray<CGeBorder> RandomChain(std::mt19937& random, int n, double scale) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<AcGePoint3d> points;
    for (int i = 0; i < n; ++i) {
        const double kind = unit(random);
        if (kind < 0.15 && points.size() >= 2) {
            const AcGePoint3d& a = points[points.size() - 2];
            const AcGePoint3d& b = points.back();
            points.push_back(b + (b - a) * (0.2 + unit(random)));
        } else if (kind < 0.3 && points.size() >= 3) {
            const size_t e = std::uniform_int_distribution<size_t>(0, points.size() - 2)(random);
            points.push_back(points[e] + (points[e + 1] - points[e]) * unit(random));
        } else {
            const double angle = 2 * 3.14159265358979323846 * unit(random);
            const double radius = scale * (0.1 + unit(random));
            points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0);
        }
    }
    CArray<CGeBorder> chain;
    for (int i = 0; i < n; ++i) {
        const double bulge = unit(random) < 0.3 ? 1.6 * unit(random) - 0.8 : 0.0;
        const CGeBorder edge(points[static_cast<size_t>(i)],
                             points[static_cast<size_t>((i + 1) % n)], bulge);
        if (!edge.IsNull()) chain.Add(edge);
    }
    return chain;
}

// The same edges, their points within what two ways of computing a crossing may differ by at
// these sizes.
bool SameEdges(const CGeArea& a, const CGeArea& b, double scale) {
    const double tol = 1e-9 * scale;
    CArray<CGeBorder> ea;
    CArray<CGeBorder> eb;
    a.Get(ea);
    b.Get(eb);
    if (ea.GetSize() != eb.GetSize()) return false;
    for (int i = 0; i < ea.GetSize(); ++i)
        if (ea[i].GetPointBegin().distanceTo(eb[i].GetPointBegin()) > tol ||
            ea[i].GetPointEnd().distanceTo(eb[i].GetPointEnd()) > tol ||
            std::fabs(ea[i].GetBulge() - eb[i].GetBulge()) > 1e-9)
            return false;
    return true;
}

class MovePolyLoopCut : public vqtest::HostSession {};

TEST_F(MovePolyLoopCut, GridSearchCutsAsThePlainScan) {
    std::mt19937 random(20261230);
    int cut = 0;
    int cases = 0;
    for (double scale : {1e2, 1e4}) {
        for (int n : {6, 12, 25, 60}) {
            for (int trial = 0; trial < 60; ++trial, ++cases) {
                const CArray<CGeBorder> chain = RandomChain(random, n, scale);
                CGeArea plain;
                CGeArea fast;
                const bool plainOk = PlainCut(chain, plain);
                const bool fastOk = CMovePoly::DealWithSelfIntersect(chain, fast) == 1;
                ASSERT_EQ(fastOk, plainOk)
                    << "scale " << scale << ", " << n << " edges, trial " << trial;
                if (!plainOk) continue;
                ++cut;
                EXPECT_TRUE(SameEdges(plain, fast, scale))
                    << "scale " << scale << ", " << n << " edges, trial " << trial;
            }
        }
    }
    // Most chains cross themselves and give a loop; the comparison is not vacuous.
    EXPECT_GT(cut, cases / 4);
}

}  // namespace
