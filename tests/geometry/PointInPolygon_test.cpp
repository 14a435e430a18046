// Whether points lie inside or outside polylines, through the loaded module.

#include <cmath>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbLine.h"
#include "support/projectdb/Timing.h"
#include "tests/geometry/ObjectState.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;
using vqtest::MakeRectangle;

class PointInPolygonTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

TEST_F(PointInPolygonTest, NullAndEmptyPolylinesGiveNoAnswer) {
    EXPECT_EQ(geo()->IsPtIn(AcGePoint3d(1, 1, 0), static_cast<const AcDbPolyline*>(nullptr)), 0);
    EXPECT_EQ(geo()->IsPtOut(AcGePoint3d(1, 1, 0), static_cast<const AcDbPolyline*>(nullptr), 1.0),
              0);
    const auto empty = MakePolyline({}, true);
    EXPECT_EQ(geo()->IsPtIn(AcGePoint3d(0, 0, 0), empty.get()), 0);
    EXPECT_EQ(geo()->IsPtOut(AcGePoint3d(0, 0, 0), empty.get(), 1.0), 0);
}

TEST_F(PointInPolygonTest, TheRayTestRunsOnlyWithinTwoUnitsOfTheExtents) {
    // An open polyline is not a ring, so a single crossing ahead reads as inside: that shows
    // whether the ray test ran.
    const auto wall = MakePolyline({{0, -50}, {0, 50}}, false);
    EXPECT_EQ(geo()->IsPtIn(AcGePoint3d(-1.5, 0, 0), wall.get()), 1);
    EXPECT_EQ(geo()->IsPtIn(AcGePoint3d(-2.5, 0, 0), wall.get()), 0);
    // A ring gives 0 for both: from the ray test at 1.5, from the box at 2.5.
    const auto ring = MakeRectangle(0, -50, 10, 50);
    EXPECT_EQ(geo()->IsPtIn(AcGePoint3d(-1.5, 0, 0), ring.get()), 0);
    EXPECT_EQ(geo()->IsPtIn(AcGePoint3d(-2.5, 0, 0), ring.get()), 0);
    // IsPtOut's box is enlarged by its tolerance.
    EXPECT_EQ(geo()->IsPtOut(AcGePoint3d(-1.5, 0, 0), wall.get(), 2.0), 0);
    EXPECT_EQ(geo()->IsPtOut(AcGePoint3d(-2.5, 0, 0), wall.get(), 2.0), 1);
}

// A square of side 200 about the origin with one extra vertex on its outline half a unit
// past where each listed ray from the origin leaves it: those rays pass within 1.0 of a
// vertex, the others keep clear of every vertex.
std::unique_ptr<AcDbPolyline> SquareBlockingRays(const std::vector<int>& blockedTurns) {
    const double half = 100.0;
    // Position along the outline, counter-clockwise from (-100, -100).
    const auto along = [half](const AcGePoint2d& p) {
        if (p.y <= -half) return p.x + half;
        if (p.x >= half) return 2 * half + p.y + half;
        if (p.y >= half) return 4 * half + half - p.x;
        return 6 * half + half - p.y;
    };
    const auto at = [half](double s) {
        const double side = 2 * half;
        if (s < side) return AcGePoint2d(-half + s, -half);
        if (s < 2 * side) return AcGePoint2d(half, -half + s - side);
        if (s < 3 * side) return AcGePoint2d(half - (s - 2 * side), half);
        return AcGePoint2d(-half, half - (s - 3 * side));
    };
    std::vector<double> positions = {0, 2 * half, 4 * half, 6 * half};  // the corners
    for (int turn : blockedTurns) {
        const double angle = std::atan2(7.0, 3.0) + turn * 10.0 * std::acos(-1.0) / 180.0;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        const double t = half / std::max(std::abs(dx), std::abs(dy));
        positions.push_back(along(AcGePoint2d(t * dx, t * dy)) + 0.5);
    }
    std::sort(positions.begin(), positions.end());
    std::vector<vqtest::PolyVertex> vertices;
    for (double s : positions) vertices.push_back({at(s).x, at(s).y});
    return MakePolyline(vertices, true);
}

TEST_F(PointInPolygonTest, TheRayTurnsByTenDegreesAndGivesUpAfterThirtyFiveDirections) {
    const AcGePoint3d centre(0, 0, 0);
    std::vector<int> turns;
    for (int turn = 0; turn < 34; ++turn) turns.push_back(turn);
    // The first 34 directions are blocked: the 35th gives the answer.
    const auto lastClear = SquareBlockingRays(turns);
    EXPECT_EQ(geo()->IsPtIn(centre, lastClear.get()), 1);
    EXPECT_EQ(geo()->IsPtOut(centre, lastClear.get(), 0.5), 0);
    // All 35 blocked: no answer, so neither inside nor outside.
    turns.push_back(34);
    const auto allBlocked = SquareBlockingRays(turns);
    EXPECT_EQ(geo()->IsPtIn(centre, allBlocked.get()), 0);
    EXPECT_EQ(geo()->IsPtOut(centre, allBlocked.get(), 0.5), 0);
    // Only the first direction blocked: the second answers.
    const auto firstBlocked = SquareBlockingRays({0});
    EXPECT_EQ(geo()->IsPtIn(centre, firstBlocked.get()), 1);
    EXPECT_EQ(geo()->IsPtOut(AcGePoint3d(150, 0, 0), firstBlocked.get(), 0.5), 1);
}

TEST_F(PointInPolygonTest, IdFormsOpenOnlyPolylinesAndCloseThem) {
    const AcDbObjectId ring = vqtest::AddToDrawing(MakeRectangle(0, 0, 10, 10).release());
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)));
    const AcDbObjectId erased = vqtest::ErasedEntity(MakeRectangle(0, 0, 10, 10).release());
    const AcGePoint3d inside(5, 5, 0);
    const AcGePoint3d outside(20, 5, 0);
    struct Case {
        AcDbObjectId id;
        int inAtInside, outAtOutside;
    };
    const Case cases[] = {{ring, 1, 1}, {line, 0, 0}, {erased, 0, 0}, {AcDbObjectId::kNull, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(geo()->IsPtIn(inside, c.id), c.inAtInside);
        EXPECT_EQ(geo()->IsPtIn(outside, c.id), 0);
        EXPECT_EQ(geo()->IsPtOut(outside, c.id, 0.5), c.outAtOutside);
        EXPECT_EQ(geo()->IsPtOut(inside, c.id, 0.5), 0);
    }
    EXPECT_TRUE(vqtest::IsClosed(ring));
    EXPECT_TRUE(vqtest::IsClosed(line));
}

TEST_F(PointInPolygonTest, IsPtInIsTimedUnderItsLabel) {
    CTiming::ResetTotals();
    const auto ring = MakeRectangle(0, 0, 10, 10);
    const AcDbObjectId id = vqtest::AddToDrawing(MakeRectangle(0, 0, 10, 10).release());
    geo()->IsPtIn(AcGePoint3d(5, 5, 0), ring.get());
    geo()->IsPtIn(AcGePoint3d(50, 5, 0), ring.get());
    geo()->IsPtIn(AcGePoint3d(5, 5, 0), id);
    geo()->IsPtOut(AcGePoint3d(5, 5, 0), ring.get(), 1.0);
    EXPECT_EQ(CTiming::GetTotals(L"CVQGeoOpr::IsPtIn").count, 3);
    EXPECT_EQ(CTiming::GetTotals(L"CVQGeoOpr").count, 3);
}

}  // namespace
