/*
 * Runs GetLine_Around against a scripted session: a test draws lines, queues the user's point or a
 * cancel, makes the call, then looks at the command that was sent and the ids that came back. The
 * input has to be queued before the call, which consumes it. On success the result is expected to
 * be four new lines along the square's sides. When the pick or a candidate fails, no command may
 * be sent and the id list stays empty.
 */
#include "editing/BoundaryAround.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ed/Commands.h"
#include "host/ed/InputScript.h"
#include "host/rx/adscodes.h"
#include "tests/editing_entities/EntityFixture.h"

namespace {

using vqtest::Ids;

class BoundaryAround : public vqtest::EntitySession {
  protected:
    // Four lines round the square (0, 0) to (10, 10).
    AcDbObjectIdArray DrawSquare() {
        const AcGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        AcDbObjectIdArray sides;
        for (int i = 0; i < 4; ++i) sides.append(AddLine(corners[i], corners[(i + 1) % 4]));
        return sides;
    }
    std::vector<AcDbObjectId> ModelSpace() {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, database()->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        // The ids are copied out before the record is closed, so callers hold no open object.
        std::vector<AcDbObjectId> ids = space->entityIds();
        space->close();
        return ids;
    }
    // The texts of the items sent after the command name; "<point>" and "<set>" stand for
    // those items.
    static std::vector<std::wstring> SentItems() {
        std::vector<std::wstring> texts;
        // With no command or several, this text makes the caller's comparison fail readably, and
        // front() is never called on an empty list.
        if (vqed::SentCommands().size() != 1) return {L"not one command"};
        const vqed::SentCommand& sent = vqed::SentCommands().front();
        texts.push_back(sent.name);
        for (const vqed::CommandItem& item : sent.items) {
            if (item.type == RTPOINT)
                texts.push_back(L"<point>");
            else if (item.type == RTPICKS)
                texts.push_back(L"<set>");
            else
                texts.push_back(item.text);
        }
        return texts;
    }
    // Checks that the ids are the square's sides made anew as lines.
    static void ExpectFourNewLines(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& sides) {
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its
        // remaining checks.
        ASSERT_EQ(ids.length(), 4);
        double length = 0.0;
        for (const AcDbObjectId& id : ids) {
            EXPECT_FALSE(sides.contains(id));
            AcDbLine* line = nullptr;
            ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
            // The sum, 4 times 10, does not depend on the order of the lines or on which end each
            // one starts from.
            length += line->startPoint().distanceTo(line->endPoint());
            line->close();
        }
        EXPECT_NEAR(length, 40.0, 1e-9);
    }
    static int LivePolylines(const std::vector<AcDbObjectId>& ids) {
        int count = 0;
        for (const AcDbObjectId& id : ids) {
            AcDbPolyline* polyline = nullptr;
            // An id that is erased or belongs to another class does not open as a polyline. It is
            // skipped and needs no close.
            if (acdbOpenObject(polyline, id, AcDb::kForRead) != Acad::eOk) continue;
            ++count;
            polyline->close();
        }
        return count;
    }
};

TEST_F(BoundaryAround, OverEverythingShownEitherOptionSet) {
    struct Case {
        bool plain;
        std::vector<std::wstring> items;
    };
    const Case cases[] = {
        {true, {L"-boundary", L"<point>", L""}},
        {false, {L"-boundary", L"A", L"I", L"N", L"", L"", L"<point>", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        // SentItems accepts exactly one command, so the one from the previous case has to go
        // first.
        vqed::ClearSentCommands();
        // Both cases draw into the same drawing, so the second square lies on top of lines from
        // the first, and the call must still return just four.
        const AcDbObjectIdArray sides = DrawSquare();
        vqed::QueuePoint(AcGePoint3d(5, 5, 0));
        AcDbObjectIdArray ids;
        EXPECT_EQ(VqFun::ent::GetLine_Around(ids, L"\nPick inside: ", c.plain), RTNORM);
        EXPECT_EQ(SentItems(), c.items);
        ExpectFourNewLines(ids, sides);
        EXPECT_EQ(LivePolylines(ModelSpace()), 0) << "the boundary polyline is erased";
    }
}

TEST_F(BoundaryAround, WithCandidates) {
    const AcDbObjectIdArray sides = DrawSquare();
    vqed::QueuePoint(AcGePoint3d(5, 5, 0));
    AcDbObjectIdArray ids;
    EXPECT_EQ(VqFun::ent::GetLine_Around(sides, ids, L"\nPick inside: "), RTNORM);
    // Compared with the run over everything shown, the candidates travel as a selection set,
    // followed by an empty item that ends the selection.
    EXPECT_EQ(SentItems(), (std::vector<std::wstring>{L"-boundary", L"A", L"B", L"N", L"<set>", L"",
                                                      L"", L"<point>", L""}));
    ExpectFourNewLines(ids, sides);
}

TEST_F(BoundaryAround, ACandidateThatIsNoEntitySendsNoCommand) {
    AcDbObjectIdArray sides = DrawSquare();
    // A default-made id refers to no object. One such id among four good ones is enough to refuse
    // the whole call, and since a point is queued, missing input cannot be the cause.
    sides.append(AcDbObjectId());
    vqed::QueuePoint(AcGePoint3d(5, 5, 0));
    AcDbObjectIdArray ids;
    EXPECT_EQ(VqFun::ent::GetLine_Around(sides, ids, L"\nPick inside: "), RTERROR);
    EXPECT_TRUE(vqed::SentCommands().empty());
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(BoundaryAround, ACancelledPickCreatesNothing) {
    // The square is there so that a region could be found; only the cancel stops the call.
    DrawSquare();
    const size_t before = ModelSpace().size();
    vqed::QueueCancel();
    AcDbObjectIdArray ids;
    EXPECT_EQ(VqFun::ent::GetLine_Around(ids, L"\nPick inside: ", true), RTCAN);
    EXPECT_TRUE(vqed::SentCommands().empty());
    EXPECT_EQ(ModelSpace().size(), before);
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(BoundaryAround, NoRegionGivesTheCommandsCode) {
    // Nothing is drawn, so no line encloses the point and the command itself has to fail.
    vqed::QueuePoint(AcGePoint3d(5, 5, 0));
    AcDbObjectIdArray ids;
    EXPECT_EQ(VqFun::ent::GetLine_Around(ids, L"\nPick inside: ", true), RTERROR);
    EXPECT_NE(vqed::CommandLineText().find(L"the database has nothing.\n"), std::wstring::npos);
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(BoundaryAround, InAnEmptyDrawingTheFirstEntityIsWalkedToo) {
    // Drawn only once the point is picked, so that the drawing is empty when the walk's
    // start is taken.
    AcDbObjectIdArray sides;
    vqed::SetCommandHandler(L"-boundary", [&](const std::vector<vqed::CommandItem>& items) {
        // The sides are drawn inside the command, so they too come after the walk's start. The
        // result must still hold the four new lines alone, without these sides.
        sides = DrawSquare();
        return vqed::RunBoundaryCommand(items);
    });
    vqed::QueuePoint(AcGePoint3d(5, 5, 0));
    AcDbObjectIdArray ids;
    EXPECT_EQ(VqFun::ent::GetLine_Around(ids, L"\nPick inside: ", true), RTNORM);
    // The handler refers to the local variable sides, so it must be removed before this test ends.
    vqed::ResetCommandHandlers();
    ExpectFourNewLines(ids, sides);
}

}  // namespace
