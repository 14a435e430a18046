// Selection at the prompt and by polygon, and selection sets from ids and back, driven by
// the host's input script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/entities/AcDbArc.h"
#include "host/ed/InputScript.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/Transcript.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/ArxDbgSelSet.h"
#include "support/arxbase/CadSelection.h"
#include "support/arxbase/ResBufList.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using VqFun::cad::ArxDbgSelSet;

constexpr const wchar_t* kPrompt = L"请选择对象：";
constexpr const wchar_t* kRemovePrompt = L"删除对象..";

// Gives each test three known lines and helpers that name them by index, so a test can queue its
// answers first and then compare the outcome with only({...}).
class Selection : public vqtest::HostSession {
  public:
    // Picks the middle of a line: index 2 gives (25, 20), as the lines lie 10 apart from y = 0. It
    // is public because the script lambdas in TheFourStatuses reach it through a plain Selection
    // reference, which protected access would not allow.
    void pick(int line) { vqed::QueueEntity(lines[line], AcGePoint3d(25, 10.0 * line, 0)); }

  protected:
    void SetUp() override {
        // Must come first, as the lines are appended to the session's database.
        HostSession::SetUp();
        // Three horizontal lines at y = 0, 10, 20 from x = 0 to 50.
        lines = arxtest::AppendLines(database(), 3);
    }
    static std::vector<std::wstring> Prompts() {
        return vqed::ShownTexts(vqed::ShownKind::kPrompt);
    }
    static AcDbObjectIdArray Selected(const ArxDbgSelSet& set) {
        AcDbObjectIdArray ids;
        // The null id would remain in the result, and fail the comparisons, if asArray only
        // appended.
        ids.append(AcDbObjectId::kNull);  // emptied first
        set.asArray(ids);
        return ids;
    }
    AcDbObjectIdArray only(std::initializer_list<int> indices) const {
        AcDbObjectIdArray ids;
        for (int i : indices) ids.append(lines[i]);
        return ids;
    }

    AcDbObjectIdArray lines;
};

TEST_F(Selection, PicksAndRemovalsGiveTheSelectedStatus) {
    // The whole script is queued before userSelect runs, because that call takes the answers one
    // after another until the Enter.
    pick(0);
    pick(1);
    pick(2);
    vqed::QueueText(L"R");
    pick(0);
    vqed::QueueEnter();
    {
        ArxDbgSelSet set;
        ASSERT_EQ(set.userSelect(kPrompt, kRemovePrompt, nullptr), ArxDbgSelSet::kSelected);
        EXPECT_EQ(Selected(set), only({1, 2}));
        const std::vector<std::wstring> prompts = Prompts();
        // One prompt for each of the six answers: three picks, the R, the pick to remove and the
        // Enter.
        ASSERT_EQ(prompts.size(), 6u);
        EXPECT_EQ(prompts.front(), kPrompt);
        EXPECT_EQ(prompts.back(), kRemovePrompt);
        // The host's set lives as long as the ArxDbgSelSet that made it; the count after the block
        // shows that the destructor frees it.
        EXPECT_EQ(vqed::LiveSelectionSetCount(), 1);
    }
    EXPECT_EQ(vqed::LiveSelectionSetCount(), 0);
}

TEST_F(Selection, TheFourStatuses) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture is
        // passed in.
        void (*script)(Selection&);
        ArxDbgSelSet::SelSetStatus status;
    };
    const Case cases[] = {
        {"a pick",
         [](Selection& s) {
             s.pick(1);
             vqed::QueueEnter();
         },
         ArxDbgSelSet::kSelected},
        {"Enter at once", [](Selection&) { vqed::QueueEnter(); }, ArxDbgSelSet::kNone},
        {"a right click", [](Selection&) { vqed::QueueRightClick(); }, ArxDbgSelSet::kNone},
        {"a pick of empty space",
         [](Selection&) {
             vqed::QueuePoint(AcGePoint3d(500, 500, 0));
             vqed::QueueEnter();
         },
         ArxDbgSelSet::kNone},
        {"Esc after a pick",
         [](Selection& s) {
             s.pick(0);
             vqed::QueueCancel();
         },
         ArxDbgSelSet::kCanceled},
        {"no answer left", [](Selection&) {}, ArxDbgSelSet::kCanceled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps an answer left over by one case from feeding the next.
        vqed::ClearInput();
        c.script(*this);
        ArxDbgSelSet set;
        EXPECT_EQ(set.userSelect(kPrompt, kRemovePrompt, nullptr), c.status);
        EXPECT_EQ(set.lastStatus(), c.status);
        // Esc discards what was picked before it, so that case also ends with no ids.
        EXPECT_EQ(Selected(set).length(), c.status == ArxDbgSelSet::kSelected ? 1 : 0);
    }

    // A filter the host cannot read is rejected before anything is asked.
    vqed::ClearTranscript();
    pick(0);
    const ads_point origin = {0, 0, 0};
    const vqarx::ResBufList unreadable(acutBuildList(10, origin, 0));
    ASSERT_NE(unreadable, nullptr);
    ArxDbgSelSet set;
    EXPECT_EQ(set.userSelect(kPrompt, kRemovePrompt, unreadable.get()), ArxDbgSelSet::kRejected);
    EXPECT_TRUE(Prompts().empty());
    // The queued pick is still waiting, which shows that the rejection came before any input was
    // read.
    EXPECT_EQ(vqed::PendingAnswers(), 1u);
    EXPECT_EQ(vqed::LiveSelectionSetCount(), 0);
}

TEST_F(Selection, SingleOnlyEndsWithTheFirstSelection) {
    pick(2);
    pick(0);
    ArxDbgSelSet set;
    // With single selection on, the first pick ends the call without an Enter, so the second pick
    // stays in the queue.
    set.setAllowSingleOnly(true, true);
    ASSERT_EQ(set.userSelect(kPrompt, kRemovePrompt, nullptr), ArxDbgSelSet::kSelected);
    EXPECT_EQ(Selected(set), only({2}));
    EXPECT_EQ(vqed::PendingAnswers(), 1u);

    // A window of several entities: taken when windows are allowed, rejected otherwise.
    for (bool allowWindow : {true, false}) {
        vqed::ClearInput();
        // The window spans y = -1 to 11 and so encloses the lines at y = 0 and y = 10, but not the
        // one at y = 20.
        vqed::QueueWindow(AcGePoint3d(-1, -1, 0), AcGePoint3d(51, 11, 0));
        set.setAllowSingleOnly(true, allowWindow);
        const ArxDbgSelSet::SelSetStatus status = set.userSelect(kPrompt, kRemovePrompt, nullptr);
        if (allowWindow) {
            EXPECT_EQ(status, ArxDbgSelSet::kSelected);
            EXPECT_EQ(Selected(set), only({0, 1}));
        } else {
            EXPECT_EQ(status, ArxDbgSelSet::kRejected);
            // The same object held two lines from the round before; a rejected selection drops
            // them and frees the host's set as well.
            EXPECT_EQ(Selected(set).length(), 0);
            EXPECT_EQ(vqed::LiveSelectionSetCount(), 0);
        }
    }
}

TEST_F(Selection, TheFilterDecidesWhatAPickSelects) {
    const vqarx::ResBufList arcsOnly(acutBuildList(RTDXF0, L"ARC", 0));
    pick(0);
    vqed::QueueEnter();
    ArxDbgSelSet set;
    // The pick hits a line, the filter lets only arcs through, and the Enter then ends the
    // selection with nothing in it.
    EXPECT_EQ(set.userSelect(kPrompt, kRemovePrompt, arcsOnly.get()), ArxDbgSelSet::kNone);
    const vqarx::ResBufList linesOnly(acutBuildList(RTDXF0, L"LINE", 0));
    pick(0);
    vqed::QueueEnter();
    EXPECT_EQ(set.userSelect(kPrompt, kRemovePrompt, linesOnly.get()), ArxDbgSelSet::kSelected);
}

TEST_F(Selection, CrossingPolygonTakesWhatIsInsideOrCrossing) {
    // A triangle round the middle of the first line and reaching over the second one.
    AcGePoint3dArray triangle;
    // At y = 0 the triangle reaches from x = -1.25 to 51.25, so it holds the whole first line. At
    // y = 10 it reaches from 16.25 to 33.75, so the second line only crosses it. The tip at y = 15
    // stays below the third line at y = 20.
    triangle.append(AcGePoint3d(-10, -5, 0));
    triangle.append(AcGePoint3d(60, -5, 0));
    triangle.append(AcGePoint3d(25, 15, 0));
    const AcDbObjectId inside = arxtest::AppendLine(database(), {20, 0, 0}, {30, 2, 0});
    auto* arc = new AcDbArc(AcGePoint3d(25, 100, 0), 3, 0, 3);  // far outside
    AcDbObjectId arcId;
    arxtest::AppendEntity(database(), arc, arcId);

    ArxDbgSelSet set;
    ASSERT_EQ(set.crossingPolygonSelect(triangle), ArxDbgSelSet::kSelected);
    // The comparison depends on order, so the ids are listed in the order the entities were
    // appended.
    AcDbObjectIdArray expected = only({0, 1});
    expected.append(inside);
    EXPECT_EQ(Selected(set), expected);

    const vqarx::ResBufList arcsOnly(acutBuildList(RTDXF0, L"ARC", 0));
    // The drawing does have an arc, but passing the filter is not enough: it must also touch the
    // polygon.
    EXPECT_EQ(set.crossingPolygonSelect(triangle, arcsOnly.get()), ArxDbgSelSet::kNone);
    EXPECT_EQ(Selected(set).length(), 0);
    // Hidden and erased entities take no part.
    VqFun::ent::SetEntVisible(only({0}), 0);
    VqFun::ent::Erase(only({1}));
    ASSERT_EQ(set.crossingPolygonSelect(triangle), ArxDbgSelSet::kSelected);
    EXPECT_EQ(Selected(set).length(), 1);
    AcGePoint3dArray segment;
    segment.append(AcGePoint3d(0, 0, 0));
    segment.append(AcGePoint3d(1, 1, 0));
    // Two points enclose no area and are rejected, which is a different status from a polygon that
    // finds nothing.
    EXPECT_EQ(set.crossingPolygonSelect(segment), ArxDbgSelSet::kRejected);
}

TEST_F(Selection, SelectionSetsFromIdsAndBack) {
    ads_name set;
    // The ids go in out of drawing order, so the way back also shows that the set keeps the order
    // it was given.
    ASSERT_EQ(VqFun::cad::ChangeID2SS(only({2, 0}), set), 1);
    std::int32_t length = 0;
    ASSERT_EQ(acedSSLength(set, &length), RTNORM);
    EXPECT_EQ(length, 2);
    AcDbObjectIdArray back;
    // A leftover id, which ChangeSS2ID must replace and not append to.
    back.append(lines[1]);
    EXPECT_EQ(VqFun::cad::ChangeSS2ID(set, back), RTNORM);
    EXPECT_EQ(back, only({2, 0}));
    EXPECT_EQ(acedSSFree(set), RTNORM);
    // The name now refers to a freed set; the call reports an error and still empties the array.
    EXPECT_EQ(VqFun::cad::ChangeSS2ID(set, back), RTERROR);
    EXPECT_EQ(back.length(), 0);

    // An id that names no live entity leaves no set behind.
    VqFun::ent::Erase(lines[1], true);
    // The first id is good and the second is erased, so a set begun for the first must be released
    // before the call returns 0.
    EXPECT_EQ(VqFun::cad::ChangeID2SS(only({0, 1}), set), 0);
    EXPECT_EQ(vqed::LiveSelectionSetCount(), 0);
    AcDbObjectIdArray none;
    // An empty list is no failure: it gives a real set of length 0, which the caller has to free
    // like any other.
    ASSERT_EQ(VqFun::cad::ChangeID2SS(none, set), 1);
    ASSERT_EQ(acedSSLength(set, &length), RTNORM);
    EXPECT_EQ(length, 0);
    acedSSFree(set);
}

TEST_F(Selection, SingleSelGivesTheEntityAndItsPickPoint) {
    pick(1);
    AcDbObjectId id;
    AcGePoint3d point;
    EXPECT_EQ(VqFun::cad::SingleSel(id, point, L"选择多段线："), RTNORM);
    EXPECT_EQ(id, lines[1]);
    EXPECT_EQ(point, AcGePoint3d(25, 10, 0));
    EXPECT_EQ(Prompts(), std::vector<std::wstring>{L"选择多段线："});

    vqed::QueueCancel();
    // Preset to a known id so that a write on the failing paths would show.
    AcDbObjectId untouched = lines[0];
    EXPECT_EQ(VqFun::cad::SingleSel(untouched, point, L""), RTCAN);
    EXPECT_EQ(untouched, lines[0]);
    vqed::QueuePoint(AcGePoint3d(500, 500, 0));
    // A pick that hits nothing returns RTERROR, which lets callers tell it from the RTCAN of a
    // cancel.
    EXPECT_EQ(VqFun::cad::SingleSel(untouched, point, L""), RTERROR);
}

}  // namespace
