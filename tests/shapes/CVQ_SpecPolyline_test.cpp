// CVQ_SpecPolyline, the edge-list outline: its edges, removal of a vertex and the polyline
// it gives, through the loaded module.

#include <memory>

#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "shapes/CVQ_SpecPolyline.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

class SpecPolyline : public vqtest::HostSession {};

AcGePoint3d P(double x, double y, double z = 0.0) { return AcGePoint3d(x, y, z); }

// The list of the chain through `points`, with bulge k on edge k, closed or open.
std::unique_ptr<CVQ_SpecPolyline> Chain(std::initializer_list<AcGePoint3d> points,
                                        std::initializer_list<double> bulges, bool closed) {
    auto list = std::make_unique<CVQ_SpecPolyline>();
    list->SetNormal(AcGeVector3d::kZAxis);
    list->SetClose(closed ? 1 : 0);
    const std::vector<AcGePoint3d> p(points);
    const std::vector<double> b(bulges);
    const size_t edges = closed ? p.size() : p.size() - 1;
    for (size_t k = 0; k < edges; ++k) list->AddPolyLineBian(p[k], p[(k + 1) % p.size()], b[k]);
    return list;
}

AcGePoint3d StartOf(const CVQ_SpecPolyline& list, int k) {
    return list.GetPolylineBian(k)->GetStartPointInfo()->GetPointPt3d();
}

TEST_F(SpecPolyline, ANewListIsOpenEmptyAndRefusesEveryIndex) {
    CVQ_SpecPolyline list;
    EXPECT_EQ(list.GetClose(), 0);
    EXPECT_TRUE(list.GetNormal().isZeroLength());
    EXPECT_EQ(list.GetBianCount(), 0);
    AcGePoint3d point(7, 7, 7);
    double bulge = 7.0;
    for (int i : {-1, 0, 1}) {
        EXPECT_EQ(list.GetPolylineBian(i), nullptr);
        EXPECT_EQ(list.GetPointAt(i, point), 0);
        EXPECT_EQ(list.GetBulgeAt(i, bulge), 0);
        EXPECT_EQ(list.SetBulgeAt(i, 1.0), 0);
        EXPECT_EQ(list.RemoveVertexAt(i), 0);
    }
    EXPECT_TRUE(Near(point, P(7, 7, 7), 0.0));
    EXPECT_EQ(bulge, 7.0);
    EXPECT_EQ(list.AddPolyLineBian(nullptr), 0);
    EXPECT_EQ(list.GetBianCount(), 0);
}

TEST_F(SpecPolyline, EdgesAndTheirAccessors) {
    CVQ_SpecPolyline list;
    const AcGeVector3d normal(0, 0, -1);
    list.SetNormal(normal);
    EXPECT_EQ(list.AddPolyLineBian(P(0, 0), P(10, 0), 0.5), 1);
    auto* own = new CPolyline_BianInfo(P(10, 0), P(10, 10), 0.0, AcGeVector3d::kXAxis);
    EXPECT_EQ(list.AddPolyLineBian(own), 1);
    ASSERT_EQ(list.GetBianCount(), 2);
    EXPECT_EQ(list.GetPolylineBian(1), own);
    // A new edge takes the list's normal as its plane vector.
    EXPECT_TRUE(Near(list.GetPolylineBian(0)->GetPlaneVer(), normal, 0.0));
    AcGePoint3d point;
    double bulge = 0.0;
    EXPECT_EQ(list.GetPointAt(1, point), 1);
    EXPECT_TRUE(Near(point, P(10, 0), 0.0));
    EXPECT_EQ(list.GetBulgeAt(0, bulge), 1);
    EXPECT_EQ(bulge, 0.5);
    // A new bulge drops the curve built for the old one.
    EXPECT_TRUE(list.GetPolylineBian(0)->GetCurve3d()->isKindOf(AcGe::kCircArc3d));
    EXPECT_EQ(list.SetBulgeAt(0, 0.0), 1);
    EXPECT_TRUE(list.GetPolylineBian(0)->GetCurve3d()->isKindOf(AcGe::kLineSeg3d));
}

TEST_F(SpecPolyline, RemovingAVertexHandsItsStartToTheNextEdge) {
    // A middle edge: the next edge takes its start and builds its curve anew from there.
    auto list = Chain({P(0, 0), P(5, 0), P(5, 5), P(10, 5)}, {0, 0, 0}, false);
    list->GetPolylineBian(2)->GetCurve3d();
    EXPECT_EQ(list->RemoveVertexAt(1), 1);
    ASSERT_EQ(list->GetBianCount(), 2);
    EXPECT_TRUE(Near(StartOf(*list, 1), P(5, 0), 0.0));
    EXPECT_TRUE(list->GetPolylineBian(1)->GetCurve3d()->isOn(P(7.5, 2.5)));

    // The last edge of an open list: nothing takes its start.
    EXPECT_EQ(list->RemoveVertexAt(1), 1);
    ASSERT_EQ(list->GetBianCount(), 1);
    EXPECT_TRUE(Near(list->GetPolylineBian(0)->GetEndPointInfo()->GetPointPt3d(), P(5, 0), 0.0));

    // The last edge of a closed list: the first edge takes it.
    auto ring = Chain({P(0, 0), P(10, 0), P(10, 10), P(0, 10)}, {0, 0, 0, 0}, true);
    EXPECT_EQ(ring->RemoveVertexAt(3), 1);
    ASSERT_EQ(ring->GetBianCount(), 3);
    EXPECT_TRUE(Near(StartOf(*ring, 0), P(0, 10), 0.0));

    // The only edge of a closed list.
    auto single = Chain({P(0, 0)}, {0}, true);
    EXPECT_EQ(single->RemoveVertexAt(0), 1);
    EXPECT_EQ(single->GetBianCount(), 0);
}

TEST_F(SpecPolyline, AnOpenListOfTwoEdgesGivesThreeVertices) {
    auto list = Chain({P(0, 0), P(10, 0), P(10, 10)}, {0.25, -0.5}, false);
    const std::unique_ptr<AcDbPolyline> polyline(list->GetPolyline());
    ASSERT_EQ(polyline->numVerts(), 3u);
    EXPECT_FALSE(polyline->isClosed());
    EXPECT_FALSE(polyline->objectId().isValid());
    const AcGePoint2d expected[] = {{0, 0}, {10, 0}, {10, 10}};
    const double bulges[] = {0.25, -0.5, -0.5};  // the last vertex takes the last edge's
    for (unsigned k = 0; k < 3; ++k) {
        AcGePoint2d point;
        double bulge = 0.0;
        polyline->getPointAt(k, point);
        polyline->getBulgeAt(k, bulge);
        EXPECT_TRUE(Near(point, expected[k], 0.0)) << k;
        EXPECT_EQ(bulge, bulges[k]) << k;
    }
}

TEST_F(SpecPolyline, APolylineInATiltedPlaneComesBackInItsPlane) {
    // A ring in a tilted plane at a height, with an arc: its world points go into the list,
    // and the polyline the list gives has the same plane vertices, elevation and normal.
    AcDbPolyline source;
    const AcGeVector3d normal = AcGeVector3d(1, -2, 3).normal();
    source.setNormal(normal);
    source.setElevation(250.0);
    const AcGePoint2d points[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    const double bulges[] = {0.0, 0.3, 0.0, -0.2};
    for (unsigned k = 0; k < 4; ++k) source.addVertexAt(k, points[k], bulges[k]);
    source.setClosed(true);
    CVQ_SpecPolyline list;
    list.SetNormal(normal);
    list.SetClose(1);
    for (unsigned k = 0; k < 4; ++k) {
        AcGePoint3d start, end;
        source.getPointAt(k, start);
        source.getPointAt((k + 1) % 4, end);
        list.AddPolyLineBian(start, end, bulges[k]);
    }
    const std::unique_ptr<AcDbPolyline> polyline(list.GetPolyline());
    ASSERT_EQ(polyline->numVerts(), 4u);
    EXPECT_TRUE(polyline->isClosed());
    EXPECT_TRUE(Near(polyline->normal(), normal, 1e-12));
    EXPECT_NEAR(polyline->elevation(), 250.0, 1e-9);
    for (unsigned k = 0; k < 4; ++k) {
        AcGePoint2d point;
        double bulge = 0.0;
        polyline->getPointAt(k, point);
        polyline->getBulgeAt(k, bulge);
        EXPECT_TRUE(Near(point, points[k], 1e-9)) << k;
        EXPECT_EQ(bulge, bulges[k]) << k;
    }
}

TEST_F(SpecPolyline, EmptyListsAndAZeroNormalGiveSafePolylines) {
    for (int closed : {0, 1}) {
        CVQ_SpecPolyline empty;
        empty.SetClose(closed);
        const std::unique_ptr<AcDbPolyline> polyline(empty.GetPolyline());
        EXPECT_EQ(polyline->numVerts(), 0u);
    }
    // Without a normal the points are taken in the XY plane.
    CVQ_SpecPolyline list;
    list.AddPolyLineBian(P(1, 2, 3), P(4, 5, 3), 0.0);
    const std::unique_ptr<AcDbPolyline> polyline(list.GetPolyline());
    ASSERT_EQ(polyline->numVerts(), 2u);
    EXPECT_TRUE(Near(polyline->normal(), AcGeVector3d::kZAxis, 0.0));
    EXPECT_EQ(polyline->elevation(), 3.0);
    AcGePoint2d end;
    polyline->getPointAt(1, end);
    EXPECT_TRUE(Near(end, AcGePoint2d(4, 5), 0.0));
}

}  // namespace
