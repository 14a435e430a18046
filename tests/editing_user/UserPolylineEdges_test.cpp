/*
 * Tests a prompt that takes a closed polyline, returns a line entity for each of its segments and
 * collects the indices of the segments picked. The first answer chooses the polyline and, by its
 * pick point, a segment; later answers add further edges until Enter. The tests compare the
 * returned edges, their highlighting and the indices, and check that the polyline is visible
 * afterwards. Whether a pick point hits a segment depends on the PICKBOX and VIEWSIZE variables,
 * which one test varies.
 */
#include "editing/UserPolylineEdges.h"

#include <gtest/gtest.h>

#include <string>

#include "host/ed/SystemVariables.h"
#include "host/rx/adscodes.h"
#include "tests/editing_user/EditorSession.h"

namespace {

using VqFun::user::AskGetObjEdges;

class UserPolylineEdges : public vqtest::EditorSession {
  protected:
    // Segments follow the points: 0 is the bottom, 1 the right side at x = 10, 2 the top at y = 10
    // and 3 the left side.
    void SetUp() override {
        EditorSession::SetUp();
        square = AddPolyline(
            {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)});
    }
    static bool Highlighted(AcDbObjectId id) { return Look(id).highlighted; }
    static bool Visible(AcDbObjectId id) { return Look(id).visible; }

    struct Seen {
        bool highlighted = false;
        bool visible = false;
    };
    // Copies both flags out and closes the entity at once, so that no open pointer outlives the
    // call. If it does not open, both flags are false.
    static Seen Look(AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) {
            ADD_FAILURE() << "entity does not open";
            return {};
        }
        const Seen seen{entity->isHighlighted(), entity->visibility() == AcDb::kVisible};
        entity->close();
        return seen;
    }

    AcDbObjectId square;
};

// The segment of the first pick comes last in indices: the pick on 1 and the further pick on 2
// give {2, 1}. The third point hits segment 1 again and adds nothing.
TEST_F(UserPolylineEdges, PickedEdgeAndFurtherEdges) {
    vqed::QueueEntity(square, AcGePoint3d(10, 5, 0));  // on segment 1
    vqed::QueuePoint(AcGePoint3d(5, 10, 0));           // an edge entity over segment 2
    vqed::QueuePoint(AcGePoint3d(10, 4, 0));           // segment 1 again
    vqed::QueueEnter();
    AcDbObjectId polyId;
    AcDbObjectIdArray edges;
    AcArray<int> indices;
    EXPECT_EQ(AskGetObjEdges(polyId, edges, indices, false, L"选择多段线"), RTNORM);
    EXPECT_EQ(polyId, square);
    ASSERT_EQ(edges.length(), 4);
    // Edge 2 starts at the square's third point, so the edges keep the order of the polyline's
    // segments.
    EXPECT_TRUE(LineStart(edges[2]).isEqualTo(AcGePoint3d(10, 10, 0)));
    ASSERT_EQ(indices.length(), 2) << "the picked segment is not repeated";
    EXPECT_EQ(indices[0], 2);
    EXPECT_EQ(indices[1], 1);
    // The highlight belongs to the segment of the first pick; edge 2, though added to indices, is
    // not highlighted.
    for (int i = 0; i < edges.length(); ++i) EXPECT_EQ(Highlighted(edges[i]), i == 1) << i;
    EXPECT_TRUE(Visible(square)) << "the polyline is shown again";
    EXPECT_EQ(Prompts().front(), L"选择多段线");
}

// A person's pick lands near the edge, not on it: the edge nearest the pick point counts
// when the point lies within the pick box (PICKBOX pixels at the view's scale; by default
// 3 pixels of 100 units over 600, half a unit).
TEST_F(UserPolylineEdges, APickBesideAnEdgeWithinThePickBoxFindsIt) {
    struct Case {
        AcGePoint3d pick;
        short pickBox;
        double viewSize;
        int edge;
    };
    // The reach is pickBox * viewSize / 600. The corner pick is 0.2 from the right side and 0.1
    // from the top, both within 0.5, so the nearer one, segment 2, wins. With a pick box of 4 the
    // reach is about 0.67, which covers the 0.6 that 3 pixels miss. An edge of -1 means that no
    // segment is found.
    const Case cases[] = {
        {{10.01, 5, 0}, 3, 100, 1},  // just off segment 1
        {{10.49, 5, 0}, 3, 100, 1},  // inside the half unit
        {{5, -0.3, 0}, 3, 100, 0},   // below segment 0
        {{9.8, 9.9, 0}, 3, 100, 2},  // in the corner, nearer the top edge
        {{10.6, 5, 0}, 3, 100, -1},  // beyond the half unit
        {{10.6, 5, 0}, 4, 100, 1},   // a larger pick box: 2/3 of a unit
        {{11.5, 5, 0}, 3, 600, 1},   // zoomed out: 3 units
        {{11.5, 5, 0}, 3, 60, -1},   // zoomed in: 0.3 units
        {{5, 5, 0}, 3, 100, -1},     // the middle of the square
    };
    for (const Case& c : cases) {
        resbuf value{};
        value.restype = RTSHORT;
        value.resval.rint = c.pickBox;
        ASSERT_EQ(acedSetVar(L"PICKBOX", &value), RTNORM);
        // The same buffer is reused with a new type. VIEWSIZE is read-only to acedSetVar, so it is
        // set through the host's own function.
        value.restype = RTREAL;
        value.resval.rreal = c.viewSize;
        ASSERT_TRUE(vqed::SetSystemVariable(L"VIEWSIZE", value));
        vqed::ClearInput();
        vqed::QueueEntity(square, c.pick);
        vqed::QueueEnter();
        AcDbObjectId polyId;
        AcDbObjectIdArray edges;
        AcArray<int> indices;
        // Enter straight after the polyline pick means no further edge was added, hence RTNONE,
        // yet the edges and the index of the first pick are still delivered.
        EXPECT_EQ(AskGetObjEdges(polyId, edges, indices, true, L""), RTNONE);
        ASSERT_EQ(edges.length(), 4);
        ASSERT_EQ(indices.length(), 1);
        const std::string where =
            "pick (" + std::to_string(c.pick.x) + ", " + std::to_string(c.pick.y) + "), PICKBOX " +
            std::to_string(c.pickBox) + ", VIEWSIZE " + std::to_string(c.viewSize);
        EXPECT_EQ(indices[0], c.edge) << where;
        // For an edge of -1 no i matches, so the loop then demands that nothing is highlighted.
        for (int i = 0; i < edges.length(); ++i)
            EXPECT_EQ(Highlighted(edges[i]), i == c.edge) << where << ", edge " << i;
    }
}

TEST_F(UserPolylineEdges, PickOnNoSegment) {
    vqed::QueueEntity(square, AcGePoint3d(5, 5, 0));
    vqed::QueueEnter();
    AcDbObjectId polyId;
    AcDbObjectIdArray edges;
    AcArray<int> indices;
    // A value put in beforehand shows that the call appends to indices and does not empty it. The
    // centre is 5 units from each side, so the entry added is negative.
    indices.append(7);
    EXPECT_EQ(AskGetObjEdges(polyId, edges, indices, true, L""), RTNONE);
    ASSERT_EQ(edges.length(), 4);
    for (int i = 0; i < edges.length(); ++i) EXPECT_FALSE(Highlighted(edges[i])) << i;
    ASSERT_EQ(indices.length(), 2);
    EXPECT_EQ(indices[0], 7);
    EXPECT_LT(indices[1], 0);
}

// When no polyline is obtained, no edges are made and the square stays visible. A pick of nothing
// ends the call with RTERROR instead of asking again.
TEST_F(UserPolylineEdges, PolylinePickThatEndsOtherwise) {
    struct Case {
        const char* name;
        void (*answer)();
        int result;
    };
    const Case cases[] = {
        {"Esc", [] { vqed::QueueCancel(); }, RTCAN},
        {"pick of nothing", [] { vqed::QueuePoint(AcGePoint3d(500, 500, 0)); }, RTERROR},
        {"exception", [] { vqed::QueueFailure(L"broken input"); }, RTERROR},
    };
    for (const Case& c : cases) {
        vqed::ClearInput();
        vqed::ClearTranscript();
        c.answer();
        AcDbObjectId polyId;
        AcDbObjectIdArray edges;
        AcArray<int> indices;
        EXPECT_EQ(AskGetObjEdges(polyId, edges, indices, false, L""), c.result) << c.name;
        EXPECT_TRUE(edges.isEmpty()) << c.name;
        EXPECT_TRUE(indices.isEmpty()) << c.name;
        EXPECT_TRUE(Visible(square)) << c.name;
    }
    // The transcript is cleared before each case, so this sees the text of the last one; the
    // exception case has to stay at the end of the table.
    EXPECT_EQ(vqed::CommandLineText(), L"\n 2/11/2007 10:32");
}

}  // namespace
