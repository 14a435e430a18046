// CreateEntityPubFun::GetSectionInfo: one outline loop from the edges of a shape
// description, through the loaded module.

#include <cmath>

#include "SampleProjectSession.h"
#include "host/db/entities/AcDbCircle.h"
#include "shapes/CreateEntityPubFun.h"
#include "support/logicdata/UIFunction.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;
using namespace CreateEntityPubFun;

class SectionOutline : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        UIFunction::ClearRecordedMessageBoxes();
    }

    // The loop of the first entry's edges.
    int Loop(std::wstring_view json, int count) {
        shape = vqtest::ShapeFromJson(json);
        if (!shape) return -1;
        return GetSectionInfo(vqtest::EdgesOfFirstEntry(*shape), count, pts, bulges, normal);
    }

    std::unique_ptr<CVQVectorEntityInfo> shape;
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    AcGeVector3d normal;
};

TEST_F(SectionOutline, LineEdgesGiveTheirStartsAndTheNormalOfTheirPlane) {
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "JM", "edges": [
        {"kind": "Line", "start": [0, 0, 0]}, {"kind": "Line", "start": ["400", 0, 0]},
        {"kind": "Line", "start": [400, "3*200", 0]}, {"kind": "Line", "start": [0, 600, 0]}]}]})",
                   1),
              1);
    const AcGePoint3d expected[] = {{0, 0, 0}, {400, 0, 0}, {400, 600, 0}, {0, 600, 0}};
    ASSERT_EQ(pts.length(), 4);
    ASSERT_EQ(bulges.length(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Near(pts[k], expected[k], 0.0));
        EXPECT_EQ(bulges[k], 0.0);
    }
    EXPECT_TRUE(Near(normal.normal(), AcGeVector3d::kZAxis));
    // Run clockwise, the plane's normal points down; a normal given beforehand stays.
    pts.setLogicalLength(0);
    bulges.setLogicalLength(0);
    normal = AcGeVector3d();
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "JM", "edges": [
        {"kind": "Line", "start": [0, 0, 0]}, {"kind": "Line", "start": [0, 600, 0]},
        {"kind": "Line", "start": [400, 600, 0]}]}]})",
                   1),
              1);
    EXPECT_TRUE(Near(normal.normal(), -AcGeVector3d::kZAxis));
    normal = AcGeVector3d::kXAxis;
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "JM", "edges": [
        {"kind": "Line", "start": [0, 0, 0]}, {"kind": "Line", "start": [0, 600, 0]},
        {"kind": "Line", "start": [400, 600, 0]}]}]})",
                   1),
              1);
    EXPECT_TRUE(Near(normal, AcGeVector3d::kXAxis, 0.0));
    EXPECT_EQ(pts.length(), 6) << "appended to what was there";
}

TEST_F(SectionOutline, ACircleIsTwoHalfCircles) {
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "ZHU", "edges": [
        {"kind": "Clrcle", "center": [10, 20, 5], "normal": [0, 0, 1], "radius": "10/2"}]}]})",
                   1),
              1);
    ASSERT_EQ(pts.length(), 2);
    AcGePoint3d start;
    AcDbCircle(AcGePoint3d(10, 20, 5), AcGeVector3d::kZAxis, 5.0).getStartPoint(start);
    EXPECT_TRUE(Near(pts[0], start));
    EXPECT_TRUE(Near(pts[1], AcGePoint3d(20 - start.x, 40 - start.y, 5)));
    EXPECT_NEAR(pts[0].distanceTo(AcGePoint3d(10, 20, 5)), 5.0, 1e-12);
    EXPECT_EQ(bulges[0], 1.0);
    EXPECT_EQ(bulges[1], 1.0);
    EXPECT_TRUE(Near(normal, AcGeVector3d::kZAxis, 0.0));
}

// The arc from (150, 0) through (0, 50) to (-150, 0): counter-clockwise, its sagitta a third
// of its half chord. Its normal is that of the plane through the high point, the start and
// the end, in that order.
TEST_F(SectionOutline, AnArcThroughThreePointsGivesItsStartWithItsBulge) {
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "JM", "edges": [
        {"kind": "ArcDD", "start": [150, 0, 0], "high": [0, 50, 0], "end": [-150, 0, 0]},
        {"kind": "Line", "start": [-150, 0, 0]}]}]})",
                   1),
              1);
    ASSERT_EQ(pts.length(), 2);
    EXPECT_TRUE(Near(pts[0], AcGePoint3d(150, 0, 0), 0.0));
    EXPECT_NEAR(bulges[0], 1.0 / 3.0, 1e-12);
    EXPECT_TRUE(Near(normal.normal(), -AcGeVector3d::kZAxis));
    // Run the other way the bulge turns round; three points on one line are a straight edge.
    pts.setLogicalLength(0);
    bulges.setLogicalLength(0);
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "JM", "edges": [
        {"kind": "ArcDD", "start": [-150, 0, 0], "high": [0, 50, 0], "end": [150, 0, 0]},
        {"kind": "ArcDD", "start": [150, 0, 0], "high": [0, 0, 0], "end": [-150, 0, 0]}]}]})",
                   1),
              1);
    EXPECT_NEAR(bulges[0], -1.0 / 3.0, 1e-12);
    EXPECT_EQ(bulges[1], 0.0);
}

TEST_F(SectionOutline, ARepeatedEdgeIsEvaluatedForEveryCopy) {
    // x: "<N" counts down, y: ">N" counts up, z: "N" is the count.
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "JM", "edges": [{"kind": "XHNBian",
        "points": [["<N*100", ">N", "N"]], "bulges": [0.25]}]}]})",
                   3),
              1);
    const AcGePoint3d expected[] = {{300, 1, 3}, {200, 2, 3}, {100, 3, 3}};
    ASSERT_EQ(pts.length(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Near(pts[k], expected[k], 0.0));
        EXPECT_EQ(bulges[k], 0.25);
    }
}

// Steps along x: each copy starts where the one before ended, and that end goes with its
// bulge. A line's point before the edge equal to the edge's first point stays.
TEST_F(SectionOutline, APointEqualToTheNextIsDropped) {
    ASSERT_EQ(Loop(LR"({"entries": [{"kind": "JM", "edges": [
        {"kind": "Line", "start": [0, 4, 3]},
        {"kind": "XHNBian", "points": [["(>N-1)*10", "<N+>N", "N"], [">N*10", "<N+>N", "N"]],
         "bulges": [0.1, 0.2]}]}]})",
                   3),
              1);
    const AcGePoint3d expected[] = {{0, 4, 3}, {0, 4, 3}, {10, 4, 3}, {20, 4, 3}, {30, 4, 3}};
    const double expectedBulges[] = {0.0, 0.1, 0.1, 0.1, 0.2};
    ASSERT_EQ(pts.length(), 5);
    ASSERT_EQ(bulges.length(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(Near(pts[k], expected[k], 0.0)) << k;
        EXPECT_EQ(bulges[k], expectedBulges[k]) << k;
    }
}

TEST_F(SectionOutline, CountsThatGiveNoCopiesOrTooMany) {
    const wchar_t kRepeated[] =
        LR"({"entries": [{"kind": "JM", "edges": [
        {"kind": "Line", "start": [0, 0, 0]},
        {"kind": "XHNBian", "points": [[">N", 0, 0], [">N", 1, 0]], "bulges": [0, 0]}]}]})";
    for (int count : {0, -4}) {
        pts.setLogicalLength(0);
        bulges.setLogicalLength(0);
        EXPECT_EQ(Loop(kRepeated, count), 1);
        EXPECT_EQ(pts.length(), 1) << count;
    }
    // Far more points than any section has: refused before any copy is made.
    pts.setLogicalLength(0);
    bulges.setLogicalLength(0);
    EXPECT_EQ(Loop(kRepeated, 2000000000), 0);
    EXPECT_EQ(pts.length(), 1);
}

TEST_F(SectionOutline, MissingPiecesFailWithoutAMessage) {
    EXPECT_EQ(GetSectionInfo(nullptr, 1, pts, bulges, normal), 0);
    // An edge list holding a null edge, and one with an edge without its start point.
    CVQBianArray withNull;
    withNull.Add(nullptr);
    EXPECT_EQ(GetSectionInfo(&withNull, 1, pts, bulges, normal), 0);
    CVQVectorEntityInfo_Line noStart(nullptr);
    CVQVectorEntityInfo_Line start(std::make_unique<CVQVectorEntityInfo_Pt>(L"1", L"2", L"3"));
    CVQBianArray edges;
    edges.Add(&start);
    edges.Add(&noStart);
    EXPECT_EQ(GetSectionInfo(&edges, 1, pts, bulges, normal), 0);
    EXPECT_EQ(pts.length(), 1) << "the points before the failure stay";
    EXPECT_TRUE(UIFunction::RecordedMessageBoxes().empty());
}

TEST_F(SectionOutline, AnEdgeOfAnUnknownKindIsReported) {
    CVQVectorEntityInfo_Line start(std::make_unique<CVQVectorEntityInfo_Pt>(L"1", L"2", L"3"));
    CVQVectorEntityInfo_Bian unknown;
    CVQBianArray edges;
    edges.Add(&start);
    edges.Add(&unknown);
    EXPECT_EQ(GetSectionInfo(&edges, 1, pts, bulges, normal), 0);
    EXPECT_EQ(pts.length(), 1);
    ASSERT_EQ(UIFunction::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(UIFunction::RecordedMessageBoxes()[0].text,
              CString(L"CreateEntityPubFun::GetSectionInfo::出现未知绘制类型"));
    EXPECT_EQ(UIFunction::RecordedMessageBoxes()[0].style, UIFunction::kStyleOk);
}

}  // namespace
