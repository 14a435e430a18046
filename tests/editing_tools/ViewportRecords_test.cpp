// Single viewport records, the paper-space viewport and the current viewport.
#include "editing/ViewportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/CurrentViewport.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Transcript.h"
#include "host/ed/Views.h"
#include "tests/editing_tools/ViewportTables.h"
#include "tests/support/HostSession.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using viewtest::RecordsNamed;

// The leading newline is part of the expected text. The tests compare the whole command line with
// this string, so a second message or any extra output also fails.
const wchar_t kAddError[] = L"\nERROR: could not add viewport to current space";

// Fills a point value for a system variable. The type is a parameter because SCREENSIZE is set
// below as a two-dimensional RTPOINT, while VIEWCTR uses the default RT3DPOINT.
resbuf Point(double x, double y, double z = 0.0, short type = RT3DPOINT) {
    resbuf value{};
    value.restype = type;
    value.resval.rpoint[0] = x;
    value.resval.rpoint[1] = y;
    value.resval.rpoint[2] = z;
    return value;
}

resbuf Real(double x) {
    resbuf value{};
    value.restype = RTREAL;
    value.resval.rreal = x;
    return value;
}

// Keeps the order and the repeats of the call log, so comparing the result with a list checks
// which functions were called, how often and in what sequence.
std::vector<std::wstring> ViewCallNames() {
    std::vector<std::wstring> names;
    for (const vqed::ViewCall& call : vqed::ViewCalls()) names.push_back(call.function);
    return names;
}

using ViewportRecords = vqtest::HostSession;

TEST_F(ViewportRecords, AddViewportFilesTheRecordAndClosesIt) {
    // The record is handed over still open, straight from new. AddViewport takes charge of it on
    // success and on failure, so no test closes or deletes it afterwards.
    auto* record = new AcDbViewportTableRecord;
    record->setName(L"Single");
    record->setCenterPoint(AcGePoint2d(3, 4));
    record->setWidth(30);
    record->setHeight(40);
    AcDbObjectId id;
    EXPECT_EQ(ViewportFun::AddViewport(record, database(), id), Acad::eOk);
    ASSERT_FALSE(id.isNull());
    // Opening for write fails while an object is still open elsewhere, so this succeeds only if
    // AddViewport closed the record.
    AcDbObject* reopened = nullptr;
    ASSERT_EQ(acdbOpenObject(reopened, id, AcDb::kForWrite), Acad::eOk) << "closed after filing";
    reopened->close();
    AcGePoint2d center;
    double width = 0.0, height = 0.0;
    // The information functions answer 1 for success and 0 for failure, unlike AddViewport, which
    // passes on an Acad::ErrorStatus.
    EXPECT_EQ(ViewportFun::GetViewportInfo(id, center, width, height), 1);
    EXPECT_TRUE(center.isEqualTo(AcGePoint2d(3, 4)));
    EXPECT_EQ(width, 30.0);
    EXPECT_EQ(height, 40.0);
    EXPECT_TRUE(vqed::CommandLineText().empty());
}

TEST_F(ViewportRecords, AddViewportReportsAFailureAndEndsTheRecord) {
    struct Case {
        const char* name;
        AcDbDatabase* db;
        const wchar_t* recordName;
        bool refuseTable;
        Acad::ErrorStatus status;
    };
    // Each case stops at a later stage: no database to ask, a table that will not open, then an
    // open table that rejects the name because of its vertical bar. The message is the same for
    // all three, and only the status tells them apart.
    for (const Case& c :
         {Case{"no database", nullptr, L"Single", false, Acad::eNoDatabase},
          Case{"table refused", database(), L"Single", true, Acad::eWasOpenForWrite},
          Case{"bad name", database(), L"a|b", false, Acad::eInvalidSymbolTableName}}) {
        vqed::ClearTranscript();
        if (c.refuseTable) vqdb::testhooks::RefuseOpen(database()->viewportTableId());
        auto* record = new AcDbViewportTableRecord;  // deleted by AddViewport: no leak
        record->setName(c.recordName);
        AcDbObjectId id;
        EXPECT_EQ(ViewportFun::AddViewport(record, c.db, id), c.status) << c.name;
        // Lifted in each round, because the next case needs the table to open and RecordsNamed
        // reads the same table after the loop.
        vqdb::testhooks::AllowOpen(database()->viewportTableId());
        EXPECT_TRUE(id.isNull()) << c.name;
        EXPECT_EQ(vqed::CommandLineText(), kAddError) << c.name;
    }
    EXPECT_EQ(RecordsNamed(database(), L"Single").size(), 0u);
}

TEST_F(ViewportRecords, CreateViewportAddsTest222ToTheWorkingDatabase) {
    // CreateViewport takes no database argument. The record turning up in database() shows that it
    // went to the working database.
    AcDbObjectId id;
    EXPECT_EQ(ViewportFun::CreateViewport(id), 1);
    const std::vector<viewtest::Record> records = RecordsNamed(database(), L"test222");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, id);
    EXPECT_EQ(viewtest::Corners(records), (std::vector<AcGePoint2d>{{400, 400}, {800, 800}}));

    // With no working database the call answers 0 and leaves the id null, so a caller has to look
    // at the result before using the id.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbObjectId none;
    EXPECT_EQ(ViewportFun::CreateViewport(none), 0);
    EXPECT_TRUE(none.isNull());
}

TEST_F(ViewportRecords, GetViewportInfoWantsAViewportRecord) {
    // The outputs start with recognisable values. Neither a line's id nor a null id may change
    // them, so a caller's earlier centre and size survive a failed call.
    AcGePoint2d center(1, 1);
    double width = 7.0, height = 8.0;
    const AcDbObjectId line = arxtest::AppendLine(database());
    EXPECT_EQ(ViewportFun::GetViewportInfo(line, center, width, height), 0);
    EXPECT_EQ(ViewportFun::GetViewportInfo(AcDbObjectId(), center, width, height), 0);
    EXPECT_TRUE(center.isEqualTo(AcGePoint2d(1, 1)));
    EXPECT_EQ(width, 7.0);
    EXPECT_EQ(height, 8.0);
}

TEST_F(ViewportRecords, MakeViewportAppendsALayoutViewportSwitchedOnAndZooms) {
    // A fresh session already has viewport 2 current, as the CurrentViewport tests show. Starting
    // from 5 means that the 2 read at the end must come from makeViewport.
    vqed::MakeScreenViewportCurrent(5);
    ViewportFun::makeViewport();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, database()->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The ids are copied out so that the block can be closed before the entity itself is opened.
    const std::vector<AcDbObjectId> entities = space->entityIds();
    space->close();
    ASSERT_EQ(entities.size(), 1u);
    AcDbViewport* viewport = nullptr;
    ASSERT_EQ(acdbOpenObject(viewport, entities[0], AcDb::kForRead), Acad::eOk);
    // Centre (400, 400) with width and height 800 covers the square from (0, 0) to (800, 800).
    EXPECT_TRUE(viewport->centerPoint().isEqualTo(AcGePoint3d(400, 400, 0)));
    EXPECT_EQ(viewport->width(), 800.0);
    EXPECT_EQ(viewport->height(), 800.0);
    EXPECT_TRUE(viewport->isOn());
    EXPECT_EQ(viewport->number(), 2);
    EXPECT_EQ(viewport->layerId(), database()->clayer()) << "the database defaults";
    viewport->close();

    // Order matters here: model space is entered first, and then the zoom to the extents is sent
    // with its option as a single item.
    const std::vector<vqed::SentCommand>& sent = vqed::SentCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, L"_MSPACE");
    EXPECT_EQ(sent[1].name, L"_ZOOM");
    ASSERT_EQ(sent[1].items.size(), 1u);
    EXPECT_EQ(sent[1].items[0].text, L"_Extents");
    // back() on an empty vector is undefined, so the test has to stop here if no view call was
    // logged.
    ASSERT_FALSE(vqed::ViewCalls().empty());
    EXPECT_EQ(vqed::ViewCalls().back().function, L"acedSetCurrentVPort");
    EXPECT_EQ(vqed::ViewCalls().back().number, 2);
    int number = 0;
    EXPECT_EQ(ViewportFun::GetCurrentViewportNumber(database(), number), 1);
    EXPECT_EQ(number, 2);
}

TEST_F(ViewportRecords, MakeViewportWithAnAppendRefusedLeavesNothingBehind) {
    vqdb::testhooks::RefuseAppends(database());
    ViewportFun::makeViewport();  // the viewport is deleted: no leak
    // Passing eOk lifts the refusal again, so it does not outlast the call being tested.
    vqdb::testhooks::RefuseAppends(database(), Acad::eOk);
    EXPECT_EQ(ViewCallNames(), std::vector<std::wstring>{})
        << "no viewport number 0 to make current";
    // Both commands are still sent after the failed append; only the step that makes the new
    // viewport current is left out.
    EXPECT_EQ(vqed::SentCommands().size(), 2u);
}

using CurrentViewport = vqtest::HostSession;

TEST_F(CurrentViewport, NumberAndWindowOfTheCurrentViewport) {
    int number = -1;
    // A null database is accepted here, in contrast to GetCurrentViewId, which answers 0 for one.
    EXPECT_EQ(ViewportFun::GetCurrentViewportNumber(nullptr, number), 1);
    EXPECT_EQ(number, 2);
    int left = -1, right = -1, top = -1, bottom = -1;
    EXPECT_EQ(ViewportFun::GetCurrentViewportSize(left, right, top, bottom), 1);
    // The arguments run left, right, top, bottom. Top holds the screen height and bottom is 0, so
    // y grows upwards.
    EXPECT_EQ((std::vector<int>{left, right, top, bottom}),
              (std::vector<int>{0, vqed::kScreenWidth, vqed::kScreenHeight, 0}));
    int width = 0, height = 0;
    EXPECT_EQ(ViewportFun::GetCurrentViewportSize(width, height), 1);
    // The two-argument form gives one less than the distance between the edges, not the plain
    // difference.
    EXPECT_EQ(width, vqed::kScreenWidth - 1);
    EXPECT_EQ(height, vqed::kScreenHeight - 1);

    // The edges are 100 to 400 and 50 to 250, so the sizes are 400 - 100 - 1 = 299 and 250 - 50 -
    // 1 = 199.
    vqed::SetScreenViewport(3, 100, 50, 400, 250);
    vqed::MakeScreenViewportCurrent(3);
    EXPECT_EQ(ViewportFun::GetCurrentViewportSize(width, height), 1);
    EXPECT_EQ(width, 299);
    EXPECT_EQ(height, 199);

    // Viewport 3 is still the current one when it is removed, so its window cannot be found. The
    // call answers 0 and both 42s stay.
    vqed::RemoveScreenViewport(3);
    width = height = 42;
    EXPECT_EQ(ViewportFun::GetCurrentViewportSize(width, height), 0);
    EXPECT_EQ(width, 42);
    EXPECT_EQ(height, 42);
}

TEST_F(CurrentViewport, ViewCentreAndSizeComeFromTheViewVariables) {
    ASSERT_TRUE(vqed::SetSystemVariable(L"VIEWCTR", Point(10, 20, 5)));
    ASSERT_TRUE(vqed::SetSystemVariable(L"VIEWSIZE", Real(50)));
    ASSERT_TRUE(vqed::SetSystemVariable(L"SCREENSIZE", Point(800, 400, 0, RTPOINT)));
    AcGePoint2d center;
    double width = 0.0, height = 0.0;
    // VIEWSIZE is the height of the view, and the width follows from the screen's aspect: 50 × 800
    // / 400 = 100. The z of VIEWCTR is dropped.
    ViewportFun::GetCurViewportInfo(center, width, height);
    EXPECT_TRUE(center.isEqualTo(AcGePoint2d(10, 20)));
    EXPECT_DOUBLE_EQ(height, 50.0);
    EXPECT_DOUBLE_EQ(width, 100.0);
}

TEST_F(CurrentViewport, SetCurrentViewportSizeGivesTheViewItsDisplayCorners) {
    // VIEWCTR (0, 0), VIEWSIZE 100 over 600 pixels: 6 pixels per unit from (400, 300).
    EXPECT_EQ(ViewportFun::SetCurrentViewportSize(2, AcGePoint3d(10, 5, 0), 20, 10), 1);
    // The false argument asks for an existing view without creating one, so a non-null answer
    // means SetCurrentViewportSize made it.
    AcGsView* view = acgsGetGsView(2, false);
    ASSERT_NE(view, nullptr) << "made when it was missing";
    AcGePoint2d lowerLeft, upperRight;
    view->getViewport(lowerLeft, upperRight);
    // A 20 by 10 view about (10, 5) runs from (0, 0) to (20, 10). At 6 pixels per unit that gives
    // 400 + 20 × 6 = 520 and 300 + 10 × 6 = 360 for the upper corner.
    EXPECT_TRUE(lowerLeft.isEqualTo(AcGePoint2d(400, 300)));
    EXPECT_TRUE(upperRight.isEqualTo(AcGePoint2d(520, 360)));
    EXPECT_GE(view->updateCount(), 1);
    EXPECT_EQ(ViewCallNames(), std::vector<std::wstring>{L"acgsSetViewParameters"});
    EXPECT_EQ(vqed::ViewCalls().back().number, 2);

    // There is no viewport 7, so the call fails before setting any view parameters and the log
    // stays at one entry.
    EXPECT_EQ(ViewportFun::SetCurrentViewportSize(7, AcGePoint3d(0, 0, 0), 20, 10), 0);
    EXPECT_EQ(vqed::ViewCalls().size(), 1u);
}

// What the module reads back after setting the view is the new view: the whole of the
// asked width and height, in the 800 × 600 viewport's aspect.
TEST_F(CurrentViewport, TheViewReadBackIsTheViewSet) {
    struct Case {
        AcGePoint3d centre;
        double width, height;
        double shownWidth, shownHeight;
    };
    // The window is 4:3, so the side that does not fit is widened: 20 wide needs a height of 20 ×
    // 600 / 800 = 15, and 60 high needs a width of 60 × 800 / 600 = 80. The cases run in order
    // with no reset, each starting from the view the one before it left.
    const Case cases[] = {
        {{10, 5, 0}, 20, 10, 20, 15},     // wider than the window: the width fits
        {{-40, 300, 0}, 40, 60, 80, 60},  // taller: the height fits
        {{1000, 2000, 0}, 400, 300, 400, 300},
        {{0, 0, 0}, 8000, 6000, 8000, 6000},  // a view larger than the one before
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ViewportFun::SetCurrentViewportSize(2, c.centre, c.width, c.height), 1);
        AcGePoint2d centre;
        double width = 0.0, height = 0.0;
        ViewportFun::GetCurViewportInfo(centre, width, height);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-9) << c.width << " x " << c.height;
        EXPECT_NEAR(centre.y, c.centre.y, 1e-9) << c.width << " x " << c.height;
        EXPECT_NEAR(width, c.shownWidth, 1e-9) << c.width << " x " << c.height;
        EXPECT_NEAR(height, c.shownHeight, 1e-9) << c.width << " x " << c.height;

        // The same view must also be found in the table record, not only in the system variables,
        // because callers read it by either route.
        AcDbObjectId active;
        ASSERT_EQ(ViewportFun::GetCurrentViewId(database(), active), 1);
        ASSERT_EQ(ViewportFun::GetViewportInfo(active, centre, width, height), 1);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-9) << "the active record";
        EXPECT_NEAR(centre.y, c.centre.y, 1e-9) << "the active record";
        EXPECT_NEAR(width, c.shownWidth, 1e-9) << "the active record";
        EXPECT_NEAR(height, c.shownHeight, 1e-9) << "the active record";
    }
    // A view of no size is refused and the view stays.
    EXPECT_EQ(ViewportFun::SetCurrentViewportSize(2, AcGePoint3d(5, 5, 0), 0, 0), 0);
    // These values are still those of the last case in the table, centre (0, 0) and height 6000.
    AcGePoint2d centre;
    double width = 0.0, height = 0.0;
    ViewportFun::GetCurViewportInfo(centre, width, height);
    EXPECT_TRUE(centre.isEqualTo(AcGePoint2d(0, 0)));
    EXPECT_DOUBLE_EQ(height, 6000);
}

TEST_F(CurrentViewport, TheActiveRecordIsTheCurrentTiledView) {
    const std::vector<viewtest::Record> active = RecordsNamed(database(), L"*Active");
    ASSERT_EQ(active.size(), 1u);
    AcDbObjectId id;
    EXPECT_EQ(ViewportFun::GetCurrentViewId(database(), id), 1);
    EXPECT_EQ(id, active[0].id);
    EXPECT_EQ(ViewportFun::GetCurrentViewId(nullptr, id), 0);

    // Starts as a different kind, so that reading kViewTiled proves the call wrote it.
    ViewportFun::ViewType type = ViewportFun::kViewLayout;
    EXPECT_EQ(ViewportFun::GetCurrentViewId(database(), type), active[0].id);
    EXPECT_EQ(type, ViewportFun::kViewTiled);
    // The log covers all three GetCurrentViewId calls so far, yet the table records were brought
    // up to date just once.
    EXPECT_EQ(ViewCallNames(), std::vector<std::wstring>{L"acedVports2VportTableRecords"});

    type = ViewportFun::kViewLayout;
    EXPECT_TRUE(ViewportFun::GetCurrentViewId(nullptr, type).isNull());
    EXPECT_EQ(type, ViewportFun::kViewNone);
}

TEST_F(CurrentViewport, WithTileModeOffTheCurrentLayoutViewportDecides) {
    ASSERT_EQ(database()->setTilemode(false), Acad::eOk);
    ViewportFun::ViewType type = ViewportFun::kViewLayout;
    // With tile mode off the *Active record no longer counts, and the answer is null until a
    // layout viewport is current.
    EXPECT_TRUE(ViewportFun::GetCurrentViewId(database(), type).isNull());
    EXPECT_EQ(type, ViewportFun::kViewNone) << "no current layout viewport";

    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(acdbOpenObject(paper, database()->paperSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* viewport = new AcDbViewport;
    AcDbObjectId id;
    ASSERT_EQ(paper->appendAcDbEntity(id, viewport), Acad::eOk);
    paper->close();
    viewport->setOn();
    viewport->close();
    vqed::SetCurrentLayoutViewport(database(), id);
    EXPECT_EQ(ViewportFun::GetCurrentViewId(database(), type), id);
    EXPECT_EQ(type, ViewportFun::kViewLayout);

    // The id comes back even when it belongs to a line, and only the type says that it is no
    // viewport. A caller must check the type, not just whether the id is null.
    const AcDbObjectId line = arxtest::AppendLine(database());
    vqed::SetCurrentLayoutViewport(database(), line);
    EXPECT_EQ(ViewportFun::GetCurrentViewId(database(), type), line);
    EXPECT_EQ(type, ViewportFun::kViewNone) << "not a viewport";
}

}  // namespace
