/*
 * Tests selection of several entities: by a filter, among candidates, and by a box from two corner
 * points. Each test queues picks and an ending, then compares the return code with the ids or
 * indices delivered. The output arrays are often filled beforehand, because the functions differ
 * in whether they empty, extend or keep what was there. After each test the fixture also checks
 * that no selection set is left allocated, which covers the cancelled and failing paths too.
 */
#include "editing/UserSelection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/ed/SelectionSets.h"
#include "host/rx/adscodes.h"
#include "tests/editing_user/EditorSession.h"

namespace {

using VqFun::user::AskGetObjsCorner;
using VqFun::user::SelectEnt;
using VqFun::user::SelectObjsIn;

class UserSelection : public vqtest::EditorSession {
  protected:
    // Two lines, a circle and an arc, set well apart so that a box can take in some and miss
    // others.
    void SetUp() override {
        EditorSession::SetUp();
        line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        circle = AddCircle(AcGePoint3d(50, 50, 0), 5);
        arc = AddArc(AcGePoint3d(100, 0, 0), 5);
        other = AddLine(AcGePoint3d(0, 100, 0), AcGePoint3d(10, 100, 0));
    }
    void TearDown() override {
        // Counted before the base class takes the session down, while the selection sets can still
        // be asked about.
        EXPECT_EQ(vqed::LiveSelectionSetCount(), 0) << "a selection set was left";
        EditorSession::TearDown();
    }
    // The point is the origin for whichever entity is picked; the id alone decides what is
    // selected.
    static void Pick(AcDbObjectId id) { vqed::QueueEntity(id, AcGePoint3d()); }

    AcDbObjectId line, circle, arc, other;
};

// A filter of every line.
struct LineFilter {
    // The object owns the list, so it is released even when an ASSERT leaves the test early. The
    // final 0 ends the argument list.
    LineFilter() : list(acutBuildList(RTDXF0, L"LINE", 0)) {}
    ~LineFilter() { acutRelRb(list); }
    resbuf* list;
};

// A null filter returns 0, which is none of the RT codes, before anything is asked: the queued
// point stays pending and ids keeps its entry.
TEST_F(UserSelection, NullFilterAsksNothing) {
    AcDbObjectIdArray ids;
    ids.append(line);
    vqed::QueuePoint(AcGePoint3d());
    EXPECT_EQ(SelectEnt(nullptr, ids, L"pick", false), 0);
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(ids.length(), 1);
    EXPECT_EQ(vqed::PendingAnswers(), 1u);
}

TEST_F(UserSelection, ResultFollowsTheSelectionStatus) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        int result;
        int selected;
    };
    // A selection that the filter leaves empty counts the same as none at all, RTNONE. Esc and
    // running out of answers both give RTCAN and drop the line already picked.
    const std::vector<Case> cases = {
        {"pick then Enter",
         [this] {
             Pick(line);
             vqed::QueueEnter();
         },
         RTNORM, 1},
        {"Enter at once", [] { vqed::QueueEnter(); }, RTNONE, 0},
        {"right click at once", [] { vqed::QueueRightClick(); }, RTNONE, 0},
        {"filtered out",
         [this] {
             Pick(circle);
             vqed::QueueEnter();
         },
         RTNONE, 0},
        {"Esc",
         [this] {
             Pick(line);
             vqed::QueueCancel();
         },
         RTCAN, 0},
        {"no answer left", [this] { Pick(line); }, RTCAN, 0},
    };
    LineFilter lines;
    for (const Case& c : cases) {
        vqed::ClearInput();
        c.answer();
        AcDbObjectIdArray ids;
        ids.append(arc);  // emptied first
        EXPECT_EQ(SelectEnt(lines.list, ids, L"pick", false), c.result) << c.name;
        EXPECT_EQ(ids.length(), c.selected) << c.name;
        // The check of the length above does not stop the test, so ids[0] is read only when an
        // entry is expected.
        if (c.selected == 1) {
            EXPECT_EQ(ids[0], line) << c.name;
        }
    }
}

// Five answers give five prompts. The first three (line, other, R) are asked while adding, so the
// removal text first appears at index 3. Picking line again then takes it out, which leaves other.
// An empty message brings up the default text.
TEST_F(UserSelection, PromptsDefaultAndRemoval) {
    LineFilter lines;
    AcDbObjectIdArray ids;
    Pick(line);
    Pick(other);
    vqed::QueueText(L"R");
    Pick(line);
    vqed::QueueEnter();
    EXPECT_EQ(SelectEnt(lines.list, ids, L"", false), RTNORM);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], other);
    const std::vector<std::wstring> prompts = Prompts();
    ASSERT_EQ(prompts.size(), 5u);
    EXPECT_EQ(prompts[0], L"请选择对象：");
    EXPECT_EQ(prompts[3], L"删除对象..");

    // Without this the prompts of the first call would be compared as well.
    vqed::ClearTranscript();
    vqed::QueueEnter();
    SelectEnt(lines.list, ids, L"选择梁", false);
    EXPECT_EQ(Prompts(), std::vector<std::wstring>{L"选择梁"});
}

// The filtered circle does not count as the single pick. The call ends at other, so the pick of
// line is never read and remains as the one pending answer.
TEST_F(UserSelection, SingleOnlyEndsWithTheFirstPick) {
    LineFilter lines;
    AcDbObjectIdArray ids;
    Pick(circle);  // filtered out: the selection goes on
    Pick(other);
    Pick(line);
    EXPECT_EQ(SelectEnt(lines.list, ids, L"", true), RTNORM);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], other);
    EXPECT_EQ(vqed::PendingAnswers(), 1u);
}

TEST_F(UserSelection, UnreadableFilterIsRejected) {
    // Group 62 takes an integer, so a valid buffer can be built first and given the wrong type
    // afterwards. A real holds no string, so acutRelRb can still release it.
    resbuf* colourAsText = acutBuildList(62, 1, 0);
    ASSERT_NE(colourAsText, nullptr);
    colourAsText->restype = 40;  // a real: no selection filter item
    AcDbObjectIdArray ids;
    Pick(line);
    EXPECT_EQ(SelectEnt(colourAsText, ids, L"", false), RTERROR);
    acutRelRb(colourAsText);
}

// The failure comes after a successful pick, so the check in TearDown also proves that the
// selection set is freed when an exception cuts the call short.
TEST_F(UserSelection, ExceptionIsReportedAsError) {
    LineFilter lines;
    AcDbObjectIdArray ids;
    Pick(line);
    vqed::QueueFailure(L"broken input");
    EXPECT_EQ(SelectEnt(lines.list, ids, L"", false), RTERROR);
    EXPECT_EQ(vqed::CommandLineText(), L"\n 2/11/2007 10:32");
}

// An empty candidates array sets no limit in this overload. The circle is dropped twice over: the
// old entry because selected is emptied, the new pick because of its type. The order is that of
// the picks.
TEST_F(UserSelection, LinesAndArcsOnly) {
    AcDbObjectIdArray candidates;
    AcDbObjectIdArray selected;
    selected.append(circle);
    for (AcDbObjectId id : {line, circle, arc}) Pick(id);
    vqed::QueueEnter();
    EXPECT_EQ(SelectObjsIn(candidates, selected, false, L""), RTNORM);
    ASSERT_EQ(selected.length(), 2);
    EXPECT_EQ(selected[0], line);
    EXPECT_EQ(selected[1], arc);
    EXPECT_EQ(Prompts()[0], L"请选择对象：");
}

TEST_F(UserSelection, IndicesOfCandidatesAccumulate) {
    AcDbObjectIdArray candidates;
    for (AcDbObjectId id : {line, arc, other}) candidates.append(id);
    AcArray<int> indices;
    Pick(other);
    Pick(line);
    vqed::QueueEnter();
    EXPECT_EQ(SelectObjsIn(candidates, indices, false, L""), RTNORM);
    // A line passes the type test, so it is left out purely because it is not among the
    // candidates.
    const AcDbObjectId stranger = AddLine(AcGePoint3d(0, -50, 0), AcGePoint3d(5, -50, 0));
    Pick(stranger);
    Pick(arc);
    vqed::QueueEnter();
    EXPECT_EQ(SelectObjsIn(candidates, indices, false, L""), RTNORM);
    ASSERT_EQ(indices.length(), 3);
    EXPECT_EQ(indices[0], 2);
    EXPECT_EQ(indices[1], 0);
    EXPECT_EQ(indices[2], 1);

    vqed::QueueCancel();
    EXPECT_EQ(SelectObjsIn(candidates, indices, false, L""), RTCAN);
    EXPECT_EQ(indices.length(), 3);
}

TEST_F(UserSelection, CornerWindow) {
    LineFilter lines;
    struct Case {
        const char* name;
        std::function<void()> answer;
        int result;
        int selected;
    };
    // In the last case the box spans x from 5 to 60 and y from -1 to 101. Both lines run from x =
    // 0 to 10 and are cut at x = 5, which is enough to select them. The circle lies wholly inside
    // and is dropped by the filter. A selected value of -1 means that ids must not be touched.
    const std::vector<Case> cases = {
        {"Esc at the first point", [] { vqed::QueueCancel(); }, RTCAN, -1},
        {"Enter at the first point", [] { vqed::QueueEnter(); }, RTNONE, -1},
        {"Esc at the corner",
         [] {
             vqed::QueuePoint(AcGePoint3d(-1, -1, 0));
             vqed::QueueCancel();
         },
         RTCAN, -1},
        {"window over nothing",
         [] {
             vqed::QueuePoint(AcGePoint3d(200, 200, 0));
             vqed::QueuePoint(AcGePoint3d(300, 300, 0));
         },
         RTERROR, -1},
        {"crossing both lines, not the circle",
         [] {
             vqed::QueuePoint(AcGePoint3d(5, -1, 0));
             vqed::QueuePoint(AcGePoint3d(60, 101, 0));
         },
         RTNORM, 2},
    };
    for (const Case& c : cases) {
        vqed::ClearInput();
        vqed::ClearTranscript();
        c.answer();
        AcDbObjectIdArray ids;
        // Tells the outcomes apart: kept when nothing is selected, replaced and not added to on
        // success, where the length must be exactly 2.
        ids.append(circle);
        EXPECT_EQ(AskGetObjsCorner(*lines.list, L"第一角点", ids), c.result) << c.name;
        if (c.selected < 0) {
            ASSERT_EQ(ids.length(), 1) << c.name << ": left as it was";
            EXPECT_EQ(ids[0], circle) << c.name;
        } else {
            ASSERT_EQ(ids.length(), c.selected) << c.name;
            EXPECT_TRUE(ids.contains(line) && ids.contains(other)) << c.name;
        }
        EXPECT_EQ(Prompts()[0], L"第一角点") << c.name;
    }
}

}  // namespace
