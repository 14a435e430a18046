/*
 * Checks how Draw splits a path into segments: straight ones become lines in the drawing, and
 * those with a bulge go to the virtual step DrawArcSeg, which a recording subclass replaces here.
 * Draw returns the number of segments drawn and appends one id for each to the caller's array. A
 * segment that the arc step or the drawing refuses adds neither to the count nor to the ids, and
 * the rest of the path is still drawn.
 */
#include "support/arxbase/DrawZx.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/db/core/DbTestHooks.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

// Records the arc steps; arcs with a positive bulge are "drawn" with a made-up id.
class RecordingDrawer : public CDrawZx {
  public:
    struct Arc {
        AcGePoint3d start;
        AcGePoint3d end;
        double bulge;
    };
    std::vector<Arc> arcs;
    AcDbObjectId arcId;

  private:
    VQE::EDrawRet_T DrawArcSeg(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                               AcDbObjectId& id) override {
        // Recorded before the refusal below, so that arcs also lists the segments that were
        // offered but not drawn.
        arcs.push_back({start, end, bulge});
        if (bulge < 0) return VQE::kDrawNothing;
        id = arcId;
        return VQE::kDrawDone;
    }
};

class SegmentDrawer : public vqtest::HostSession {
  protected:
    static AcGePoint3dArray Points(std::initializer_list<AcGePoint3d> list) {
        AcGePoint3dArray points;
        for (const AcGePoint3d& p : list) points.append(p);
        return points;
    }
    static AcGeDoubleArray Bulges(std::initializer_list<double> list) {
        AcGeDoubleArray bulges;
        for (double b : list) bulges.append(b);
        return bulges;
    }
    static void ExpectLine(AcDbObjectId id, const AcGePoint3d& start, const AcGePoint3d& end) {
        AcDbLine* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(line->startPoint(), start);
        EXPECT_EQ(line->endPoint(), end);
        line->close();
    }
};

TEST_F(SegmentDrawer, StraightSegmentsBecomeLinesAndArcsGoToTheArcStep) {
    RecordingDrawer drawer;
    // The id of a real line stands for the drawn arc; the test only needs to find this id again in
    // the list.
    drawer.arcId = arxtest::AppendLine(database());
    const AcGePoint3dArray points = Points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    AcDbObjectIdArray ids;
    ids.append(AcDbObjectId::kNull);  // appended to, not emptied
    // Closed: four segments; the third bulge is refused by the arc step; the fourth has no
    // bulge given and is straight.
    EXPECT_EQ(drawer.Draw(points, Bulges({0, 0.5, -0.25}), true, ids), 3);
    // The null id from before plus three drawn segments; the refused one leaves no gap, so the
    // closing line follows the arc directly.
    ASSERT_EQ(ids.length(), 4);
    ExpectLine(ids[1], points[0], points[1]);
    EXPECT_EQ(ids[2], drawer.arcId);
    // The closing segment runs from the last point back to the first.
    ExpectLine(ids[3], points[3], points[0]);
    ASSERT_EQ(drawer.arcs.size(), 2u);
    EXPECT_EQ(drawer.arcs[0].start, points[1]);
    EXPECT_EQ(drawer.arcs[0].end, points[2]);
    EXPECT_EQ(drawer.arcs[0].bulge, 0.5);
    EXPECT_EQ(drawer.arcs[1].bulge, -0.25);
}

TEST_F(SegmentDrawer, OpenPathsAndTheBaseArcStep) {
    CDrawZx drawer;
    AcDbObjectIdArray ids;
    // Three points of an open path make two segments. The first has bulge 1 and goes to the base
    // class's arc step, which draws nothing, so only the second counts.
    EXPECT_EQ(drawer.Draw(Points({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}), Bulges({1, 0}), false, ids),
              1);
    ASSERT_EQ(ids.length(), 1);
    ExpectLine(ids[0], AcGePoint3d(5, 0, 0), AcGePoint3d(5, 5, 0));
    // A single point makes no segment, even when the path is closed.
    EXPECT_EQ(drawer.Draw(Points({{0, 0, 0}}), Bulges({}), true, ids), 0);
    EXPECT_EQ(drawer.Draw(Points({}), Bulges({}), false, ids), 0);
}

TEST_F(SegmentDrawer, ALineTheDrawingRefusesIsNotCounted) {
    vqdb::testhooks::RefuseAppends(database());
    CDrawZx drawer;
    AcDbObjectIdArray ids;
    EXPECT_EQ(drawer.Draw(Points({{0, 0, 0}, {5, 0, 0}}), Bulges({0}), false, ids), 0);
    EXPECT_EQ(ids.length(), 0);
    // Lets the database accept entities again, undoing the refusal set at the start of the test.
    vqdb::testhooks::RefuseAppends(database(), Acad::eOk);
}

}  // namespace
