// The scope guards of the library: command echo, the right button, a hidden entity, the
// product's object snap.
#include <gtest/gtest.h>

#include "host/db/core/resbuf.h"
#include "host/ed/InputScript.h"
#include "host/ed/SystemVariables.h"
#include "support/arxbase/CloseCmdEcho.h"
#include "support/arxbase/HideEnt.h"
#include "support/arxbase/HideVQOsnap.h"
#include "support/arxbase/RightBtForComplete.h"
#include "support/arxbase/VQSystemVar.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using arxtest::IsVisible;

class Guards : public vqtest::HostSession {
  protected:
    // Starts from -1, so a read that fails cannot be mistaken for an echo that is off.
    static int CommandEcho() {
        int echo = -1;
        EXPECT_EQ(CVQSystemVar().GetVar(L"CMDECHO", echo), 1);
        return echo;
    }
};

TEST_F(Guards, CloseCmdEchoTurnsEchoOffAndBackToWhatItWas) {
    // The 0 checks that a guard does not switch on an echo that was already off, and the 3 that it
    // gives back the value it found and not simply 1.
    for (int before : {1, 0, 3}) {
        ASSERT_EQ(CVQSystemVar().SetVar(L"CMDECHO", before), 1);
        {
            const VqCls::cad::CCloseCmdEcho guard;
            EXPECT_EQ(CommandEcho(), 0);
        }
        EXPECT_EQ(CommandEcho(), before);
    }
}

TEST_F(Guards, RightBtForCompleteSeesOnlyClicksAfterItsConstruction) {
    vqed::Answer answer;
    vqed::QueueRightClick();
    ASSERT_TRUE(vqed::TakeAnswer(answer));  // a click before the watch starts
    // Built only after the first click has been taken from the queue, so that click must not
    // count.
    const VqCls::cad::CRightBtForComplete watch;
    EXPECT_EQ(watch.HasClickRightBt(), 0);
    // A click counts once it is taken, not when it is queued. The next TakeAnswer takes the Enter
    // and the watch still reports 0; the one after it takes the right click and the watch reports
    // 1.
    vqed::QueueEnter();
    vqed::QueueRightClick();
    ASSERT_TRUE(vqed::TakeAnswer(answer));
    EXPECT_EQ(watch.HasClickRightBt(), 0);
    ASSERT_TRUE(vqed::TakeAnswer(answer));
    EXPECT_EQ(watch.HasClickRightBt(), 1);
    // Asking does not reset the answer.
    EXPECT_EQ(watch.HasClickRightBt(), 1);
}

TEST_F(Guards, HideEntHidesForItsScopeAndGivesBackTheVisibility) {
    const AcDbObjectIdArray ids = arxtest::AppendLines(database(), 2);
    {
        const VqCls::ent::CHideEnt hidden(ids[0]);
        EXPECT_FALSE(IsVisible(ids[0]));
        EXPECT_TRUE(IsVisible(ids[1]));
    }
    EXPECT_TRUE(IsVisible(ids[0]));

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, ids[1], AcDb::kForWrite), Acad::eOk);
    // Hidden before the guard starts, so the guard has to leave it hidden: it gives back the
    // earlier state and does not just make the entity visible.
    entity->setVisibility(AcDb::kInvisible);
    entity->close();
    { const VqCls::ent::CHideEnt hidden(ids[1]); }
    EXPECT_FALSE(IsVisible(ids[1]));

    // An id that does not open is left alone at both ends.
    { const VqCls::ent::CHideEnt nothing(AcDbObjectId::kNull); }
}

TEST_F(Guards, HideVQOsnapNests) {
    ASSERT_TRUE(VqFun::cad::IsVQOsnapOn());
    {
        const CHideVQOsnap outer;
        EXPECT_FALSE(VqFun::cad::IsVQOsnapOn());
        {
            const CHideVQOsnap inner;
            EXPECT_FALSE(VqFun::cad::IsVQOsnapOn());
        }
        // The inner guard found the snap off and leaves it off; only the end of the outer one
        // turns it on again.
        EXPECT_FALSE(VqFun::cad::IsVQOsnapOn());
    }
    EXPECT_TRUE(VqFun::cad::IsVQOsnapOn());
}

TEST_F(Guards, SystemVariablesByKind) {
    const CVQSystemVar variables;
    int viewport = 0;
    EXPECT_EQ(variables.GetVar(L"CVPORT", viewport), 1);
    EXPECT_EQ(viewport, 2);
    double size = 0;
    EXPECT_EQ(variables.GetVar(L"VIEWSIZE", size), 1);
    EXPECT_EQ(size, 100.0);
    // Starts at (1, 1, 1) so that the expected z of 0 shows the third coordinate is written too.
    AcGePoint3d screen(1, 1, 1);
    EXPECT_EQ(variables.GetVar(L"SCREENSIZE", screen), 1);
    EXPECT_EQ(screen, AcGePoint3d(800, 600, 0));

    // Wrong kinds, unknown names, read-only variables and values out of range change nothing.
    int integer = 42;
    EXPECT_EQ(variables.GetVar(L"VIEWSIZE", integer), 0);
    EXPECT_EQ(variables.GetVar(L"NOSUCHVAR", integer), 0);
    // Neither failed read has touched the variable, so callers can preset a default.
    EXPECT_EQ(integer, 42);
    // Reading an integer variable into a double is refused, not converted; size keeps the 100.0
    // read earlier.
    EXPECT_EQ(variables.GetVar(L"CVPORT", size), 0);
    EXPECT_EQ(size, 100.0);
    EXPECT_EQ(variables.SetVar(L"VIEWSIZE", 3), 0);
    const int echo = CommandEcho();
    // 70000 does not fit a 16-bit integer, whose largest value is 32767.
    EXPECT_EQ(variables.SetVar(L"CMDECHO", 70000), 0);
    EXPECT_EQ(CommandEcho(), echo);
}

}  // namespace
