/*
 * Exercises the polyline functions that work on drawing entities, using a small database rebuilt
 * for each test. The fixture stores one closed polyline in model space and keeps its id; the tests
 * break it into entities, list its edges, find segments and turn it into edge lists and regions. A
 * derived fixture repeats the geometry with the normal pointing down, to check that results come
 * out in drawing coordinates. Objects are opened by id and closed again before a later call needs
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PolyCases.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/GeArea.h"
#include "support/cadbase/VqPoly.h"

namespace {

using cadbase_test::SamePoint;

// A polyline with a line, an arc, a segment whose ends meet and a closing line, in a drawing.
class PolylineInDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        // Once appended, the entity belongs to the database, so it is closed below and not
        // deleted.
        auto* pl = new AcDbPolyline;
        const struct {
            double x, y, bulge;
        } vertices[] = {{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {10, 10, 0}, {0, 10, 0}};
        // Edge 0 is a line, edge 1 a half circle through (15, 5), edge 2 has no length because
        // vertices 2 and 3 coincide, edge 3 runs along the top and edge 4 closes the ring. The
        // tests refer to these numbers.
        for (unsigned int i = 0; i < 5; ++i)
            pl->addVertexAt(i, AcGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge);
        pl->setClosed(true);
        // A virtual call that reaches the derived fixture's version, since SetUp runs after
        // construction is complete.
        pl->setNormal(normal());
        pl->setColorIndex(3);
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(acdbOpenObject(model, m_db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(model->appendAcDbEntity(m_polyId, pl), Acad::eOk);
        // Both objects must be closed here; left open for writing, they could not be opened by the
        // tests.
        pl->close();
        model->close();
    }

    virtual AcGeVector3d normal() const { return AcGeVector3d::kZAxis; }

    // The start and end point of a line or arc entity, and whether it is an arc.
    struct Ends {
        AcGePoint3d start, end;
        bool arc = false;
        int color = 0;
    };
    static Ends EndsOf(AcDbObjectId id) {
        AcDbCurve* curve = nullptr;
        Ends ends;
        // A failed open is recorded, and the default ends are returned so that the calling test
        // can go on.
        EXPECT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
        if (!curve) return ends;
        curve->getStartPoint(ends.start);
        curve->getEndPoint(ends.end);
        ends.arc = curve->isKindOf(AcDbArc::desc());
        ends.color = curve->colorIndex();
        // Closing releases the entity for the calls that open it later.
        curve->close();
        return ends;
    }

    // The segment's ends in the drawing: its start and end unless it runs against the
    // entity's counter-clockwise sense.
    static bool SameEnds(const Ends& ends, const AcGePoint3d& a, const AcGePoint3d& b) {
        // An arc entity runs counter-clockwise, so a segment with a negative bulge has its ends
        // swapped there. Either order is therefore accepted.
        return (SamePoint(ends.start, a) && SamePoint(ends.end, b)) ||
               (SamePoint(ends.start, b) && SamePoint(ends.end, a));
    }

    AcDbDatabase m_db;
    AcDbObjectId m_polyId;
};

TEST_F(PolylineInDrawing, BreaksIntoLinesAndArcs) {
    AcDbObjectIdArray ids;
    // The placeholder stays at index 0, so the new entities start at index 1. Four of the five
    // segments yield one, which makes a length of 5.
    ids.append(AcDbObjectId());  // appended to
    ASSERT_EQ(VqPoly::BreakPlToLineAndArc(m_polyId, ids, false), 1);
    ASSERT_EQ(ids.length(), 5);  // the segment whose ends meet gives none
    const Ends first = EndsOf(ids[1]);
    const Ends arc = EndsOf(ids[2]);
    EXPECT_FALSE(first.arc);
    EXPECT_TRUE(SamePoint(first.start, AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(SamePoint(first.end, AcGePoint3d(10, 0, 0)));
    // The pieces take over the colour that the fixture gave the polyline.
    EXPECT_EQ(first.color, 3);
    ASSERT_TRUE(arc.arc);
    EXPECT_TRUE(SameEnds(arc, AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)));
    // Index 4 is the closing edge: after the placeholder come edges 0, 1, 3 and 4, as edge 2 is
    // left out.
    EXPECT_TRUE(SameEnds(EndsOf(ids[4]), AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)));

    AcDbPolyline* pl = nullptr;
    EXPECT_EQ(acdbOpenObject(pl, m_polyId, AcDb::kForRead), Acad::eOk);  // still there
    // The polyline must be closed again before the next call, which has to erase it.
    if (pl) pl->close();
    AcDbObjectIdArray more;
    // The flag true erases the source after breaking it; the pass above left it in place.
    ASSERT_EQ(VqPoly::BreakPlToLineAndArc(m_polyId, more, true), 1);
    EXPECT_EQ(more.length(), 4);
    EXPECT_NE(acdbOpenObject(pl, m_polyId, AcDb::kForRead), Acad::eOk);  // erased
    EXPECT_EQ(VqPoly::BreakPlToLineAndArc(ids[1], more, false), 0);      // a line is no polyline
}

TEST_F(PolylineInDrawing, ExploresOneEdgePerSegmentAndFindsSegments) {
    AcDbObjectIdArray edges;
    edges.append(AcDbObjectId());  // replaced
    ASSERT_EQ(VqPoly::ExplorePoly(m_polyId, edges), 1);
    // Unlike the breaking function, this one gives an entity for the segment without length too,
    // so array index and edge number agree.
    ASSERT_EQ(edges.length(), 5);
    const Ends empty = EndsOf(edges[2]);
    EXPECT_TRUE(SamePoint(empty.start, empty.end));  // the segment whose ends meet
    EXPECT_TRUE(SameEnds(EndsOf(edges[3]), AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)));

    AcGePoint3d closest;
    // With an id the result is the number of the edge the point lies on, or -1 when it lies on
    // none. The arc has its centre at (10, 5) and radius 5, so it passes through (15, 5).
    EXPECT_EQ(VqPoly::GetPtIndex(m_polyId, AcGePoint3d(4, 0, 0), closest), 0);
    EXPECT_EQ(VqPoly::GetPtIndex(m_polyId, AcGePoint3d(15, 5, 0), closest), 1);  // on the arc
    EXPECT_EQ(VqPoly::GetPtIndex(m_polyId, AcGePoint3d(5, 10, 0), closest), 3);
    EXPECT_EQ(VqPoly::GetPtIndex(m_polyId, AcGePoint3d(10, 0, 0), closest), 0);  // first of two
    EXPECT_EQ(VqPoly::GetPtIndex(m_polyId, AcGePoint3d(5, 11, 0), closest), -1);
    // The closest point is delivered even when the index is -1: (5, 11) lies 1 above the top edge.
    EXPECT_TRUE(SamePoint(closest, AcGePoint3d(5, 10, 0)));
    // An entity that is no polyline gives -1 here, while a null id makes ExplorePoly return 0.
    EXPECT_EQ(VqPoly::GetPtIndex(edges[0], AcGePoint3d(5, 10, 0), closest), -1);
    EXPECT_EQ(VqPoly::ExplorePoly(AcDbObjectId(), edges), 0);
}

TEST_F(PolylineInDrawing, EdgeListsAndRegions) {
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, m_polyId, AcDb::kForRead), Acad::eOk);
    CArray<CGeBorder> borders;
    ASSERT_EQ(AreaOpr::GetBorderFrom(*pl, borders), 1);
    CGeArea region;
    ASSERT_EQ(region.ResignFrom(*pl), 1);
    // The edge list and the region hold their own data, so the polyline can be closed before they
    // are examined.
    pl->close();

    ASSERT_EQ(borders.GetSize(), 5);  // edges whose ends meet included
    EXPECT_TRUE(borders[2].IsNull());
    EXPECT_EQ(borders[1].GetBulge(), 1.0);
    EXPECT_TRUE(SamePoint(borders[4].GetPointEnd(), AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(region.GetBorderCount(), 5);
    // A single edge without length makes the region illegal; with it removed, the same ring
    // passes.
    EXPECT_EQ(region.CheckLegal(1.0), 0);  // the null edge
    borders.RemoveAt(2);
    region.Set(borders);
    EXPECT_EQ(region.CheckLegal(1.0), 1);

    AcDbPolyline written;
    ASSERT_EQ(region.GetPoly(written), 1);
    EXPECT_TRUE(written.isClosed());
    // Four edges that form a ring need four vertices, as the last edge ends where the first
    // begins.
    EXPECT_EQ(written.numVerts(), 4u);
    AcDbPolyline chain;
    ASSERT_EQ(AreaOpr::GetPolyFromBorder(borders, chain), 1);
    EXPECT_TRUE(chain.isClosed());
    // The null edge is already gone, so index 3 is now the edge from (0, 10) back to (0, 0).
    borders.RemoveAt(3);  // no longer returns to its start
    ASSERT_EQ(AreaOpr::GetPolyFromBorder(borders, chain), 1);
    EXPECT_FALSE(chain.isClosed());
    // Three edges in an open chain need four vertices; the extra one is the end of the last edge.
    ASSERT_EQ(chain.numVerts(), 4u);
    AcGePoint2d last;
    chain.getPointAt(3, last);
    EXPECT_TRUE(SamePoint(last, AcGePoint2d(0, 10)));
    EXPECT_EQ(AreaOpr::GetPolyFromBorder(CArray<CGeBorder>(), chain), 0);

    AcDbPolyline open;
    open.addVertexAt(0, AcGePoint2d(0, 0));
    open.addVertexAt(1, AcGePoint2d(5, 0));
    // A copy takes the refused call, so the original remains for comparison. An open polyline must
    // leave the region's edges unchanged.
    CGeArea untouched = region;
    EXPECT_EQ(untouched.ResignFrom(open), 0);
    EXPECT_EQ(untouched.GetBorderCount(), region.GetBorderCount());
    ASSERT_EQ(AreaOpr::GetBorderFrom(open, borders), 1);
    // The list is replaced, not extended: it held three edges before and now holds the one between
    // two open vertices.
    EXPECT_EQ(borders.GetSize(), 1);
}

// The same polyline in a plane whose normal points down: seen from above it runs the other
// way round and is mirrored, so its edges in the drawing have the bulges turned.
class PolylineUpsideDown : public PolylineInDrawing {
  protected:
    AcGeVector3d normal() const override { return AcGeVector3d(0, 0, -1); }
};

TEST_F(PolylineUpsideDown, EdgesAndEntitiesAreInDrawingCoordinates) {
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, m_polyId, AcDb::kForRead), Acad::eOk);
    AcGePoint3d second;
    // The three-dimensional overload gives the vertex in drawing coordinates, which supplies the
    // expected end of edge 0 without a fixed number.
    pl->getPointAt(1, second);
    CArray<CGeBorder> borders;
    ASSERT_EQ(AreaOpr::GetBorderFrom(*pl, borders), 1);
    AcGeVector3d ringNormal;
    ASSERT_EQ(VqPoly::GetPolyDirc(*pl, ringNormal), 1);
    pl->close();
    EXPECT_TRUE(SamePoint(borders[0].GetPointEnd(), second));
    // The stored bulge is 1, and the plane seen from its back turns the sign.
    EXPECT_EQ(borders[1].GetBulge(), -1.0);
    // Removes the edge without length before the region is built. The arc stays at index 1, as it
    // comes earlier in the list.
    borders.RemoveAt(2);
    CGeArea region;
    region.Set(borders);
    // Two routes to the ring's direction, one from the edge list and one from the polyline, must
    // agree.
    EXPECT_EQ(region.GetPlaneVct().z, ringNormal.z);

    AcDbObjectIdArray edges;
    ASSERT_EQ(VqPoly::ExplorePoly(m_polyId, edges), 1);
    const Ends arc = EndsOf(edges[1]);
    ASSERT_TRUE(arc.arc);
    EXPECT_TRUE(SameEnds(arc, borders[1].GetPointBegin(), borders[1].GetPointEnd()));
    AcGePoint3d closest;
    EXPECT_EQ(VqPoly::GetPtIndex(m_polyId, borders[1].GetPointLCent(), closest), 1);
}

}  // namespace
