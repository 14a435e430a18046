// Points of shape descriptions, point lists from text and the volume and area totals of
// CreateEntityPubFun, through the loaded module.

#include "shapes/CreateEntityPubFun.h"
#include "support/logicdata/VQVectorEntityInfo_Pt.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;
using namespace CreateEntityPubFun;

// Only a host session is needed, since these calls work on texts and values passed in and open no
// project.
class ShapePoints : public vqtest::HostSession {};

TEST_F(ShapePoints, APointIsItsThreeExpressions) {
    const CVQVectorEntityInfo_Pt pt(L"400/2", L"-(3+4)*2", L"2^3");
    AcGePoint3d out;
    ASSERT_EQ(GetPoint3d_PtInfo(&pt, out), 1);
    EXPECT_TRUE(Near(out, AcGePoint3d(200, -14, 8), 0.0));
    // A text that does not evaluate counts as 0.
    const CVQVectorEntityInfo_Pt bad(L"", L"abc", L"1/0");
    ASSERT_EQ(GetPoint3d_PtInfo(&bad, out), 1);
    EXPECT_TRUE(Near(out, AcGePoint3d(0, 0, 0), 0.0));
    // A value that none of the results above had, so the check after the two null calls shows that
    // the output was not written.
    out.set(7, 7, 7);
    EXPECT_EQ(GetPoint3d_PtInfo(nullptr, out), 0);
    EXPECT_EQ(GetPoint3d_XHBPtInfo(nullptr, L"1", L"1", L"1", out), 0);
    EXPECT_TRUE(Near(out, AcGePoint3d(7, 7, 7), 0.0));
}

// "<N" goes before ">N" and both before "N", which each of them contains.
TEST_F(ShapePoints, RepeatVariablesAreReplacedLongestFirst) {
    const CVQVectorEntityInfo_Pt pt(L"N*100+>N*10+<N", L"(<N)-(>N)", L"N-1");
    AcGePoint3d out;
    // The texts go in as N = 3, >N = 2 and <N = 1: x is 3·100 + 2·10 + 1 = 321, y is 1 - 2 = -1
    // and z is 3 - 1 = 2. Replacing N first would turn ">N" into ">3", which is no longer a
    // variable.
    ASSERT_EQ(GetPoint3d_XHBPtInfo(&pt, L"3", L"2", L"1", out), 1);
    EXPECT_TRUE(Near(out, AcGePoint3d(321, -1, 2), 0.0));
    // The texts are put in as they are.
    ASSERT_EQ(GetPoint3d_XHBPtInfo(&pt, L"(1+2)", L"2", L"1", out), 1);
    EXPECT_TRUE(Near(out, AcGePoint3d(321, -1, 2), 0.0));
}

TEST_F(ShapePoints, PointLists) {
    struct Case {
        const wchar_t* text;
        int result;
        std::vector<AcGePoint3d> points;  // read, also before a failure
    };
    // Reading stops at the first item without exactly three fields and keeps the points before it.
    // One closing semicolon is allowed, but an empty item between two others, or no item at all,
    // is a failure.
    const Case cases[] = {
        {L"1,2,3;4,5,6", 1, {{1, 2, 3}, {4, 5, 6}}},
        {L"1,2,3;", 1, {{1, 2, 3}}},
        {L"1+1,2*3,-1", 1, {{2, 6, -1}}},
        {L"1,2,3;4,5", 0, {{1, 2, 3}}},
        {L"1,2;4,5,6", 0, {}},
        {L"1,2,3,4", 0, {}},
        {L"1,2,3;;4,5,6", 0, {}},
        {L"", 0, {}},
        {L";", 0, {}},
        {L"a,b,c", 1, {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        AcArray<AcGePoint3d> pts;
        pts.append(AcGePoint3d(9, 9, 9));  // appended to
        EXPECT_EQ(GetPoint3dArray(c.text, pts), c.result) << CString(c.text).ToUtf8();
        // The count is asserted because the loop below indexes by it; the 1 is the point put in
        // beforehand.
        ASSERT_EQ(pts.length(), 1 + static_cast<int>(c.points.size())) << CString(c.text).ToUtf8();
        for (size_t k = 0; k < c.points.size(); ++k)
            EXPECT_TRUE(Near(pts[static_cast<int>(k) + 1], c.points[k], 0.0));
    }
}

TEST_F(ShapePoints, PointListsWithBulges) {
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    ASSERT_EQ(GetPoint3d_BulgeArray(L"0,0,0,0.5;10,0,0,-1/2;", pts, bulges), 1);
    ASSERT_EQ(pts.length(), 2);
    ASSERT_EQ(bulges.length(), 2);
    EXPECT_TRUE(Near(pts[1], AcGePoint3d(10, 0, 0), 0.0));
    EXPECT_EQ(bulges[0], 0.5);
    EXPECT_EQ(bulges[1], -0.5);
    // The first item is complete and is kept, the second lacks its bulge and adds nothing, so both
    // arrays grow from 2 to 3 and stay in step.
    EXPECT_EQ(GetPoint3d_BulgeArray(L"5,5,5,1;1,2,3", pts, bulges), 0);
    EXPECT_EQ(pts.length(), 3);
    EXPECT_EQ(bulges.length(), 3);
}

TEST_F(ShapePoints, VolumeAndAreaTotals) {
    CEntityinfo info;
    EXPECT_EQ(info.dVolume, 0.0);
    EXPECT_EQ(info.dArea, 0.0);
    EXPECT_EQ(info.SetValue(L"Area", 2.0), 1);
    // SetValue adds to the total instead of replacing it, so the same call twice gives 4.
    EXPECT_EQ(info.SetValue(L"Area", 2.0), 1);
    EXPECT_EQ(info.SetValue(L"Volume", -1.5), 1);
    EXPECT_EQ(info.GetValue(L"Area"), 4.0);
    EXPECT_EQ(info.GetValue(L"Volume"), -1.5);
    // Names are matched by case. An unknown one reads as 0.0, just as an empty total does, so only
    // the result of SetValue tells them apart.
    for (const wchar_t* other : {L"area", L"Length", L""}) {
        EXPECT_EQ(info.SetValue(other, 1.0), 0);
        EXPECT_EQ(info.GetValue(other), 0.0);
    }
    EXPECT_EQ(info.dArea, 4.0);
    const CEntityinfo copy = info;
    EXPECT_EQ(copy.GetValue(L"Area"), 4.0);
}

TEST_F(ShapePoints, ASectionLoopCopiesItsArrays) {
    CSectioninfo loop;
    loop.arrPoint.append(AcGePoint3d(1, 2, 3));
    loop.arrBulge.append(0.5);
    CSectioninfo copy(loop);
    CSectioninfo assigned;
    assigned = loop;
    // The source changes after both copies are made; had they shared its storage, they would show
    // the zeros.
    loop.arrPoint[0].set(0, 0, 0);
    loop.arrBulge[0] = 0.0;
    for (const CSectioninfo& c : {copy, assigned}) {
        ASSERT_EQ(c.arrPoint.length(), 1);
        EXPECT_TRUE(Near(c.arrPoint[0], AcGePoint3d(1, 2, 3), 0.0));
        EXPECT_EQ(c.arrBulge[0], 0.5);
    }
}

}  // namespace
