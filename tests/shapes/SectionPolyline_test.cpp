// CreateEntityPubFun::GetSectionPolyLine (the closed 2D section of a component), its
// placement (Get3DPolyline, TransformPolyLine, GetJM) and GetGraphInfo, on the sample
// project through the loaded module.

#include <cmath>
#include <memory>

#include "CodedOutline.h"
#include "SampleProjectSession.h"
#include "host/db/entities/AcDbPolyline.h"
#include "shapes/CreateEntityPubFun.h"
#include "support/baseclass/Parms.h"
#include "support/logicdata/UIFunction.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/SLComponentManager.h"
#include "tests/geometry/GeometryExpect.h"

namespace {

using vqtest::Near;
using namespace CreateEntityPubFun;

// The fixture makes a new project for each test, so a test may replace a component's description
// or close the project without disturbing the others.
class SectionPolyline : public vqtest::SampleProjectSession {};

// A polyline with one vertex, to see whether a call changed it.
std::unique_ptr<AcDbPolyline> Marker() {
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->addVertexAt(0, AcGePoint2d(7, 7), 0.5);
    return polyline;
}

// A successful section call leaves a closed polyline with several vertices, so the vertex count,
// the place and the open state together show that no section was written.
bool IsMarker(const AcDbPolyline& polyline) {
    AcGePoint2d point;
    return polyline.numVerts() == 1 && polyline.getPointAt(0, point) == Acad::eOk &&
           point == AcGePoint2d(7, 7) && !polyline.isClosed();
}

// The overload taking a 3D point answers in world coordinates, with the polyline's plane applied;
// the 2D overload used in IsMarker gives the coordinates within that plane.
AcGePoint3d WorldPoint(const AcDbPolyline& polyline, unsigned k) {
    AcGePoint3d point;
    polyline.getPointAt(k, point);
    return point;
}

TEST_F(SectionPolyline, FourLineEdgesGiveAClosedRectangle) {
    // Starting from a polyline that already has a vertex shows that the section replaces the old
    // content: an appended section would give five vertices, not four.
    const auto polyline = Marker();
    ASSERT_EQ(GetSectionPolyLine(1, *polyline), 1);
    const vqtest::CodedOutline outline = vqtest::OutlineOf(*polyline, L"");
    const vqtest::CodedOutline expected{
        {{-200, -300, 0, 0}, {200, -300, 0, 0}, {200, 300, 0, 0}, {-200, 300, 0, 0}}, true};
    EXPECT_TRUE(vqtest::SameOutline(outline, expected));
    EXPECT_NEAR(vqtest::Measure(outline).area, 400.0 * 600.0, 1e-6);
}

TEST_F(SectionPolyline, AnArcEdgeKeepsItsBulge) {
    AcDbPolyline polyline;
    ASSERT_EQ(GetSectionPolyLine(3, polyline), 1);
    const vqtest::CodedOutline outline = vqtest::OutlineOf(polyline, L"");
    // The bulge is the rise over half the chord, 50 / 150 = 1/3. It sits on the third vertex
    // because the arc starts there, at (150, 0), and runs to (-150, 0).
    const vqtest::CodedOutline expected{
        {{-150, -700, 0, 0}, {150, -700, 0, 0}, {150, 0, 1.0 / 3.0, 0}, {-150, 0, 0, 0}}, true};
    EXPECT_TRUE(vqtest::SameOutline(outline, expected, 1e-9));
    // The rectangle and the circular segment above it, of radius 250 over a 300 chord.
    const double segment = 250.0 * 250.0 * std::asin(0.6) - 150.0 * 200.0;
    // Half chord 150 and rise 50 give the radius (150² + 50²) / (2 · 50) = 250, with the centre
    // 200 below the chord. The segment is the sector, 250² · asin(0.6) or about 40219, less the
    // triangle 150 · 200 = 30000, so about 10219 is added to the rectangle's 210000.
    EXPECT_NEAR(vqtest::Measure(outline).area, 300.0 * 700.0 + segment, 1e-6);
}

// Three steps of one repeated edge, count 3 from DTBL, then two line edges.
TEST_F(SectionPolyline, RepeatedEdgesAreCopiedByTheSectionsCount) {
    AcDbPolyline polyline;
    ASSERT_EQ(GetSectionPolyLine(6, polyline), 1);
    // Each step gives two corners, (0, 0) and (300, 0) for the first, and two more vertices finish
    // the outline at height 600, so a count of 3 makes 2 · 3 + 2 = 8 vertices.
    const vqtest::CodedOutline expected{{{0, 0, 0, 0},
                                         {300, 0, 0, 0},
                                         {300, 200, 0, 0},
                                         {600, 200, 0, 0},
                                         {600, 400, 0, 0},
                                         {900, 400, 0, 0},
                                         {900, 600, 0, 0},
                                         {0, 600, 0, 0}},
                                        true};
    EXPECT_TRUE(vqtest::SameOutline(vqtest::OutlineOf(polyline, L""), expected));
}

TEST_F(SectionPolyline, WithoutASectionThePolylineIsLeftAlone) {
    const auto polyline = Marker();
    EXPECT_EQ(GetSectionPolyLine(2, *polyline), 0) << "a round column has no section entry";
    EXPECT_EQ(GetSectionPolyLine(99, *polyline), 0) << "no such component";
    // A section with an edge of an unknown kind.
    auto shape = std::make_unique<CVQVectorEntityInfo>();
    auto section = std::make_unique<CVQVectorEntityInfo_JM>();
    section->AddBian(std::make_unique<CVQVectorEntityInfo_Bian>());
    shape->AddEntry(std::move(section));
    CSLComponentManager::Instance()->SetVectorEntityInfo(1, std::move(shape));
    // Cleared just before the call, so that the one box counted below can only come from the
    // unknown edge.
    UIFunction::ClearRecordedMessageBoxes();
    EXPECT_EQ(GetSectionPolyLine(1, *polyline), 0);
    EXPECT_EQ(UIFunction::RecordedMessageBoxes().size(), 1u);
    // Closing comes last because the cases above need the project. Component 3 has a valid section
    // while it is open, so the 0 comes from the closing. TearDown closes again, which CloseProject
    // has to accept.
    CConnectManager::Instance()->CloseProject();
    EXPECT_EQ(GetSectionPolyLine(3, *polyline), 0) << "no project";
    // The same marker went through all four failing calls, so this one check covers them all.
    EXPECT_TRUE(IsMarker(*polyline));
}

// Placed at (1000, 2000, 3000) with Z along +X and the reference up: the section's x runs
// along +Y and its y up.
TEST_F(SectionPolyline, GetJMPlacesTheSectionInAFrame) {
    AcDbPolyline polyline;
    const AcGePoint3d origin(1000, 2000, 3000);
    // X is reference × direction, (0, 0, 1) × (1, 0, 0) = (0, 1, 0), and Y is (0, 0, 1), so the
    // corner (-200, -300) lands at the origin plus (0, -200, -300). The lengths 2 and 5 must drop
    // out, or the offsets would be scaled.
    ASSERT_EQ(GetJM(1, origin, AcGeVector3d(2, 0, 0), AcGeVector3d(0, 0, 5), polyline), 1);
    ASSERT_EQ(polyline.numVerts(), 4u);
    EXPECT_TRUE(Near(polyline.normal(), AcGeVector3d::kXAxis, 1e-12));
    EXPECT_TRUE(Near(WorldPoint(polyline, 0), origin + AcGeVector3d(0, -200, -300), 1e-9));
    EXPECT_TRUE(Near(WorldPoint(polyline, 2), origin + AcGeVector3d(0, 200, 300), 1e-9));
    // A direction off an axis by rounding only is taken as the axis.
    AcDbPolyline nearly;
    ASSERT_EQ(GetJM(1, origin, AcGeVector3d(1, 1e-12, -1e-11), AcGeVector3d(1e-12, 0, 1), nearly),
              1);
    // The tolerance is zero on purpose: a tilt of 1e-11 left in the frame would move a corner 300
    // away by about 3e-9, which a looser comparison could hide.
    EXPECT_TRUE(Near(WorldPoint(nearly, 0), origin + AcGeVector3d(0, -200, -300), 0.0));
    const auto unknown = Marker();
    EXPECT_EQ(GetJM(99, origin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, *unknown), 0);
    EXPECT_TRUE(IsMarker(*unknown));
}

TEST_F(SectionPolyline, Get3DPolylineFailsWithoutAFrame) {
    AcDbPolyline polyline;
    ASSERT_EQ(GetSectionPolyLine(1, polyline), 1);
    // A reference parallel or opposite to the direction has a zero cross product with it and so
    // gives no X axis; the next call fails because the direction itself is zero.
    EXPECT_EQ(Get3DPolyline(polyline, AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 2),
                            AcGeVector3d(0, 0, -1)),
              0);
    EXPECT_EQ(Get3DPolyline(polyline, AcGePoint3d(1, 2, 3), AcGeVector3d(), AcGeVector3d::kZAxis),
              0);
    // Neither failure may move the polyline, not even by the insertion point (1, 2, 3).
    EXPECT_TRUE(Near(WorldPoint(polyline, 0), AcGePoint3d(-200, -300, 0), 0.0));
}

TEST_F(SectionPolyline, TransformPolyLineTurnsTheSectionAboutTheOrigin) {
    struct Case {
        AcGeVector3d z;
        AcGePoint3d first;  // where (-200, -300) goes
    };
    // The first two directions are parallel to (0, 0, -1), so the cross product that gives X in
    // the other two is zero and their axes need a choice of their own: up leaves the section as
    // drawn, down negates both x and y.
    const Case cases[] = {
        {{0, 0, 1}, {-200, -300, 0}},
        {{0, 0, -1}, {200, 300, 0}},    // X (-1, 0, 0), Y (0, -1, 0)
        {{3, 0, 0}, {0, -200, -300}},   // X = z × (0,0,-1) = (0, 1, 0), Y = (0, 0, 1)
        {{0, -1, 0}, {-200, 0, -300}},  // X = (1, 0, 0), Y = (0, 0, 1)
    };
    for (const Case& c : cases) {
        // The transform changes the polyline in place, so each case needs a new section; otherwise
        // the placements would add up.
        AcDbPolyline polyline;
        ASSERT_EQ(GetSectionPolyLine(1, polyline), 1);
        // The point argument is not used.
        ASSERT_EQ(TransformPolyLine(polyline, AcGePoint3d(55, 66, 77), c.z), 1);
        EXPECT_TRUE(Near(WorldPoint(polyline, 0), c.first, 1e-9))
            << c.z.x << " " << c.z.y << " " << c.z.z;
    }
    // Without a direction there is no frame, and that is a failure.
    AcDbPolyline polyline;
    ASSERT_EQ(GetSectionPolyLine(1, polyline), 1);
    EXPECT_EQ(TransformPolyLine(polyline, AcGePoint3d(), AcGeVector3d()), 0);
    EXPECT_TRUE(Near(WorldPoint(polyline, 0), AcGePoint3d(-200, -300, 0), 0.0));
}

TEST_F(SectionPolyline, GraphInfoGivesTheNamedParametersInOrder) {
    CParms parms;
    // An entry put in beforehand, with type 0, shows that the component's parameters are appended
    // after it with type 1 and that it is not altered.
    parms.Add(L"kept", L"1", L"", 0);
    ASSERT_EQ(GetGraphInfo(1, parms), 1);
    ASSERT_EQ(parms.GetCount(), 4);
    const wchar_t* names[] = {L"kept", L"b", L"h", L"H"};
    const wchar_t* values[] = {L"1", L"400", L"600", L"3000"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(parms.GetAt(k).GetParmName(), CString(names[k]));
        EXPECT_EQ(parms.GetAt(k).GetParmValue(), CString(values[k]));
        EXPECT_EQ(parms.GetAt(k).GetParmType(), k == 0 ? 0 : 1);
        EXPECT_TRUE(parms.GetAt(k).GetParmText().IsEmpty());
    }
    EXPECT_EQ(GetGraphInfo(99, parms), 0);
    CConnectManager::Instance()->CloseProject();
    EXPECT_EQ(GetGraphInfo(1, parms), 0);
    // Still four: an unknown component and a closed project neither add parameters nor clear those
    // already there.
    EXPECT_EQ(parms.GetCount(), 4);
}

}  // namespace
