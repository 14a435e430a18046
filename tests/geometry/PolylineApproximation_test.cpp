// GetNearVertex and GetNearPoly: polylines approximated by points.

#include <cmath>
#include <random>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeCircArc2d.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/PolylineBuilder.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;
using vqtest::Near;

class PolylineApproximationTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

void ExpectPoints(const AcGePoint2dArray& found, const std::vector<AcGePoint2d>& expected) {
    ASSERT_EQ(found.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < found.length(); ++i) EXPECT_TRUE(Near(found[i], expected[i])) << i;
}

TEST_F(PolylineApproximationTest, OpenStraightPolylineGivesItsVertices) {
    const auto pl = MakePolyline({{0, 0}, {10, 0}, {10, 5}}, false);
    AcGePoint2dArray pts;
    pts.append(AcGePoint2d(-9, -9));
    ASSERT_EQ(geo()->GetNearVertex(*pl, pts, 5), 1);
    ExpectPoints(pts, {{-9, -9}, {0, 0}, {10, 0}, {10, 5}});
}

TEST_F(PolylineApproximationTest, ArcsBecomeTheirSamplePointsWithoutDuplicates) {
    // A closed ring whose second edge is a half circle from (10, 0) to (10, 10) bulging to
    // the right.
    const double r = 5 * std::sqrt(0.5);
    const std::vector<AcGePoint2d> ring = {{0, 0},          {10, 0},  {10 + r, 5 - r}, {15, 5},
                                           {10 + r, 5 + r}, {10, 10}, {0, 10}};
    const auto pl = MakePolyline({{0, 0}, {10, 0, 1.0}, {10, 10}, {0, 10}}, true);
    AcGePoint2dArray pts;
    ASSERT_EQ(geo()->GetNearVertex(*pl, pts, 5), 1);
    ExpectPoints(pts, ring);

    // The arc as the closing edge: its last sample is the first vertex, which then stays at
    // the end of the list only.
    const auto closingArc = MakePolyline({{10, 0}, {10, 10}, {0, 10}, {0, 0, 1.0}}, true);
    pts.setLogicalLength(0);
    ASSERT_EQ(geo()->GetNearVertex(*closingArc, pts, 3), 1);
    ExpectPoints(pts, {{10, 10}, {0, 10}, {0, 0}, {5, -5}, {10, 0}});
}

TEST_F(PolylineApproximationTest, GetNearPolyMakesAStraightOutline) {
    const auto pl = MakePolyline({{0, 0}, {10, 0, 1.0}, {10, 10}, {0, 10}}, true);
    AcDbPolyline out;
    ASSERT_EQ(geo()->GetNearPoly(*pl, out, 5), 1);
    EXPECT_TRUE(out.isClosed());
    ASSERT_EQ(out.numVerts(), 7u);
    for (unsigned i = 0; i < out.numVerts(); ++i) {
        double bulge = 1.0;
        out.getBulgeAt(i, bulge);
        EXPECT_EQ(bulge, 0.0);
    }
    AcGePoint2d third;
    out.getPointAt(3, third);
    EXPECT_TRUE(Near(third, AcGePoint2d(15, 5)));

    const auto open = MakePolyline({{0, 0}, {10, 0}}, false);
    AcDbPolyline straight;
    ASSERT_EQ(geo()->GetNearPoly(*open, straight, 5), 1);
    EXPECT_FALSE(straight.isClosed());
    EXPECT_EQ(straight.numVerts(), 2u);
}

TEST_F(PolylineApproximationTest, ByIdOnlyPolylines) {
    const AcDbObjectId pl =
        vqtest::AddToDrawing(MakePolyline({{0, 0}, {10, 0}, {10, 5}}, false).release());
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcGePoint2dArray pts;
    EXPECT_EQ(geo()->GetNearVertex(pl, pts, 5), 1);
    EXPECT_EQ(pts.length(), 3);
    EXPECT_EQ(geo()->GetNearVertex(line, pts, 5), 0);
    EXPECT_EQ(geo()->GetNearVertex(AcDbObjectId(), pts, 5), 0);
    EXPECT_EQ(pts.length(), 3);
    const auto empty = MakePolyline({}, false);
    EXPECT_EQ(geo()->GetNearVertex(*empty, pts, 5), 0);
}

// A point of the walk, with the rounding of the numbers it is computed from: an arc's
// point carries that of its circle's centre and radius.
struct WalkPoint {
    AcGePoint2d point;
    double rounding;
};

// The points as the walk defines them: each segment in turn through the host's arcs, then
// every point dropped that a later one lies closer than 1e-6 to, pair by pair.
std::vector<WalkPoint> ReferenceNearVertex(const AcDbPolyline& pl, int samples) {
    constexpr double kUnitsOfLastPlace = 1e-14;
    std::vector<WalkPoint> points;
    const int vertices = static_cast<int>(pl.numVerts());
    const int segments = pl.isClosed() ? vertices : vertices - 1;
    for (int i = 0; i < segments; ++i) {
        AcGePoint2d start, end;
        double bulge = 0.0;
        pl.getPointAt(i, start);
        pl.getPointAt((i + 1) % vertices, end);
        pl.getBulgeAt(i, bulge);
        const double vertexRounding = kUnitsOfLastPlace * (std::abs(start.x) + std::abs(start.y));
        if (std::fabs(bulge) <= 1e-6) {
            points.push_back({start, vertexRounding});
            continue;
        }
        const AcGeCircArc2d arc(start, end, bulge);
        AcGePoint2dArray along;
        arc.getSamplePoints(samples, along);
        const double reach = std::abs(arc.center().x) + std::abs(arc.center().y) + arc.radius();
        for (const AcGePoint2d& p : along)
            points.push_back({p, vertexRounding + kUnitsOfLastPlace * reach});
    }
    AcGePoint2d last;
    pl.getPointAt(vertices - 1, last);
    if (!pl.isClosed())
        points.push_back({last, kUnitsOfLastPlace * (std::abs(last.x) + std::abs(last.y))});
    std::vector<WalkPoint> kept;
    for (size_t i = 0; i < points.size(); ++i) {
        bool closerLater = false;
        for (size_t j = i + 1; j < points.size() && !closerLater; ++j)
            closerLater = points[i].point.distanceTo(points[j].point) < 1e-6;
        if (!closerLater) kept.push_back(points[i]);
    }
    return kept;
}

// Random outlines at drawing and at site scale: arcs of either sense and of every turn,
// bulges just inside and just outside the straight tolerance, collinear runs, segments of
// no length (an arc among them), vertices that come back to an earlier one exactly or a
// little less or more than 1e-6 off it, and arcs with few samples and with many. The arcs'
// inner points agree with the host's within the rounding of the coordinates; which points
// are dropped is the same.
TEST_F(PolylineApproximationTest, AgreesWithTheWalkThroughTheHostsArcs) {
    std::mt19937 random(6151);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int sampleCounts[] = {1, 2, 5, 10, 40};
    for (int round = 0; round < 40; ++round) {
        const double origin = round % 2 == 0 ? 0.0 : 1e6;
        const int samples = sampleCounts[round % 5];
        AcDbPolyline pl;
        AcGePoint2d at(origin, origin);
        const auto add = [&](const AcGePoint2d& p, double bulge) {
            pl.addVertexAt(pl.numVerts(), p, bulge);
        };
        for (int i = 0; i < 30; ++i) {
            const double kind = unit(random);
            double bulge = 0.0;
            // Arcs often share their bulge, or its size with the other sense.
            const double sense = unit(random) < 0.5 ? -1 : 1;
            if (kind < 0.2) bulge = sense * (0.05 + 3.0 * unit(random));
            if (kind >= 0.2 && kind < 0.4) bulge = sense * (random() % 2 == 0 ? 0.2 : 1.0);
            if (kind > 0.95) bulge = unit(random) < 0.5 ? 5e-7 : -2e-6;
            const double turn = 6.283185307179586 * unit(random);
            const double length = 3.0 + 3000.0 * unit(random) * unit(random);
            const AcGeVector2d step(std::cos(turn) * length, std::sin(turn) * length);
            add(at, bulge);
            if (i % 7 == 3) {
                // A collinear run.
                add(at + step * 0.25, 0.0);
                add(at + step * 0.5, 0.0);
            }
            if (i % 9 == 5) add(at + step, 0.5);  // an arc of no length follows
            if (i % 6 == 4 && pl.numVerts() > 4) {
                AcGePoint2d earlier;
                pl.getPointAt(static_cast<unsigned>(random() % (pl.numVerts() - 2)), earlier);
                const double off = (random() % 3) * 0.8e-6;
                add(earlier + AcGeVector2d(off * 0.6, off * 0.8), unit(random) < 0.5 ? 0.0 : 0.3);
            }
            at += step;
        }
        pl.setClosed(round % 3 != 0);

        AcGePoint2dArray pts;
        ASSERT_EQ(geo()->GetNearVertex(pl, pts, samples), 1);
        const std::vector<WalkPoint> expected = ReferenceNearVertex(pl, samples);
        ASSERT_EQ(pts.length(), static_cast<int>(expected.size())) << "round " << round;
        for (int i = 0; i < pts.length(); ++i) {
            EXPECT_TRUE(Near(pts[i], expected[i].point, expected[i].rounding))
                << "round " << round << ", " << i;
        }
    }
}

}  // namespace
