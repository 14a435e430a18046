/*
 * Checks that CVertexManager keeps its list of vertices in step with the CVqDbVertex markers it
 * places in model space. Tests change the list through the manager, then look at the drawing
 * itself through the helpers of the fixture, so both sides are compared. Markers last as long as
 * the manager unless SetReserve(1) was called, so checks on the drawing depend on whether the
 * manager is still alive. The last tests also call CreateVqDbVertex directly, without a manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/CVertexManager.h"
#include "display/CVqDbVertex.h"
#include "display/CreateVqDbVertex.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

class VertexManager : public vqtest::HostSession {
  protected:
    // The marker behind an id, or nothing when it does not open for read.
    struct Seen {
        bool opened = false;
        AcGePoint3d centre;
        double radius = 0.0;
        bool visible = false;
        CString layer;
    };

    static Seen Look(AcDbObjectId id) {
        Seen seen;
        CVqDbVertex* marker = nullptr;
        // The typed open is also the filter for MarkersInDrawing: an id counts as a marker only
        // when it opens as a CVqDbVertex, so erased markers drop out.
        if (acdbOpenObject(marker, id, AcDb::kForRead) != Acad::eOk) return seen;
        seen = {true, marker->GetCent(), marker->GetRadius(),
                marker->visibility() == AcDb::kVisible, marker->layer()};
        marker->close();
        return seen;
    }

    // The ids of every marker in model space, in drawing order.
    std::vector<AcDbObjectId> MarkersInDrawing() {
        std::vector<AcDbObjectId> ids;
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, database()->modelSpaceId(), AcDb::kForRead) != Acad::eOk) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // vector, so the failure is added by hand.
            ADD_FAILURE() << "model space does not open";
            return ids;
        }
        for (AcDbObjectId id : space->entityIds()) {
            if (Look(id).opened) ids.push_back(id);
        }
        space->close();
        return ids;
    }

    void AddLayer(const wchar_t* name) {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(database()->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbLayerTableRecord();
        record->setName(name);
        // Once added, the record belongs to the layer table, so it is closed below and not
        // deleted.
        ASSERT_EQ(layers->add(record), Acad::eOk);
        record->close();
        layers->close();
    }
};

TEST_F(VertexManager, PlacesMarkersAndAnswersTheirCentres) {
    CVertexManager manager;
    manager.SetReserve(1);
    EXPECT_NE(manager.AddVertex(AcGePoint3d(1.0, 2.0, 3.0), 50.0), 0);
    EXPECT_NE(manager.AddVertex(AcGePoint3d(4.0, 5.0, 0.0), 60.0), 0);
    EXPECT_EQ(manager.GetNum(), 2);
    EXPECT_TRUE(manager.GetVertex(0).isEqualTo(AcGePoint3d(1.0, 2.0, 3.0)));
    EXPECT_TRUE(manager.GetVertexLast().isEqualTo(AcGePoint3d(4.0, 5.0, 0.0)));
    // -1 and 2 lie just outside the valid range 0 to 1. Both answer the origin instead of failing.
    for (int outside : {-1, 2}) {
        EXPECT_TRUE(manager.GetVertex(outside).isEqualTo(AcGePoint3d::kOrigin)) << outside;
    }
    const std::vector<AcDbObjectId> markers = MarkersInDrawing();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_DOUBLE_EQ(Look(markers[1]).radius, 60.0);
    EXPECT_EQ(Look(markers[0]).layer, CString(L"0")) << "no marker layer in this drawing";
}

TEST_F(VertexManager, PutsMarkersOnTheMarkerLayerWhenTheDrawingHasIt) {
    AddLayer(L"tempLayerName");
    CVertexManager manager;
    manager.AddVertex(AcGePoint3d(1.0, 1.0, 0.0), 10.0);
    const std::vector<AcDbObjectId> markers = MarkersInDrawing();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(Look(markers[0]).layer, CString(L"tempLayerName"));
}

TEST_F(VertexManager, AnEmptyManagerAnswersTheOrigin) {
    CVertexManager manager;
    EXPECT_EQ(manager.GetNum(), 0);
    EXPECT_TRUE(manager.GetVertexLast().isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_EQ(manager.RemoveVertex(0), RTERROR);
    // These two calls have no result to compare. The test passes when they return without touching
    // a marker that is not there.
    manager.MoveVertex(0, AcGePoint3d(1.0, 1.0, 1.0));
    manager.HideVertex(0);
}

TEST_F(VertexManager, MovesHidesAndShowsItsMarkers) {
    CVertexManager manager;
    manager.AddVertex(AcGePoint3d(1.0, 1.0, 0.0), 10.0);
    // at() throws when no marker was placed, where operator[] would read past the end.
    const AcDbObjectId id = MarkersInDrawing().at(0);

    manager.MoveVertex(0, AcGePoint3d(7.0, 8.0, 9.0));
    EXPECT_TRUE(Look(id).centre.isEqualTo(AcGePoint3d(7.0, 8.0, 9.0)));
    manager.HideVertex(0);
    EXPECT_FALSE(Look(id).visible);
    manager.ShowVertex(0);
    EXPECT_TRUE(Look(id).visible);
    // Index 1 is one past the only marker, so the call must be ignored and marker 0 must stay
    // where it is.
    manager.MoveVertex(1, AcGePoint3d(0.0, 0.0, 0.0));
    EXPECT_TRUE(Look(id).centre.isEqualTo(AcGePoint3d(7.0, 8.0, 9.0)));
}

TEST_F(VertexManager, RemovingAMarkerErasesItButKeepsItsPlaceInTheList) {
    CVertexManager manager;
    manager.AddVertex(AcGePoint3d(1.0, 1.0, 0.0), 10.0);
    manager.AddVertex(AcGePoint3d(2.0, 2.0, 0.0), 10.0);

    EXPECT_EQ(manager.RemoveVertex(2), RTERROR);
    EXPECT_EQ(MarkersInDrawing().size(), 2u);

    EXPECT_EQ(manager.RemoveVertex(0), RTNORM);
    // The slot stays after the erase, so indexes held by a caller remain valid: the second marker
    // is still number 1, and slot 0 now answers the origin.
    EXPECT_EQ(manager.GetNum(), 2);
    EXPECT_TRUE(manager.GetVertex(0).isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(manager.GetVertex(1).isEqualTo(AcGePoint3d(2.0, 2.0, 0.0)));
    EXPECT_EQ(MarkersInDrawing().size(), 1u);
}

TEST_F(VertexManager, ErasesItsMarkersWhenItGoesUnlessToldToKeepThem) {
    {
        CVertexManager kept;
        kept.AddVertex(AcGePoint3d(1.0, 1.0, 0.0), 10.0);
        // The flag is read when the manager is destroyed, so setting it after the marker was added
        // is early enough.
        kept.SetReserve(1);
    }
    {
        CVertexManager dropped;
        dropped.AddVertex(AcGePoint3d(2.0, 2.0, 0.0), 10.0);
        dropped.AddVertex(AcGePoint3d(3.0, 3.0, 0.0), 10.0);
        // One slot is already erased when the destructor runs. It must get past that slot and
        // still erase the marker at (3, 3).
        dropped.RemoveVertex(0);
    }
    const std::vector<AcDbObjectId> left = MarkersInDrawing();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(Look(left[0]).centre.isEqualTo(AcGePoint3d(1.0, 1.0, 0.0)));
}

TEST_F(VertexManager, ARefusedAppendDeletesTheMarker) {
    // Without a working database there is no current drawing to append to.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CVertexManager manager;
    EXPECT_EQ(manager.AddVertex(AcGePoint3d(1.0, 1.0, 0.0), 10.0), 0);
    AcDbObjectId id;
    EXPECT_EQ(VqFun::ent::CreateVqDbVertex(AcGePoint3d(1.0, 1.0, 0.0), id), 0);
    // The checks above are EXPECT and not ASSERT, so a failure there cannot leave the test before
    // the working database is put back.
    acdbHostApplicationServices()->setWorkingDatabase(database());
    EXPECT_EQ(manager.GetNum(), 0);
    EXPECT_TRUE(MarkersInDrawing().empty());
}

TEST_F(VertexManager, PlacingOneMarkerGivesItRadius400) {
    AcDbObjectId id;
    ASSERT_NE(VqFun::ent::CreateVqDbVertex(AcGePoint3d(5.0, 6.0, 7.0), id), 0);
    // An object still open for write cannot be opened for read, so this look succeeds only if
    // CreateVqDbVertex closed the marker.
    const Seen seen = Look(id);
    ASSERT_TRUE(seen.opened) << "the marker was closed after placing";
    EXPECT_TRUE(seen.centre.isEqualTo(AcGePoint3d(5.0, 6.0, 7.0)));
    EXPECT_DOUBLE_EQ(seen.radius, 400.0);
}

}  // namespace
