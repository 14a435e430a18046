/*
 * Runs the -boundary command through acedCommand on two nested squares made of lines and compares
 * the closed polylines it adds to the drawing. The fixture notes the last entity before the
 * command runs, and PolylinesAfter walks on from that mark, so the fixture's own lines stay out of
 * the comparison. The tests vary the pick point, the options, the candidate set and the geometry,
 * and read the command transcript for the recorded input and result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drawing.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ed/Commands.h"
#include "host/ed/EntityNames.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/Transcript.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

// The two vectors run in parallel: bulge i belongs to the segment from vertex i to the next one,
// with 0 for a straight segment and 1 or -1 for a half circle.
struct Outline {
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;
};

// The polylines made after the entity `after` (null: from the first entity).
std::vector<Outline> PolylinesAfter(const ads_name after) {
    std::vector<Outline> outlines;
    ads_name name;
    // The name found last is also the key for the next step, so one variable serves as input and
    // output. The walk ends at the first code other than RTNORM.
    for (int code = acdbEntNext(after, name); code == RTNORM; code = acdbEntNext(name, name)) {
        AcDbObjectId id;
        acdbGetObjectId(id, name);
        AcDbPolyline* polyline = nullptr;
        // The typed open fails on an entity that is not a polyline, which passes over lines
        // without an error.
        if (acdbOpenObject(polyline, id, AcDb::kForRead) != Acad::eOk) continue;
        Outline outline;
        // This holds for polylines a test draws itself as well, so those have to be closed too.
        EXPECT_TRUE(polyline->isClosed());
        for (unsigned i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d p;
            double bulge = 0;
            polyline->getPointAt(i, p);
            polyline->getBulgeAt(i, bulge);
            outline.vertices.push_back(p);
            outline.bulges.push_back(bulge);
        }
        polyline->close();
        outlines.push_back(outline);
    }
    return outlines;
}

// Vector comparison is sensitive to order, so the command has to start at the lower left corner
// and go counterclockwise to match.
const std::vector<AcGePoint2d> kInner = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
const std::vector<AcGePoint2d> kOuter = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

class Boundary : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        outer = vqedtest::AddRectangleOfLines(database(), 0, 0, 100, 100);
        inner = vqedtest::AddRectangleOfLines(database(), 20, 20, 80, 80);
        // Taken after both squares are drawn, so whatever follows this entity was made by the
        // test.
        ASSERT_EQ(acdbEntLast(last), RTNORM);
    }

    std::vector<AcDbObjectId> outer;
    std::vector<AcDbObjectId> inner;
    ads_name last;
};

TEST_F(Boundary, PointInsideNestedRectanglesGivesTheInnerOne) {
    const ads_point pick = {50, 50, 0};
    // The empty string answers the next prompt like Enter and so ends the picking; the final 0
    // closes the argument list.
    ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, pick, RTSTR, L"", 0), RTNORM);
    const std::vector<Outline> made = PolylinesAfter(last);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].vertices, kInner);
    EXPECT_EQ(made[0].bulges, std::vector<double>(4, 0.0));

    ASSERT_EQ(vqed::SentCommands().size(), 1u);
    const vqed::SentCommand& sent = vqed::SentCommands()[0];
    EXPECT_EQ(sent.name, L"-boundary");
    // The command name is kept apart from its input, which leaves the point and the empty string
    // as the two items.
    ASSERT_EQ(sent.items.size(), 2u);
    EXPECT_EQ(sent.items[0].type, RTPOINT);
    EXPECT_EQ(sent.items[0].point, AcGePoint3d(50, 50, 0));
    EXPECT_EQ(sent.result, RTNORM);
}

TEST_F(Boundary, RingBetweenTheRectanglesGivesTheOuterOneAndItsIsland) {
    // x = 10 lies between the outer edge at 0 and the inner edge at 20, so the inner square is a
    // hole in the picked area.
    const ads_point pick = {10, 50, 0};
    ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, pick, RTSTR, L"", 0), RTNORM);
    std::vector<Outline> made = PolylinesAfter(last);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].vertices, kOuter);
    EXPECT_EQ(made[1].vertices, kInner);

    // Island detection off: the outer loop alone.
    ads_name before;
    // A new mark is needed, because walking from `last` would count the two polylines of the first
    // run again.
    ASSERT_EQ(acdbEntLast(before), RTNORM);
    // The letters go through the advanced options to island detection and answer No; the empty
    // strings answer the prompts that remain before the pick point.
    ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTSTR, L"A", RTSTR, L"I", RTSTR, L"N", RTSTR, L"",
                          RTSTR, L"", RTPOINT, pick, RTSTR, L"", 0),
              RTNORM);
    made = PolylinesAfter(before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].vertices, kOuter);
}

TEST_F(Boundary, AGivenBoundarySetLimitsTheCandidates) {
    AcDbObjectIdArray candidates;
    // With all lines as candidates this pick gives the inner square; leaving its lines out of the
    // set makes the outer one the nearest boundary.
    for (const AcDbObjectId& id : outer) candidates.append(id);
    ads_name set;
    vqed::MakeSelectionSet(candidates, set);
    const ads_point pick = {50, 50, 0};
    ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTSTR, L"A", RTSTR, L"B", RTSTR, L"N", RTPICKS, set,
                          RTSTR, L"", RTSTR, L"", RTPOINT, pick, RTSTR, L"", 0),
              RTNORM);
    // The set is freed only after the command has run, since the command takes it as input.
    acedSSFree(set);
    const std::vector<Outline> made = PolylinesAfter(last);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].vertices, kOuter);
}

TEST_F(Boundary, APointInNoClosedAreaIsAnErrorWithAMessage) {
    // x = 150 is to the right of the outer square, whose edge is at 100.
    const ads_point pick = {150, 50, 0};
    EXPECT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, pick, RTSTR, L"", 0), RTERROR);
    EXPECT_TRUE(PolylinesAfter(last).empty());
    EXPECT_NE(vqed::CommandLineText().find(L"Valid boundary not found."), std::wstring::npos);
    EXPECT_EQ(vqed::SentCommands().back().result, RTERROR);
    // An unknown option ends in the same error code as a failed pick.
    EXPECT_EQ(acedCommand(RTSTR, L"-boundary", RTSTR, L"Q", 0), RTERROR);
}

TEST_F(Boundary, ArcsAndPolylinesBoundRegionsToo) {
    // A half disc over the top edge of the outer square, made as a polyline arc.
    vqedtest::AddPolyline(database(), {{0, 100}, {100, 100}}, {-1.0, 0.0});
    // Bulge -1 is a clockwise half circle from (0,100) to (100,100), with centre (50,100) and
    // radius 50. The pick is 20 above the centre, so it lies inside the half disc.
    const ads_point pick = {50, 120, 0};
    ASSERT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, pick, RTSTR, L"", 0), RTNORM);
    std::vector<Outline> made = PolylinesAfter(last);
    ASSERT_EQ(made.size(), 2u);  // the polyline itself, then the boundary
    const Outline& half = made[1];
    ASSERT_EQ(half.vertices.size(), 2u);
    EXPECT_EQ(half.vertices[0], AcGePoint2d(0, 100));
    EXPECT_NEAR(half.bulges[0], 0.0, 1e-12);  // along the square's top, then round the arc
    // The arc is now followed from right to left, against the direction it was drawn in, which
    // turns its bulge from -1 to 1.
    EXPECT_NEAR(half.bulges[1], 1.0, 1e-12);
}

}  // namespace
