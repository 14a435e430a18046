// CPolyline_BianInfo, the edge of an edge-list outline: its reaching curve, crossings,
// overlap codes and copies, through the loaded module.

#include <cmath>
#include <memory>

#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

class EdgeCurve : public vqtest::HostSession {};

const double kPi = std::acos(-1.0);
const AcGeVector3d kUp = AcGeVector3d::kZAxis;

// Edges lie in the XY plane with their normal up, so a positive bulge turns counter-clockwise seen
// from above.
CPolyline_BianInfo Edge(double x0, double y0, double x1, double y1, double bulge = 0.0) {
    return CPolyline_BianInfo(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge, kUp);
}

// The reference points into the curve the edge keeps, so it holds only while the edge lives and
// its curve is not cleared.
const AcGeCircArc3d& ArcOf(const CPolyline_BianInfo& edge) {
    const AcGeCurve3d* curve = edge.GetCurve3d();
    EXPECT_TRUE(curve->isKindOf(AcGe::kCircArc3d));
    return *static_cast<const AcGeCircArc3d*>(curve);
}

TEST_F(EdgeCurve, ASegmentReachesHalfAMillimetreBeyondBothEnds) {
    const CPolyline_BianInfo edge = Edge(1, 2, 4, 6);  // direction (0.6, 0.8)
    const AcGeCurve3d* curve = edge.GetCurve3d();
    ASSERT_TRUE(curve->isKindOf(AcGe::kLineSeg3d));
    const auto* segment = static_cast<const AcGeLineSeg3d*>(curve);
    // Half a millimetre along (0.6, 0.8) is (0.3, 0.4), taken from the start and added to the end.
    EXPECT_TRUE(Near(segment->startPoint(), AcGePoint3d(0.7, 1.6, 0)));
    EXPECT_TRUE(Near(segment->endPoint(), AcGePoint3d(4.3, 6.4, 0)));
    // A bulge within 1e-4 is straight.
    EXPECT_TRUE(Edge(0, 0, 10, 0, 1e-4).GetCurve3d()->isKindOf(AcGe::kLineSeg3d));
    EXPECT_TRUE(Edge(0, 0, 10, 0, -1e-4).GetCurve3d()->isKindOf(AcGe::kLineSeg3d));
}

// Every arc, whichever way it turns, is its own arc widened by 1e-4 radian at both ends:
// the points 0.5e-4 radian beyond its ends lie on the curve, those 2e-4 beyond do not.
TEST_F(EdgeCurve, AnArcIsWidenedAtBothEndsWhicheverWayItTurns) {
    // The values take in less than a half circle, exactly one (1.0), more than one (2.5) and a
    // nearly flat arc (0.01), each in both directions.
    for (double bulge : {0.5, -0.5, 1.0, -1.0, 2.5, -2.5, 0.01, -0.01}) {
        SCOPED_TRACE(bulge);
        const AcGePoint3d start(0, 0, 0), end(10, 0, 0);
        // A bulge is the tangent of a quarter of the arc's angle, so 1.0 gives a half turn. The
        // sagitta is the bulge times half the chord: for 0.5 it is 2.5, which makes the radius (25
        // + 6.25) / 5 = 6.25.
        const double sweep = 4.0 * std::atan(std::fabs(bulge));
        const double sagitta = 5.0 * std::fabs(bulge);
        const double radius = (25.0 + sagitta * sagitta) / (2.0 * sagitta);
        // Counter-clockwise from (0, 0) to (10, 0) the arc runs below the chord.
        const double side = bulge > 0 ? -1.0 : 1.0;
        // For bulge 0.5 the centre is (5, 3.75), across the chord from the arc. For 2.5 the
        // sagitta of 12.5 exceeds the radius of 7.25, so the sign flips and the centre (5, -5.25)
        // lies on the arc's own side.
        const AcGePoint3d centre(5, side * (sagitta - radius), 0);
        // Swapping the ends and negating the bulge describes the same arc run backwards, so both
        // edges must pass the same checks.
        for (const CPolyline_BianInfo& edge : {CPolyline_BianInfo(start, end, bulge, kUp),
                                               CPolyline_BianInfo(end, start, -bulge, kUp)}) {
            const AcGeCircArc3d& arc = ArcOf(edge);
            EXPECT_TRUE(Near(arc.center(), centre, 1e-9));
            EXPECT_NEAR(arc.radius(), radius, 1e-9);
            EXPECT_NEAR(arc.endAng() - arc.startAng(), sweep + 2e-4, 1e-12);
            // The middle of the arc tells it from the rest of its circle; at bulge 1.0 both halves
            // have the same sweep and only this point separates them.
            EXPECT_TRUE(arc.isOn(AcGePoint3d(5, side * sagitta, 0)));
            // Turning the ends away from the arc's middle, about the centre.
            const double away = bulge > 0 ? 1.0 : -1.0;  // the end turns on counter-clockwise
            for (double beyond : {0.5e-4, 2e-4}) {
                const bool on = beyond < 1e-4;
                AcGePoint3d pastEnd = end, beforeStart = start;
                pastEnd.rotateBy(away * beyond, kUp, centre);
                beforeStart.rotateBy(-away * beyond, kUp, centre);
                EXPECT_EQ(arc.isOn(pastEnd), on) << beyond;
                EXPECT_EQ(arc.isOn(beforeStart), on) << beyond;
            }
        }
    }
}

TEST_F(EdgeCurve, AnArcThatWidensPastAFullTurnIsTheFullCircle) {
    // A bulge of 1e5 leaves a gap of about 4e-5 radian in the circle, less than the 2e-4 that the
    // widening adds. The radius is about 250000 for a chord of 10.
    const CPolyline_BianInfo edge = Edge(0, 0, 10, 0, 1e5);
    const AcGeCircArc3d& arc = ArcOf(edge);
    EXPECT_TRUE(arc.isClosed());
    // Its chord is nearly a diameter; the far side of its circle is on it.
    EXPECT_TRUE(arc.isOn(AcGePoint3d(5, arc.center().y - arc.radius(), 0), AcGeTol(1e-6, 1e-10)));
    // This point is about 5e-5 above the middle of the chord, inside the gap, so the curve holds
    // it only because of the widening. The wider tolerance allows for rounding at coordinates near
    // 500000.
    EXPECT_TRUE(arc.isOn(AcGePoint3d(5, arc.center().y + arc.radius(), 0), AcGeTol(1e-6, 1e-10)));
}

TEST_F(EdgeCurve, DegenerateEdgesGiveCurvesThatCrossNothing) {
    // The diagonal runs through the origin, where each of the edges below starts, so a degenerate
    // edge that still gave a usable curve would show up as a crossing.
    const CPolyline_BianInfo crossing = Edge(-5, -5, 5, 5);
    const CPolyline_BianInfo edges[] = {
        Edge(0, 0, 0, 0),       // a point
        Edge(0, 0, 0, 0, 0.5),  // an arc of a point
        CPolyline_BianInfo(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.5, AcGeVector3d()),
        CPolyline_BianInfo(),  // the default edge: all zero
    };
    for (const CPolyline_BianInfo& edge : edges) {
        ASSERT_NE(edge.GetCurve3d(), nullptr);
        AcGePoint3dArray points;
        // Both orders are tried, since the degenerate edge may be the caller or the argument; both
        // append to the same array, so one count covers them.
        edge.intersectWith(&crossing, points, AcGeContext::gTol);
        crossing.intersectWith(&edge, points, AcGeContext::gTol);
        EXPECT_EQ(points.length(), 0);
        EXPECT_EQ(edge.IsOverlap(&crossing), 0);
    }
}

TEST_F(EdgeCurve, ADefaultEdgeIsAllZero) {
    const CPolyline_BianInfo edge;
    // Even a default edge has both vertex records, so they can be read without a null check.
    EXPECT_TRUE(Near(edge.GetStartPointInfo()->GetPointPt3d(), AcGePoint3d::kOrigin, 0.0));
    EXPECT_TRUE(Near(edge.GetEndPointInfo()->GetPointPt3d(), AcGePoint3d::kOrigin, 0.0));
    EXPECT_EQ(edge.GetStartPointInfo()->GetDataInfo(), nullptr);
    EXPECT_EQ(edge.GetBugle(), 0.0);
    EXPECT_EQ(edge.GetDataInfo(), nullptr);
    EXPECT_TRUE(edge.GetPlaneVer().isZeroLength());
}

TEST_F(EdgeCurve, TheCurveIsKeptUntilCleared) {
    CPolyline_BianInfo edge = Edge(0, 0, 10, 0);
    const AcGeCurve3d* curve = edge.GetCurve3d();
    EXPECT_EQ(edge.GetCurve3d(), curve);
    // Moving a point keeps the curve as it was built.
    edge.GetEndPointInfo()->SetPointPt3d(AcGePoint3d(0, 10, 0));
    EXPECT_EQ(edge.GetCurve3d(), curve);
    EXPECT_TRUE(edge.GetCurve3d()->isOn(AcGePoint3d(10, 0, 0)));
    // A point is changed through its vertex record, which leaves the edge's curve alone, so
    // whoever moves a point has to clear the curve before asking for it again.
    edge.ClearCurve3d();
    EXPECT_TRUE(edge.GetCurve3d()->isOn(AcGePoint3d(0, 10, 0)));
    EXPECT_FALSE(edge.GetCurve3d()->isOn(AcGePoint3d(10, 0, 0)));
}

TEST_F(EdgeCurve, ACopyHasVertexRecordsOfItsOwnAndNoCurve) {
    // Only the addresses of these integers matter: a copy carries the same data pointers and does
    // not duplicate what they point to.
    int startData = 0, endData = 0, edgeData = 0;
    CPolyline_BianInfo edge(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 0.25, kUp);
    edge.GetStartPointInfo()->SetDataInfo(&startData);
    edge.GetEndPointInfo()->SetDataInfo(&endData);
    edge.SetDataInfo(&edgeData);
    const AcGeCurve3d* curve = edge.GetCurve3d();

    CPolyline_BianInfo copied(edge);
    CPolyline_BianInfo assigned = Edge(0, 0, 1, 1);
    // Building a curve first makes the assignment run on an edge that already has one.
    assigned.GetCurve3d();
    assigned = edge;
    for (const CPolyline_BianInfo* copy : {&copied, &assigned}) {
        EXPECT_NE(copy->GetStartPointInfo(), edge.GetStartPointInfo());
        EXPECT_NE(copy->GetEndPointInfo(), edge.GetEndPointInfo());
        EXPECT_TRUE(Near(copy->GetStartPointInfo()->GetPointPt3d(), AcGePoint3d(1, 2, 3), 0.0));
        EXPECT_TRUE(Near(copy->GetEndPointInfo()->GetPointPt3d(), AcGePoint3d(4, 5, 6), 0.0));
        EXPECT_EQ(copy->GetStartPointInfo()->GetDataInfo(), &startData);
        EXPECT_EQ(copy->GetEndPointInfo()->GetDataInfo(), &endData);
        EXPECT_EQ(copy->GetDataInfo(), &edgeData);
        EXPECT_EQ(copy->GetBugle(), 0.25);
        EXPECT_TRUE(Near(copy->GetPlaneVer(), kUp, 0.0));
        // The original's curve still exists here, so a different address proves that the copy
        // built its own.
        EXPECT_NE(copy->GetCurve3d(), curve);
    }
    // The copies are independent of the original.
    copied.GetStartPointInfo()->SetPointPt3d(AcGePoint3d(9, 9, 9));
    EXPECT_TRUE(Near(edge.GetStartPointInfo()->GetPointPt3d(), AcGePoint3d(1, 2, 3), 0.0));
    EXPECT_EQ(edge.GetCurve3d(), curve);
}

TEST_F(EdgeCurve, CrossingsOfTheReachingCurves) {
    struct Case {
        const char* name;
        CPolyline_BianInfo a, b;
        int count;
        AcGePoint3d first;
    };
    // The diagonal meets the circle of radius 10 at (-s, -s) and (s, s), with s about 7.07; the
    // second point is on the upper half, which the arc lacks.
    const double s = std::sqrt(0.5) * 10.0;
    // Each line reaches 0.5 past its ends. Stopping 0.3 short, the lines reach x = 10.5 and y =
    // 0.2 and so cross at (10.3, 0); stopping 0.7 short, they reach only x = 10.5 and y = -0.2 and
    // miss. The second arc of the last case is the upper half of a circle of radius 5 about (0,
    // -10), which cuts the first at y = -8.75 on both sides.
    const Case cases[] = {
        {"lines", Edge(0, 0, 10, 0), Edge(5, -5, 5, 5), 1, {5, 0, 0}},
        {"lines that stop 0.3 short",
         Edge(0, 0, 10, 0),
         Edge(10.3, -5, 10.3, -0.3),
         1,
         {10.3, 0, 0}},
        {"lines that stop 0.7 short", Edge(0, 0, 10, 0), Edge(10.7, -5, 10.7, -0.7), 0, {}},
        {"parallel lines", Edge(0, 0, 10, 0), Edge(0, 1, 10, 1), 0, {}},
        // The half circle below (-10, 0) .. (10, 0) about the origin, and the diagonal.
        {"line and arc", Edge(-10, 0, 10, 0, 1.0), Edge(-10, -10, 10, 10), 1, {-s, -s, 0}},
        {"arc and arc", Edge(-10, 0, 10, 0, 1.0), Edge(5, -10, -5, -10, 1.0), 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray ab, ba;
        c.a.intersectWith(&c.b, ab, AcGeContext::gTol);
        c.b.intersectWith(&c.a, ba, AcGeContext::gTol);
        // These checks end the test on a wrong count, so the first point is not read from an empty
        // array.
        ASSERT_EQ(ab.length(), c.count);
        ASSERT_EQ(ba.length(), c.count);
        if (c.count == 1) {
            EXPECT_TRUE(Near(ab[0], c.first, 1e-9));
            EXPECT_TRUE(Near(ba[0], c.first, 1e-9));
        }
        // This also covers the case with two crossings, whose points are not listed: each must lie
        // on both curves.
        for (const AcGePoint3d& p : ab) {
            EXPECT_TRUE(c.a.GetCurve3d()->isOn(p, AcGeTol(1e-9, 1e-10)));
            EXPECT_TRUE(c.b.GetCurve3d()->isOn(p, AcGeTol(1e-9, 1e-10)));
        }
    }
    // Crossings are appended; a null edge adds none.
    const CPolyline_BianInfo a = Edge(0, 0, 10, 0), b = Edge(5, -5, 5, 5);
    // The point put in beforehand must survive: one old point, one crossing and none from the null
    // edge make 2.
    AcGePoint3dArray points;
    points.append(AcGePoint3d(7, 7, 7));
    a.intersectWith(&b, points, AcGeContext::gTol);
    a.intersectWith(nullptr, points, AcGeContext::gTol);
    EXPECT_EQ(points.length(), 2);
}

// The overlap codes of edges against (0, 0) → (10, 0), also with both edges moved and
// turned together, which keeps every code.
TEST_F(EdgeCurve, OverlapCodes) {
    // Codes 3 to 6 stand for a shared end: the other edge ends at this one's start (3), starts
    // there (4), ends at this one's end (5) or starts there (6). Codes 1 and 2 are overlaps
    // without a shared end, and 0 is none.
    struct Case {
        const char* name;
        double x0, y0, x1, y1, bulge;
        int code;
    };
    // Where several codes would fit, the order of the tests shows. The edge run backwards shares
    // both ends and gives 3, not 6. The one from 0.3 to 20 starts inside this edge but also covers
    // its start, and gives 1, not 2. Starting at 10.6 gives 0 although the two reaches, up to 10.5
    // and from 10.1, do meet: an end itself has to lie in the other's reach. Over a length of 10,
    // offsets of 0.0005 and 0.002 are 5e-5 and 2e-4 radian, either side of the limit.
    const Case cases[] = {
        {"goes on from its end", 10, 0, 20, 0, 0, 6},
        {"comes back to its end", 20, 0, 10, 0, 0, 5},
        {"leaves its start the same way", 0, 0, 5, 0, 0, 4},
        {"leaves its start the other way", 0, 0, -5, 0, 0, 4},
        {"ends at its start", -5, 0, 0, 0, 0, 3},
        {"runs back to its start", 10, 0, 0, 0, 0, 3},
        {"runs over its start", 5, 0, -5, 0, 0, 1},
        {"its start lies in the other's reach", 0.3, 0, 20, 0, 0, 1},
        {"comes back into it", 20, 0, 5, 0, 0, 2},
        {"lies inside it", 3, 0, 7, 0, 0, 2},
        {"starts within the reach of its end", 10.3, 0, 20, 0, 0, 2},
        {"starts beyond the reach", 10.6, 0, 20, 0, 0, 0},
        {"starts within 1e-4 of its end", 10.00009, 0, 20, 0, 0, 6},
        {"is parallel 0.001 away", 0, 0.001, 10, 0.001, 0, 0},
        {"is parallel within 1e-4 radian", 10, 0, 20, 0.0005, 0, 6},
        {"turns off by 2e-4 radian", 10, 0, 20, 0.002, 0, 0},
        {"turns off at its end", 10, 0, 20, 1, 0, 0},
        {"is an arc", 10, 0, 20, 0, 0.5, 0},
        {"is shorter than 1e-4", 10, 0, 10.00009, 0, 0, 0},
    };
    // The translation brings in the rounding of large coordinates, and the turn by 30 degrees
    // takes the edges off the axes; neither changes the normal, so the same one serves for all
    // moves.
    const AcGeMatrix3d moves[] = {
        AcGeMatrix3d::kIdentity,
        AcGeMatrix3d::translation(AcGeVector3d(123456.5, -654321.25, 0)),
        AcGeMatrix3d::rotation(kPi / 6.0, kUp, AcGePoint3d(3, 4, 0)),
    };
    for (const AcGeMatrix3d& move : moves) {
        const auto at = [&move](double x, double y) { return move * AcGePoint3d(x, y, 0); };
        const CPolyline_BianInfo edge(at(0, 0), at(10, 0), 0.0, kUp);
        for (const Case& c : cases) {
            const CPolyline_BianInfo other(at(c.x0, c.y0), at(c.x1, c.y1), c.bulge, kUp);
            EXPECT_EQ(edge.IsOverlap(&other), c.code) << c.name;
        }
    }
    // Seen from an arc, too, there is no overlap.
    const CPolyline_BianInfo straight = Edge(10, 0, 20, 0);
    // The table has the arc only as the argument; here it is the edge that is asked.
    EXPECT_EQ(Edge(0, 0, 10, 0, 0.5).IsOverlap(&straight), 0);
    EXPECT_EQ(Edge(0, 0, 10, 0).IsOverlap(nullptr), 0);
}

}  // namespace
