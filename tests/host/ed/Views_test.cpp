/*
 * Sends view and viewport commands to the host and reads the outcome back through system
 * variables, viewport records and the host's own log of calls. A fixture supplies the database and
 * a session, and the tests take the current viewport to be number 2 at the start. Pixel rectangles
 * go in through a graphics view and come out as VIEWCTR and VIEWSIZE in drawing units, so many
 * expected numbers depend on the 800 × 600 screen. The command and view logs grow in call order,
 * so an extra call placed before a check shifts the indices it reads.
 */
#include "host/ed/Views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Drawing.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/Commands.h"
#include "host/ed/EditorReset.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Ucs.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

using Views = vqtest::HostSession;

// Each call adds one record, and calling it again with the same name builds a configuration of
// several viewports. A failed ASSERT here returns from this helper alone; the calling test runs
// on.
void AddConfigurationRecord(AcDbDatabase* database, const wchar_t* name, AcGePoint2d low,
                            AcGePoint2d high) {
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(database->getViewportTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbViewportTableRecord;
    record->setName(name);
    record->setLowerLeftCorner(low);
    record->setUpperRightCorner(high);
    ASSERT_EQ(table->add(record), Acad::eOk);
    // Once added, the record belongs to the database, so it is closed here and not deleted. The
    // table was opened for write and must be closed too, or later opens would find it still in
    // use.
    record->close();
    table->close();
}

// The corners of the "*Active" records, in table order.
std::vector<AcGePoint2d> ActiveCorners(AcDbDatabase* database) {
    std::vector<AcGePoint2d> corners;
    AcDbViewportTable* table = nullptr;
    // A table that can't be opened gives an empty list, which the callers' comparisons then report
    // as a mismatch.
    if (database->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return corners;
    for (const AcDbObjectId& id : table->recordIds()) {
        AcDbViewportTableRecord* record = nullptr;
        if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
        if (CString(record->name()).CompareNoCase(L"*Active") == 0) {
            // Two points go in for each record, lower left then upper right, so two active
            // viewports give four entries.
            corners.push_back(record->lowerLeftCorner());
            corners.push_back(record->upperRightCorner());
        }
        record->close();
    }
    table->close();
    return corners;
}

TEST_F(Views, RestoringAConfigurationMakesItsViewportsActiveAndOnScreen) {
    AddConfigurationRecord(database(), L"LR", {0, 0}, {0.5, 1});
    AddConfigurationRecord(database(), L"LR", {0.5, 0}, {1, 1});
    // The name is typed in lower case while the records say "LR", so the lookup has to ignore
    // case. The closing 0 ends the argument list.
    ASSERT_EQ(acedCommand(RTSTR, L"-VPORTS", RTSTR, L"R", RTSTR, L"lr", 0), RTNORM);
    EXPECT_EQ(ActiveCorners(database()),
              (std::vector<AcGePoint2d>{{0, 0}, {0.5, 1}, {0.5, 0}, {1, 1}}));

    int left = 0, bottom = 0, right = 0, top = 0;
    // The records take numbers from 2 in table order, so 3 is the right half: its left edge is 0.5
    // of the screen width.
    ASSERT_TRUE(acgsGetViewportInfo(3, left, bottom, right, top));
    EXPECT_EQ(left, vqed::kScreenWidth / 2);
    EXPECT_EQ(right, vqed::kScreenWidth);
    EXPECT_EQ(top, vqed::kScreenHeight);
    resbuf value{};
    acedGetVar(L"CVPORT", &value);
    // The first record of the restored configuration becomes current, and SCREENSIZE then gives
    // the size of that half, not of the whole screen.
    EXPECT_EQ(value.resval.rint, 2);
    acedGetVar(L"SCREENSIZE", &value);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[0], vqed::kScreenWidth / 2);

    EXPECT_EQ(acedCommand(RTSTR, L"-VPORTS", RTSTR, L"R", RTSTR, L"NOSUCH", 0), RTERROR);
    EXPECT_EQ(ActiveCorners(database()).size(), 4u);  // unchanged
}

TEST_F(Views, ZoomExtentsCentresTheViewOnTheDrawing) {
    vqedtest::AddLine(database(), {0, 0, 0}, {400, 100, 0});
    ASSERT_EQ(acedCommand(RTSTR, L"_ZOOM", RTSTR, L"_Extents", 0), RTNORM);
    resbuf value{};
    acedGetVar(L"VIEWCTR", &value);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[0], 200);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[1], 50);
    acedGetVar(L"VIEWSIZE", &value);
    // The width decides: 400 units across 800 pixels need 400 × 600 / 800 = 300 units of height,
    // more than the 100 the line itself spans.
    EXPECT_DOUBLE_EQ(value.resval.rreal, 300);  // 400 wide on an 800 × 600 screen
    EXPECT_EQ(acedCommand(RTSTR, L"_MSPACE", 0), RTNORM);
    // The log holds both commands in the order sent, with the zoom at index 0.
    ASSERT_EQ(vqed::SentCommands().size(), 2u);
    EXPECT_EQ(vqed::SentCommands()[1].name, L"_MSPACE");
}

TEST_F(Views, GraphicsViewsAndViewCallsAreKept) {
    // With false the call just looks a view up, so it gives null until a call with true has
    // created one; after that both forms return the same pointer.
    EXPECT_EQ(acgsGetGsView(2, false), nullptr);
    AcGsView* view = acgsGetGsView(2, true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(acgsGetGsView(2, false), view);
    EXPECT_EQ(acgsGetGsView(5, true), nullptr);  // no such viewport
    EXPECT_FALSE(acgsSetViewParameters(2, view, true, true, false)) << "a view spanning nothing";
    view->setViewport(AcGePoint2d(100, 100), AcGePoint2d(500, 400));
    EXPECT_TRUE(acgsSetViewParameters(2, view, true, true, false));
    EXPECT_FALSE(acgsSetViewParameters(2, nullptr, true, true, false));

    // The record lives on the stack and is not added to a table; the call reads the view from it.
    AcDbViewTableRecord named;
    named.setName(L"PLAN");
    named.setTarget(AcGePoint3d(10, 20, 0));
    named.setCenterPoint(AcGePoint2d(1, 2));
    named.setHeight(40);
    EXPECT_EQ(acedSetCurrentView(&named, nullptr), Acad::eOk);
    EXPECT_EQ(acedSetCurrentView(nullptr, nullptr), Acad::eNullObjectPointer);
    resbuf value{};
    acedGetVar(L"VIEWCTR", &value);
    // The centre is relative to the target: 10 + 1 = 11.
    EXPECT_DOUBLE_EQ(value.resval.rpoint[0], 11);
    acedGetVar(L"VIEWSIZE", &value);
    EXPECT_DOUBLE_EQ(value.resval.rreal, 40);

    EXPECT_EQ(acedSetCurrentVPort(0), Acad::eInvalidInput);
    EXPECT_EQ(acedSetCurrentVPort(4), Acad::eOk);
    const std::vector<vqed::ViewCall>& calls = vqed::ViewCalls();
    // The null view and viewport 0 leave no entry: PLAN is at index 3 and viewport 4 follows it
    // directly as the last one.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].function, L"acedSetCurrentView");
    EXPECT_EQ(calls[3].name, L"PLAN");
    EXPECT_EQ(calls[4].number, 4);
}

// The graphics view's rectangle, in pixels of the current view (VIEWCTR (0, 0), VIEWSIZE
// 100 over 600 pixels: 6 pixels a unit, the centre at (400, 300)), is what the viewport
// shows next, the whole of it: a rectangle wider than the window's aspect sets the height
// that fits its width.
TEST_F(Views, SetViewParametersShowsTheViewsRectangle) {
    struct Case {
        AcGePoint2d low, high;
        AcGePoint3d centre;
        double size;
    };
    // Third case traced: the rectangle's middle is pixel (200, 450), so the centre is (-200 / 6,
    // 150 / 6) = (-33.33, 25). It is 400 / 6 = 66.67 units wide, which needs a height of 50, the
    // same as its own 300 / 6.
    const Case cases[] = {
        {{400, 300}, {520, 360}, {10, 5, 0}, 15},  // 20 × 10 units: 20 wide fits in 15
        {{100, 0}, {700, 600}, {0, 0, 0}, 100},    // the view as it is
        {{0, 300}, {400, 600}, {-33.333333333333336, 25, 0}, 50},  // the upper-left quarter
        {{520, 360}, {400, 300}, {10, 5, 0}, 15},  // corners given the other way round
    };
    for (const Case& c : cases) {
        // Each case converts pixels through the view current at that moment, so the view left by
        // the case before has to be cleared first. The graphics view is then fetched anew.
        vqed::ResetEditor();
        AcGsView* view = acgsGetGsView(2, true);
        ASSERT_NE(view, nullptr);
        view->setViewport(c.low, c.high);
        ASSERT_TRUE(acgsSetViewParameters(2, view, true, true, false));
        resbuf value{};
        acedGetVar(L"VIEWCTR", &value);
        EXPECT_NEAR(value.resval.rpoint[0], c.centre.x, 1e-9);
        EXPECT_NEAR(value.resval.rpoint[1], c.centre.y, 1e-9);
        acedGetVar(L"VIEWSIZE", &value);
        EXPECT_NEAR(value.resval.rreal, c.size, 1e-9);
    }
}

TEST_F(Views, AViewportKeepsItsViewWhileAnotherIsCurrent) {
    vqed::SetScreenViewport(3, 400, 0, 800, 600);  // 400 × 600 pixels
    AcGsView* view = acgsGetGsView(3, true);
    ASSERT_NE(view, nullptr);
    // 20 × 10 units of the current view round (10, 5); in the narrower window 20 wide needs
    // a height of 30.
    view->setViewport(AcGePoint2d(400, 300), AcGePoint2d(520, 360));
    // The pixels are read in viewport 2's view, 6 to a unit, while the height is fitted to
    // viewport 3's own window: 20 × 600 / 400 = 30.
    ASSERT_TRUE(acgsSetViewParameters(3, view, true, true, false));
    resbuf value{};
    acedGetVar(L"VIEWSIZE", &value);
    EXPECT_DOUBLE_EQ(value.resval.rreal, 100) << "viewport 2 is still current";
    ASSERT_EQ(acedSetCurrentVPort(3), Acad::eOk);
    acedGetVar(L"VIEWCTR", &value);
    EXPECT_NEAR(value.resval.rpoint[0], 10, 1e-9);
    EXPECT_NEAR(value.resval.rpoint[1], 5, 1e-9);
    acedGetVar(L"VIEWSIZE", &value);
    EXPECT_NEAR(value.resval.rreal, 30, 1e-9);
    // Going back and forth shows that each viewport's view is stored on leaving and brought back
    // on return.
    ASSERT_EQ(acedSetCurrentVPort(2), Acad::eOk);
    acedGetVar(L"VIEWSIZE", &value);
    EXPECT_DOUBLE_EQ(value.resval.rreal, 100) << "viewport 2 shows its own view again";
    ASSERT_EQ(acedSetCurrentVPort(3), Acad::eOk);
    acedGetVar(L"VIEWSIZE", &value);
    EXPECT_NEAR(value.resval.rreal, 30, 1e-9);
}

TEST_F(Views, UcsConversionsAndAngles) {
    // The UCS has its X axis along world Y and its origin at (100, 0, 0), so the point (1, 0, 0)
    // lands on (100, 1, 0).
    ASSERT_EQ(
        database()->setUcs(AcGePoint3d(100, 0, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis),
        Acad::eOk);
    const ads_point ucs = {1, 0, 0};
    ads_point world;
    ASSERT_EQ(acdbUcs2Wcs(ucs, world, 0), RTNORM);
    EXPECT_NEAR(world[0], 100, 1e-12);
    EXPECT_NEAR(world[1], 1, 1e-12);
    ASSERT_EQ(acdbUcs2Wcs(ucs, world, 1), RTNORM);  // a vector is only turned
    EXPECT_NEAR(world[0], 0, 1e-12);
    ads_point back;
    // Here world still holds the turned vector (0, 1, 0) from the call above, so turning it back
    // must give (1, 0, 0).
    acdbWcs2Ucs(world, back, 1);
    EXPECT_NEAR(back[0], 1, 1e-12);

    const ads_point origin = {0, 0, 0};
    const ads_point below = {0, -1, 0};
    // Straight down is 3π/2, not -π/2: the angle is counted counter-clockwise from the X axis.
    EXPECT_NEAR(acutAngle(origin, below), 1.5 * 3.141592653589793, 1e-12);
}

}  // namespace
