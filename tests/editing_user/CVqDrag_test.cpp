/*
 * Runs the move, rotate and mirror drags against scripted input and checks what each leaves
 * behind. A test queues cursor positions and a final answer first, because the drag consumes them
 * while it runs, and then calls CVqDrag. Afterwards it reads the return code, the entities, the
 * command line and the logs of preview matrices and drawn lines. Those logs and the input queue
 * are shared by all drags in a test, so tests that run several drags clear them in between where
 * old entries would count. The last test looks at the state a drag stores in the document's
 * record.
 */
#include "editing/CVqDrag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/DocData.h"
#include "host/ed/Drag.h"
#include "host/ed/GrDraw.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/SystemVariables.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/CadScreen.h"
#include "support/arxbase/VqFunEnt.h"
#include "support/cadbase/VqGeFun.h"
#include "tests/editing_user/EditorSession.h"

namespace {

constexpr double kPi = 3.141592653589793;

class Drag : public vqtest::EditorSession {
  protected:
    // Runs after each test, including those that cancel or fail the drag, so a selection set
    // leaked on any path is caught. The count is taken before the base class takes the session
    // down.
    void TearDown() override {
        EXPECT_EQ(vqed::LiveSelectionSetCount(), 0) << "the drag left its selection set";
        EditorSession::TearDown();
    }
    static AcGePoint3d LastPoint() {
        resbuf value{};
        EXPECT_EQ(acedGetVar(L"LASTPOINT", &value), RTNORM);
        return AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
    }
    // Looks only at the latest drag and needs at least one to have run, since back() on an empty
    // list is undefined. There is one matrix for each queued cursor position; the final answer
    // adds none.
    static std::vector<AcGeMatrix3d> PreviewMatrices() {
        std::vector<AcGeMatrix3d> matrices;
        for (const vqed::DragStep& step : vqed::Drags().back().steps) {
            EXPECT_EQ(step.callbackResult, RTNORM);
            matrices.push_back(step.matrix);
        }
        return matrices;
    }
    // The rubber bands drawn, as (from, to) pairs; each must use the complement colour.
    static std::vector<std::pair<AcGePoint3d, AcGePoint3d>> Bands() {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> bands;
        for (const vqed::GrDrawCall& call : vqed::GrDrawCalls()) {
            EXPECT_EQ(call.colour, -1);
            EXPECT_EQ(call.highlight, 0);
            bands.emplace_back(call.from, call.to);
        }
        return bands;
    }
    // Drawing a line a second time in the complement colour removes it, so a band that is properly
    // cleaned up appears twice in the expected list. The size check returns early, which keeps the
    // loop from reading past the end of the expected pairs.
    static void ExpectBands(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& expected) {
        const auto bands = Bands();
        ASSERT_EQ(bands.size(), expected.size());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            EXPECT_TRUE(bands[i].first.isEqualTo(expected[i].first)) << i;
            EXPECT_TRUE(bands[i].second.isEqualTo(expected[i].second)) << i;
        }
        EXPECT_TRUE(vqed::ScreenVectors().empty()) << "a rubber band is left on screen";
    }
    // Duplicates are kept, which the first move test relies on.
    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> list) {
        AcDbObjectIdArray ids;
        for (AcDbObjectId id : list) ids.append(id);
        return ids;
    }
    // Erasing leaves the id non-null, so the drag gets an id that looks usable but whose entity
    // can no longer be selected.
    AcDbObjectId ErasedLine() {
        const AcDbObjectId id = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        VqFun::ent::Erase(id, true);
        return id;
    }
};

// Moving.

TEST_F(Drag, MoveFollowsTheCursorAndMovesEachEntityOnce) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    const AcDbObjectId b = AddLine(AcGePoint3d(0, 5, 0), AcGePoint3d(5, 5, 0));
    const AcGePoint3d base(1, 2, 0);
    vqed::QueueCursor(AcGePoint3d(5, 5, 0));
    vqed::QueueCursor(AcGePoint3d(11, 2, 0));
    vqed::QueuePoint(AcGePoint3d(11, 2, 0));
    AcGePoint3d target;
    // Line a is listed twice. The move is (11, 2) - (1, 2) = (10, 0), so a must start at x = 10
    // afterwards; moving it once per entry would give 20.
    EXPECT_EQ(CVqDrag::DbObjDragGen(Ids({a, b, a}), base, 1, target), RTNORM);
    EXPECT_TRUE(target.isEqualTo(AcGePoint3d(11, 2, 0)));
    EXPECT_TRUE(LineStart(a).isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(LineEnd(b).isEqualTo(AcGePoint3d(15, 5, 0)));
    EXPECT_EQ(vqed::Drags().back().prompt, L"\n 请选择目标点:");
    const std::vector<AcGeMatrix3d> previews = PreviewMatrices();
    ASSERT_EQ(previews.size(), 2u);
    // A preview is measured from the base point, not from the previous cursor: (5, 5) - (1, 2) =
    // (4, 3).
    EXPECT_TRUE(previews[0].isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(4, 3, 0))));
    EXPECT_TRUE(previews[1].isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))));
}

TEST_F(Drag, MoveAnswers) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        // With 0 the drag still returns the chosen point but leaves the entities where they are.
        int move;
        int result;
        AcGePoint3d target;  // (-1, -1, -1): left as it was
        AcGePoint3d start;   // of the line afterwards
    };
    const AcGePoint3d untouched(-1, -1, -1);
    // Esc and running out of input give RTCAN, Enter gives RTNONE and an exception gives RTFAIL.
    // In all of these the target keeps its old value, so a caller may use it only after RTNORM.
    const std::vector<Case> cases = {
        {"point", [] { vqed::QueuePoint(AcGePoint3d(3, 4, 1)); }, 1, RTNORM, AcGePoint3d(3, 4, 1),
         AcGePoint3d(3, 4, 1)},
        {"point without moving", [] { vqed::QueuePoint(AcGePoint3d(3, 4, 0)); }, 0, RTNORM,
         AcGePoint3d(3, 4, 0), AcGePoint3d(0, 0, 0)},
        {"Esc", [] { vqed::QueueCancel(); }, 1, RTCAN, untouched, AcGePoint3d(0, 0, 0)},
        {"Enter", [] { vqed::QueueEnter(); }, 1, RTNONE, untouched, AcGePoint3d(0, 0, 0)},
        {"no answer left", [] { vqed::QueueCursor(AcGePoint3d(1, 1, 0)); }, 1, RTCAN, untouched,
         AcGePoint3d(0, 0, 0)},
        {"exception", [] { vqed::QueueFailure(L"broken input"); }, 1, RTFAIL, untouched,
         AcGePoint3d(0, 0, 0)},
    };
    for (const Case& c : cases) {
        vqed::ClearInput();
        vqed::ClearTranscript();
        // A new line for each case, because the successful ones move it and would shift the start
        // point of the next.
        const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
        c.answer();
        AcGePoint3d target = untouched;
        EXPECT_EQ(CVqDrag::DbObjDragGen(Ids({line}), AcGePoint3d::kOrigin, c.move, target),
                  c.result)
            << c.name;
        EXPECT_TRUE(target.isEqualTo(c.target)) << c.name;
        EXPECT_TRUE(LineStart(line).isEqualTo(c.start)) << c.name;
        // Only the exception prints a message. Cancelling or pressing Enter is an ordinary way out
        // and stays silent.
        EXPECT_EQ(vqed::CommandLineText(), c.result == RTFAIL ? L"\n DbObjDragGen出错!" : L"")
            << c.name;
        // Checked per case as well as in TearDown, so that a leak is reported with the name of the
        // answer that caused it.
        EXPECT_EQ(vqed::LiveSelectionSetCount(), 0) << c.name;
    }
}

TEST_F(Drag, ShortFormsMoveFromTheirBase) {
    const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    vqed::QueuePoint(AcGePoint3d(3, 0, 0));
    // Without a base argument the move is measured from the origin, so the picked point (3, 0, 0)
    // is itself the displacement.
    EXPECT_EQ(CVqDrag::DbObjDragGen(Ids({line})), RTNORM);
    EXPECT_TRUE(LineStart(line).isEqualTo(AcGePoint3d(3, 0, 0)));
    vqed::QueueCancel();
    EXPECT_EQ(CVqDrag::DbObjDragGen(Ids({line}), AcGePoint3d(7, 7, 0)), RTCAN);
    // LASTPOINT is set even though the drag was cancelled, so it is written before the answer is
    // known.
    EXPECT_TRUE(LastPoint().isEqualTo(AcGePoint3d(7, 7, 0))) << "LASTPOINT is the base";
    vqed::QueuePoint(AcGePoint3d(8, 7, 0));
    EXPECT_EQ(CVqDrag::DbObjDragGen(Ids({line}), AcGePoint3d(7, 7, 0)), RTNORM);
    // The cancelled drag changed nothing, so the start goes from 3 by (8, 7) - (7, 7) = (1, 0) to
    // 4.
    EXPECT_TRUE(LineStart(line).isEqualTo(AcGePoint3d(4, 0, 0)));
}

TEST_F(Drag, EntityOpenElsewhereIsReportedAndSkipped) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    const AcDbObjectId b = AddLine(AcGePoint3d(0, 5, 0), AcGePoint3d(5, 5, 0));
    AcDbLine* held = nullptr;
    // An entity open for reading cannot be opened for writing, so the move cannot reach b.
    ASSERT_EQ(acdbOpenObject(held, b, AcDb::kForRead), Acad::eOk);
    vqed::QueuePoint(AcGePoint3d(2, 0, 0));
    AcGePoint3d target;
    // The blocked line comes first, so a is moved only if the loop carries on after the failure.
    // The result is still RTNORM, and the printed message is the one sign that an entity was left
    // out.
    EXPECT_EQ(CVqDrag::DbObjDragGen(Ids({b, a}), AcGePoint3d::kOrigin, 1, target), RTNORM);
    held->close();
    const std::wstring printed = vqed::CommandLineText();
    // rfind with position 0 tests for a prefix. The size check then asks for some reason after it,
    // without fixing its wording.
    EXPECT_EQ(printed.rfind(L"\nFailed to open entity because:", 0), 0u) << "printed: ";
    EXPECT_GT(printed.size(), std::wstring(L"\nFailed to open entity because:").size());
    EXPECT_TRUE(LineStart(a).isEqualTo(AcGePoint3d(2, 0, 0)));
    EXPECT_TRUE(LineStart(b).isEqualTo(AcGePoint3d(0, 5, 0)));
}

TEST_F(Drag, SetOfAnErasedEntityDoesNotRun) {
    const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    // One erased id is enough to stop the whole drag: the good line stays put although a point is
    // waiting in the queue. Move and mirror answer RTERROR, rotate answers RTFAIL.
    const AcDbObjectIdArray ids = Ids({line, ErasedLine()});
    vqed::QueuePoint(AcGePoint3d(3, 0, 0));
    AcGePoint3d target(-1, -1, -1);
    EXPECT_EQ(CVqDrag::DbObjDragGen(ids, AcGePoint3d::kOrigin, 1, target), RTERROR);
    EXPECT_TRUE(target.isEqualTo(AcGePoint3d(-1, -1, -1)));
    double base[3] = {0, 0, 0};
    EXPECT_EQ(CVqDrag::DbObjDragGen_Rotate(ids, base), RTFAIL);
    AcGePoint3d second(-1, -1, -1);
    EXPECT_EQ(CVqDrag::DbObjDragGen_Mirror(ids, AcGePoint3d::kOrigin, second), RTERROR);
    EXPECT_TRUE(second.isEqualTo(AcGePoint3d(-1, -1, -1)));
    EXPECT_TRUE(LineStart(line).isEqualTo(AcGePoint3d(0, 0, 0)));
}

// Rotating.

TEST_F(Drag, RotateAnswers) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        int result;
        AcGePoint3d end;  // of the line (10,0)-(20,0), rotated about (10,0)
    };
    // The line is 10 long and starts at the base, so a quarter turn puts its end at (10, 10). A
    // point gives the direction from the base: (10, 5) lies straight above it, which is 90
    // degrees. Text that is no number counts as an angle of 0 and still succeeds. Enter gives
    // RTFAIL here, where a move gives RTNONE.
    const std::vector<Case> cases = {
        {"typed degrees", [] { vqed::QueueText(L"90"); }, RTNORM, AcGePoint3d(10, 10, 0)},
        {"typed negative degrees", [] { vqed::QueueText(L"-90"); }, RTNORM,
         AcGePoint3d(10, -10, 0)},
        {"point above the base", [] { vqed::QueuePoint(AcGePoint3d(10, 5, 0)); }, RTNORM,
         AcGePoint3d(10, 10, 0)},
        {"point behind the base", [] { vqed::QueuePoint(AcGePoint3d(0, 0, 0)); }, RTNORM,
         AcGePoint3d(0, 0, 0)},
        {"text that is no number", [] { vqed::QueueText(L"abc"); }, RTNORM, AcGePoint3d(20, 0, 0)},
        {"Esc", [] { vqed::QueueCancel(); }, RTFAIL, AcGePoint3d(20, 0, 0)},
        {"Enter", [] { vqed::QueueEnter(); }, RTFAIL, AcGePoint3d(20, 0, 0)},
        {"no answer left", [] {}, RTFAIL, AcGePoint3d(20, 0, 0)},
        {"exception", [] { vqed::QueueFailure(L"broken input"); }, RTFAIL, AcGePoint3d(20, 0, 0)},
    };
    for (const Case& c : cases) {
        vqed::ClearInput();
        vqed::ClearTranscript();
        const AcDbObjectId line = AddLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0));
        c.answer();
        double base[3] = {10, 0, 0};
        EXPECT_EQ(CVqDrag::DbObjDragGen_Rotate(Ids({line}), base), c.result) << c.name;
        EXPECT_TRUE(LineStart(line).isEqualTo(AcGePoint3d(10, 0, 0))) << c.name;
        EXPECT_TRUE(LineEnd(line).isEqualTo(c.end))
            << c.name << ": " << LineEnd(line).x << ", " << LineEnd(line).y;
        // Esc and Enter also return RTFAIL, so the result cannot show which case should print the
        // message. The check depends on the case's name and must change with it.
        const bool failed = std::string(c.name) == "exception";
        EXPECT_EQ(vqed::CommandLineText(), failed ? L"\n DbObjDragGen_Rotate出错!" : L"") << c.name;
    }
}

TEST_F(Drag, RotatePreviewAndRubberBand) {
    const AcDbObjectId line = AddLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0));
    const AcGePoint3d base(10, 0, 0);
    const AcGePoint3d c1(10, 5, 0);
    const AcGePoint3d c2(0, 0, 0);
    // With the cursor on the base there is no angle to measure. The preview must then be the
    // identity, and the band of zero length is still drawn and removed like the others.
    const AcGePoint3d c3(10, 0, 0);  // on the base: no direction
    for (const AcGePoint3d& c : {c1, c2, c3}) vqed::QueueCursor(c);
    vqed::QueueCancel();
    double basePoint[3] = {10, 0, 0};
    EXPECT_EQ(CVqDrag::DbObjDragGen_Rotate(Ids({line}), basePoint), RTFAIL);
    EXPECT_EQ(vqed::Drags().back().prompt, L"请输入旋转角度:");
    const std::vector<AcGeMatrix3d> previews = PreviewMatrices();
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_TRUE(previews[0].isEqualTo(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, base)));
    EXPECT_TRUE(previews[1].isEqualTo(AcGeMatrix3d::rotation(kPi, AcGeVector3d::kZAxis, base)));
    EXPECT_TRUE(previews[2].isEqualTo(AcGeMatrix3d::kIdentity));
    ExpectBands({{base, c1}, {base, c1}, {base, c2}, {base, c2}, {base, c3}, {base, c3}});
    // The previews had turned the line by up to 180 degrees, but Esc leaves the entity itself
    // unturned.
    EXPECT_TRUE(LineEnd(line).isEqualTo(AcGePoint3d(20, 0, 0)));
}

TEST_F(Drag, RotateWithoutCursorDrawsNoBand) {
    const AcDbObjectId line = AddLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0));
    double base[3] = {10, 0, 0};
    // The first drag sees a cursor position and so leaves a last point behind. The second has
    // none, and must not take that old point for a band of its own.
    vqed::QueueCursor(AcGePoint3d(10, 5, 0));
    vqed::QueueText(L"30");
    EXPECT_EQ(CVqDrag::DbObjDragGen_Rotate(Ids({line}), base), RTNORM);
    // Empties the log so that the check below sees only what the second drag draws.
    vqed::ClearGrDraw();
    vqed::QueueText(L"30");
    EXPECT_EQ(CVqDrag::DbObjDragGen_Rotate(Ids({line}), base), RTNORM);
    EXPECT_TRUE(vqed::GrDrawCalls().empty()) << "the previous drag's band was drawn again";
    // The two typed angles add up to 60 degrees, so the end lies at 10 + 10 × 0.5 = 15 in x and
    // about 8.66 in y.
    EXPECT_NEAR(LineEnd(line).x, 10 + 10 * std::cos(kPi / 3), 1e-9);
    EXPECT_NEAR(LineEnd(line).y, 10 * std::sin(kPi / 3), 1e-9);
}

// Mirroring.

TEST_F(Drag, MirrorAnswers) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        int result;
        AcGePoint3d second;
    };
    const AcGePoint3d untouched(-1, -1, -1);
    // Typed text is split at the commas into x, y and z. A missing z or a piece that is no number
    // becomes 0, and a fourth number is ignored. Enter counts as a cancel here, unlike in a move.
    const std::vector<Case> cases = {
        {"point", [] { vqed::QueuePoint(AcGePoint3d(5, 5, 0)); }, RTNORM, AcGePoint3d(5, 5, 0)},
        {"three numbers", [] { vqed::QueueText(L"3,4,5"); }, RTNORM, AcGePoint3d(3, 4, 5)},
        {"two numbers", [] { vqed::QueueText(L"3,4"); }, RTNORM, AcGePoint3d(3, 4, 0)},
        {"a piece that is no number", [] { vqed::QueueText(L"a,4"); }, RTNORM,
         AcGePoint3d(0, 4, 0)},
        {"four numbers", [] { vqed::QueueText(L"1,2,3,4"); }, RTNORM, AcGePoint3d(1, 2, 3)},
        {"Esc", [] { vqed::QueueCancel(); }, RTCAN, untouched},
        {"Enter", [] { vqed::QueueEnter(); }, RTCAN, untouched},
        {"no answer left", [] {}, RTCAN, untouched},
        {"exception", [] { vqed::QueueFailure(L"broken input"); }, RTFAIL, untouched},
    };
    // One line serves all cases, because the mirror drag only finds the second point and never
    // changes the entity.
    const AcDbObjectId line = AddLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 3, 0));
    for (const Case& c : cases) {
        vqed::ClearInput();
        vqed::ClearTranscript();
        c.answer();
        AcGePoint3d second = untouched;
        EXPECT_EQ(CVqDrag::DbObjDragGen_Mirror(Ids({line}), AcGePoint3d::kOrigin, second), c.result)
            << c.name;
        EXPECT_TRUE(second.isEqualTo(c.second)) << c.name;
        EXPECT_TRUE(LineEnd(line).isEqualTo(AcGePoint3d(2, 3, 0))) << c.name << ": not changed";
        EXPECT_EQ(vqed::CommandLineText(),
                  c.result == RTFAIL ? L"\n DbObjDragGen_Mirror出错!" : L"")
            << c.name;
    }
}

TEST_F(Drag, MirrorPreviewAndRubberBandOverTwoDrags) {
    const AcDbObjectId line = AddLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 3, 0));
    const AcGePoint3d base(1, 0, 0);
    const AcGePoint3d c1(1, 5, 0);
    const AcGePoint3d c2(6, 5, 0);
    vqed::QueueCursor(c1);
    vqed::QueueCursor(c2);
    vqed::QueuePoint(c2);
    AcGePoint3d second;
    EXPECT_EQ(CVqDrag::DbObjDragGen_Mirror(Ids({line}), base, second), RTNORM);
    EXPECT_EQ(vqed::Drags().back().prompt, L"请输入第二点:");
    const std::vector<AcGeMatrix3d> previews = PreviewMatrices();
    ASSERT_EQ(previews.size(), 2u);
    // The mirror axis runs through the base towards the cursor. For c1 the direction is (0, 5, 0),
    // for c2 it is (5, 5, 0).
    EXPECT_TRUE(previews[0].isEqualTo(VqGeFun::GetMirrorMatrix(base, c1 - base)));
    EXPECT_TRUE(previews[1].isEqualTo(VqGeFun::GetMirrorMatrix(base, c2 - base)));
    ExpectBands({{base, c1}, {base, c1}, {base, c2}, {base, c2}});

    // The next drag starts with no band on screen, and Esc takes its band away.
    vqed::ClearGrDraw();
    const AcGePoint3d c3(4, 4, 0);
    vqed::QueueCursor(c3);
    vqed::QueueCancel();
    EXPECT_EQ(CVqDrag::DbObjDragGen_Mirror(Ids({line}), base, second), RTCAN);
    ExpectBands({{base, c3}, {base, c3}});
    // The variable still holds the point from the first drag, because a cancelled drag does not
    // write it.
    EXPECT_TRUE(second.isEqualTo(c2));
}

// The drag state lives in the current document's record.

TEST_F(Drag, StateIsKeptInTheDocumentRecord) {
    // A UCS turned about the world x axis: its z axis is (0, -1, 0).
    ASSERT_EQ(database()->setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis),
              Acad::eOk);
    const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    vqed::QueueCursor(AcGePoint3d(4, 5, 0));
    // Ending with Esc shows that the state is recorded while dragging and does not depend on an
    // accepted point.
    vqed::QueueCancel();
    AcGePoint3d second;
    EXPECT_EQ(CVqDrag::DbObjDragGen_Mirror(Ids({line}), AcGePoint3d(1, 2, 0), second), RTCAN);
    // The record is looked up by document, after the drag has returned, so its values must outlive
    // the call.
    const CDocData& state = VqModule::DocDataManager().docData(document());
    EXPECT_TRUE(AcGePoint3d(state.m_basePt[0], state.m_basePt[1], state.m_basePt[2])
                    .isEqualTo(AcGePoint3d(1, 2, 0)));
    EXPECT_TRUE(AcGePoint3d(state.m_lastPt[0], state.m_lastPt[1], state.m_lastPt[2])
                    .isEqualTo(AcGePoint3d(4, 5, 0)));
    // The normal is the z axis of the current UCS, x × y = (1, 0, 0) × (0, 0, 1), and not the
    // world z axis.
    EXPECT_TRUE(state.m_normal.isEqualTo(AcGeVector3d(0, -1, 0)));
    AcGePoint3d screen;
    AcGePoint3d display;
    // Two points come back, and the stored one must match the first. Nothing changes the screen
    // between the drag and this call, so the values can be compared directly.
    ASSERT_EQ(VqFun::cad::GetScreemPt(screen, display), 1);
    EXPECT_TRUE(state.m_screenPt.isEqualTo(screen));
}

}  // namespace
