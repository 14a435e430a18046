/*
 * Runs acedDragGen on scripted input and checks the preview, the rubber bands and the way the drag
 * ends. Each queued cursor position calls the callback, whose matrix is applied to the preview of
 * the selection set; a queued point, Enter, cancel or text then finishes the drag. The fixture
 * selects one line from the origin to (10,0,0) and resets the callback's static state. The drags
 * and screen vectors recorded by the host are what the tests compare.
 */
#include "host/ed/Drag.h"

#include <gtest/gtest.h>

#include "Drawing.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ed/EditorInput.h"
#include "host/ed/GrDraw.h"
#include "host/ed/InputScript.h"
#include "host/ed/SelectionSets.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

// A move drag's callback: the matrix moves the base point to the cursor, and a rubber band
// runs from the base point to the cursor (the previous band drawn again to remove it).
struct MoveDrag {
    // acedDragGen takes a plain function pointer, so base point and previous cursor have to be
    // static. `first` says that there is no earlier band to remove.
    static AcGePoint3d base;
    static AcGePoint3d last;
    static bool first;

    static int Callback(ads_point point, ads_matrix matrix) {
        const ads_point from = {base.x, base.y, base.z};
        if (!first) {
            const ads_point previous = {last.x, last.y, last.z};
            // Colour -1 draws by inverting the pixels, so the same vector drawn a second time
            // disappears. It needs exactly the previous end point, which is why `last` is updated
            // only after this.
            acedGrDraw(from, previous, -1, 0);
        }
        first = false;
        acedGrDraw(from, point, -1, 0);
        last.set(point[0], point[1], point[2]);
        // The whole matrix is written, starting from the identity, so the result does not depend
        // on what the caller passed in.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) matrix[row][column] = row == column;
        }
        // The last column holds the shift: base (0,0,0) and cursor (2,3,0) give 2 and 3. The z
        // shift stays 0.
        matrix[0][3] = point[0] - base.x;
        matrix[1][3] = point[1] - base.y;
        return RTNORM;
    }
};
AcGePoint3d MoveDrag::base;
AcGePoint3d MoveDrag::last;
bool MoveDrag::first = true;

int Refuse(ads_point, ads_matrix matrix) {
    // The matrix is changed before the refusal, so that a caller who used it anyway would show a
    // preview shifted by 99.
    matrix[0][3] = 99.0;
    return RTERROR;
}

class Drag : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        line = vqedtest::AddLine(database(), {0, 0, 0}, {10, 0, 0});
        AcDbObjectIdArray ids;
        ids.append(line);
        vqed::MakeSelectionSet(ids, set);
        // The statics keep their values from one test to the next, so they are set again here.
        MoveDrag::base.set(0, 0, 0);
        MoveDrag::first = true;
    }
    void TearDown() override {
        // The set is freed while the host session is still up.
        acedSSFree(set);
        HostSession::TearDown();
    }

    // Reads the line in the database, not its preview, to show whether the drag changed the
    // drawing itself.
    AcGePoint3d LineStart() const {
        AcDbLine* entity = nullptr;
        EXPECT_EQ(acdbOpenObject(entity, line, AcDb::kForRead), Acad::eOk);
        const AcGePoint3d start = entity->startPoint();
        entity->close();
        return start;
    }

    AcDbObjectId line;
    ads_name set;
};

TEST_F(Drag, CursorMatricesMoveThePreviewAndRubberBandsFollow) {
    vqed::QueueCursor(AcGePoint3d(1, 1, 0));
    vqed::QueueCursor(AcGePoint3d(2, 3, 0));
    vqed::QueueCursor(AcGePoint3d(5, 5, 0));
    // The point ends the drag and becomes its result without a callback step, so four queued
    // inputs give three steps.
    vqed::QueuePoint(AcGePoint3d(6, 5, 0));
    ads_point result = {0, 0, 0};
    ASSERT_EQ(acedDragGen(set, L"\n 请选择目标点:", 0, MoveDrag::Callback, result), RTNORM);
    EXPECT_DOUBLE_EQ(result[0], 6);
    EXPECT_DOUBLE_EQ(result[1], 5);

    ASSERT_EQ(vqed::Drags().size(), 1u);
    const vqed::DragRecord& drag = vqed::Drags()[0];
    EXPECT_EQ(drag.prompt, L"\n 请选择目标点:");
    ASSERT_EQ(drag.steps.size(), 3u);
    const AcGePoint3d cursors[3] = {{1, 1, 0}, {2, 3, 0}, {5, 5, 0}};
    for (int i = 0; i < 3; ++i) {
        const vqed::DragStep& step = drag.steps[static_cast<std::size_t>(i)];
        EXPECT_EQ(step.cursor, cursors[i]);
        EXPECT_DOUBLE_EQ(step.matrix.entry[0][3], cursors[i].x);
        ASSERT_EQ(step.preview.size(), 1u);
        const vqgi::Primitive& preview = step.preview[0];
        ASSERT_EQ(preview.kind, vqgi::PrimitiveKind::kPolyline);
        ASSERT_EQ(preview.points.size(), 2u);
        EXPECT_EQ(preview.points[0], cursors[i]);
        // Both ends move by the same shift, so the line keeps its length of 10.
        EXPECT_EQ(preview.points[1], cursors[i] + AcGeVector3d(10, 0, 0));
    }
    EXPECT_EQ(LineStart(), AcGePoint3d(0, 0, 0));  // the drawing's entity stays

    // Five bands drawn: three new ones, two removals; only the last is left on screen.
    EXPECT_EQ(vqed::GrDrawCalls().size(), 5u);
    ASSERT_EQ(vqed::ScreenVectors().size(), 1u);
    EXPECT_EQ(vqed::ScreenVectors()[0].to, AcGePoint3d(5, 5, 0));
}

TEST_F(Drag, EndsWithEscEnterOrTypedText) {
    ads_point result;
    vqed::QueueCursor(AcGePoint3d(1, 0, 0));
    vqed::QueueCancel();
    EXPECT_EQ(acedDragGen(set, L"p", 0, MoveDrag::Callback, result), RTCAN);
    vqed::QueueEnter();
    EXPECT_EQ(acedDragGen(set, L"p", 0, MoveDrag::Callback, result), RTNONE);
    // An empty input queue ends the drag like a cancel, so a script that is too short can't hang.
    EXPECT_EQ(acedDragGen(set, L"p", 0, MoveDrag::Callback, result), RTCAN);  // nothing left

    // RSG_OTHER lets free text through, which comes back as RTKWORD; acedGetInput then fetches the
    // text itself.
    acedInitGet(RSG_OTHER, nullptr);
    vqed::QueueText(L"90");
    EXPECT_EQ(acedDragGen(set, L"请输入旋转角度:", 0, MoveDrag::Callback, result), RTKWORD);
    wchar_t typed[kAcedInputBufferLength];
    ASSERT_EQ(acedGetInput(typed), RTNORM);
    EXPECT_EQ(std::wstring(typed), L"90");
    EXPECT_EQ(vqed::Drags().back().result, RTKWORD);
}

TEST_F(Drag, ARefusingCallbackLeavesThePreviewAndABadSetIsAnError) {
    vqed::QueueCursor(AcGePoint3d(4, 4, 0));
    vqed::QueuePoint(AcGePoint3d(4, 4, 0));
    ads_point result;
    ASSERT_EQ(acedDragGen(set, L"p", 0, Refuse, result), RTNORM);
    const vqed::DragStep& step = vqed::Drags().back().steps.at(0);
    EXPECT_EQ(step.callbackResult, RTERROR);
    // The refused matrix is not applied, so the preview still starts at the origin, yet the drag
    // goes on to its point and returns RTNORM.
    EXPECT_EQ(step.preview.at(0).points.at(0), AcGePoint3d(0, 0, 0));

    // The copy names the same selection set, so freeing it ends `set` as well. That is why `set`
    // gets a new, empty set below.
    ads_name freed = {set[0], set[1]};
    acedSSFree(freed);
    EXPECT_EQ(acedDragGen(freed, L"p", 0, MoveDrag::Callback, result), RTERROR);
    vqed::MakeSelectionSet(AcDbObjectIdArray(), set);  // for TearDown
}

}  // namespace
