/*
 * Tests the prompts that ask for one entity until it lies on a wanted layer or belongs to a wanted
 * class. Each test queues answers in the order they will be used up, runs a prompt, then compares
 * the return code, the id and the prompts shown. The fixture's entities serve as match in one test
 * and wrong pick in another. Answers left over from one call would feed the next, so the loop over
 * cases clears the input first.
 */
#include "editing/UserEntityPick.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/rx/adscodes.h"
#include "tests/editing_user/EditorSession.h"

namespace {

using VqFun::user::AskGetObjsOnLayer;
using VqFun::user::AskGetObjsSame;

// Each entity has its own layer, and onB is a circle between two lines, so both layer and class
// can tell a match from a wrong pick.
class UserEntityPick : public vqtest::EditorSession {
  protected:
    void SetUp() override {
        EditorSession::SetUp();
        onA = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), L"A");
        onB = AddCircle(AcGePoint3d(50, 0, 0), 5, L"B");
        onC = AddLine(AcGePoint3d(0, 50, 0), AcGePoint3d(10, 50, 0), L"C");
    }
    AcDbObjectId onA, onB, onC;
};

// L"A|B" names two layers. The pick on C, the empty point and the Enter each lead to another
// prompt, and the fourth answer matches. The message is shown once and the three repeats are
// blank.
TEST_F(UserEntityPick, AsksUntilAnEntityOnALayerIsPicked) {
    vqed::QueueEntity(onC, AcGePoint3d(5, 50, 0));
    vqed::QueuePoint(AcGePoint3d(500, 500, 0));  // empty space
    vqed::QueueEnter();
    vqed::QueueEntity(onB, AcGePoint3d(55, 0, 0));
    AcDbObjectId id;
    AcGePoint3d pickPoint;
    EXPECT_EQ(AskGetObjsOnLayer(id, pickPoint, L"A|B", L"选择构件"), RTNORM);
    EXPECT_EQ(id, onB);
    EXPECT_TRUE(pickPoint.isEqualTo(AcGePoint3d(55, 0, 0)));
    EXPECT_EQ(Prompts(), (std::vector<std::wstring>{L"选择构件", L"", L"", L""}));
    EXPECT_EQ(vqed::PendingAnswers(), 0u);
}

TEST_F(UserEntityPick, EndingsWithoutAMatch) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        int result;
    };
    // A right click ends the prompt with RTNONE, whereas Enter asks again. Running out of answers
    // counts as a cancel.
    const std::vector<Case> cases = {
        {"right click after wrong picks",
         [this] {
             vqed::QueueEntity(onC, AcGePoint3d());
             vqed::QueueEntity(onB, AcGePoint3d());
             vqed::QueueRightClick();
         },
         RTNONE},
        {"Esc", [] { vqed::QueueCancel(); }, RTCAN},
        {"no answer left after a wrong pick", [this] { vqed::QueueEntity(onC, AcGePoint3d()); },
         RTCAN},
        {"Enter then no answer left", [] { vqed::QueueEnter(); }, RTCAN},
    };
    for (const Case& c : cases) {
        vqed::ClearInput();
        c.answer();
        // Seeded with a non-null id, so a call that cleared it on the way out would show.
        AcDbObjectId id = onC;
        EXPECT_EQ(AskGetObjsOnLayer(id, L"A", L"选择"), c.result) << c.name;
        EXPECT_EQ(id, onC) << c.name << ": left as it was";
    }
}

// The circle is refused for AcDbLine but accepted for AcDbCurve, from which both classes derive.
TEST_F(UserEntityPick, ClassOrDerived) {
    vqed::QueueEntity(onB, AcGePoint3d());
    vqed::QueueEntity(onA, AcGePoint3d());
    AcDbObjectId id;
    EXPECT_EQ(AskGetObjsSame(id, AcDbLine::desc(), L"选择直线"), RTNORM);
    EXPECT_EQ(id, onA);

    vqed::QueueEntity(onB, AcGePoint3d());
    EXPECT_EQ(AskGetObjsSame(id, AcDbCurve::desc(), L"选择曲线"), RTNORM);
    EXPECT_EQ(id, onB);
}

// Here an empty pick and Enter repeat the message, unlike in the layer prompt. The text turns
// blank after the circle is picked, which gives three full prompts and one blank one.
TEST_F(UserEntityPick, ClassPromptStaysUntilAWrongPick) {
    vqed::QueuePoint(AcGePoint3d(500, 500, 0));  // empty space
    vqed::QueueEnter();
    vqed::QueueEntity(onB, AcGePoint3d());
    vqed::QueueCancel();
    AcDbObjectId id;
    EXPECT_EQ(AskGetObjsSame(id, AcDbLine::desc(), L"选择直线"), RTCAN);
    EXPECT_EQ(Prompts(), (std::vector<std::wstring>{L"选择直线", L"选择直线", L"选择直线", L""}));
    EXPECT_TRUE(id.isNull());
}

TEST_F(UserEntityPick, ExceptionIsReportedAsError) {
    vqed::QueueEntity(onC, AcGePoint3d());
    vqed::QueueFailure(L"broken input");
    AcDbObjectId id;
    EXPECT_EQ(AskGetObjsOnLayer(id, L"A", L""), RTERROR);
    // Compared before the second failing call, which could add to the command line.
    EXPECT_EQ(vqed::CommandLineText(), L"\n 2/11/2007 10:32");
    vqed::QueueFailure(L"broken input");
    EXPECT_EQ(AskGetObjsSame(id, AcDbLine::desc(), L""), RTERROR);
}

}  // namespace
