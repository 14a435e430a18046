/*
 * Checks selection sets: choosing entities by window, by filter and by answers to the prompt, and
 * building a set name by name. The fixture draws five entities round a window from (0, 0) to (10,
 * 10), and the tests compare what acedSSGet returns with the ids kept there. A set lives until
 * acedSSFree, so most results pass through TakeSet, which reads and frees in one go. The wildcard
 * matching used for filter strings is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Drawing.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/core/resbuf.h"
#include "host/ed/EntityNames.h"
#include "host/ed/InputScript.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/Transcript.h"
#include "host/ed/WildcardMatch.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

// Chains from acutBuildList have to go back through acutRelRb. Held in a unique_ptr, a filter is
// also released when an ASSERT leaves the test early.
struct ListDeleter {
    void operator()(resbuf* list) const { acutRelRb(list); }
};
using List = std::unique_ptr<resbuf, ListDeleter>;

// The handles of a set's entities; the set is freed.
std::vector<std::uint64_t> TakeSet(ads_name set) {
    AcDbObjectIdArray ids;
    // The entities are read first, because a freed name no longer stands for a set.
    EXPECT_TRUE(vqed::SelectionSetEntities(set, ids));
    EXPECT_EQ(acedSSFree(set), RTNORM);
    std::vector<std::uint64_t> handles;
    for (int i = 0; i < ids.length(); ++i) handles.push_back(ids[i].handle());
    return handles;
}

// Gives the expected side the same form as TakeSet. Both are vectors, so a comparison also checks
// the order of the entities.
std::vector<std::uint64_t> Ids(std::initializer_list<AcDbObjectId> ids) {
    std::vector<std::uint64_t> handles;
    for (const AcDbObjectId& id : ids) handles.push_back(id.handle());
    return handles;
}

// Supplies the same small drawing to each test. The entities are created in the order inside,
// crossing, arc, circleAround, outside, and the expected lists name them in that order.
class Selection : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        inside = vqedtest::AddLine(database(), {2, 2, 0}, {4, 4, 0});
        crossing = vqedtest::AddLine(database(), {5, 5, 0}, {15, 5, 0});
        // The upper half of a circle about (5, 0), from x = 3 to x = 7 and up to y = 2. As 3.14159
        // is slightly less than pi, the end stays just above y = 0 and the arc lies wholly inside
        // the window.
        arc = vqedtest::Append(database(), new AcDbArc(AcGePoint3d(5, 0, 0), 2.0, 0.0, 3.14159));
        circleAround = vqedtest::Append(
            database(), new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 50.0));
        outside = vqedtest::AddLine(database(), {20, 20, 0}, {30, 20, 0});
    }

    AcDbObjectId inside, crossing, arc, circleAround, outside;
};

TEST_F(Selection, CrossingWindowWithATypeFilter) {
    // The comma gives alternatives, so one item admits both types. The closing 0 ends the variable
    // arguments; acutBuildList has no other way to know where they stop.
    const List filter(acutBuildList(RTDXF0, L"line,arc", 0));
    ASSERT_NE(filter, nullptr);
    const ads_point p1 = {0, 0, 0};
    const ads_point p2 = {10, 10, 0};
    ads_name set;
    ASSERT_EQ(acedSSGet(L"_C", p1, p2, filter.get(), set), RTNORM);
    std::int32_t length = 0;
    EXPECT_EQ(acedSSLength(set, &length), RTNORM);
    EXPECT_EQ(length, 3);
    // The big circle holds the window without crossing it, and is no line or arc anyway.
    EXPECT_EQ(TakeSet(set), Ids({inside, crossing, arc}));
    EXPECT_EQ(vqed::LiveSelectionSetCount(), 0);
}

TEST_F(Selection, WindowTakesOnlyWhatLiesWhollyInside) {
    const ads_point p1 = {0, 0, 0};
    const ads_point p2 = {10, 10, 0};
    ads_name set;
    ASSERT_EQ(acedSSGet(L"W", p1, p2, nullptr, set), RTNORM);
    EXPECT_EQ(TakeSet(set), Ids({inside, arc}));  // not the line that crosses an edge
    const ads_point far1 = {100, 100, 0};
    const ads_point far2 = {110, 110, 0};
    // An empty result is reported as RTERROR, not as a set of length 0.
    EXPECT_EQ(acedSSGet(L"_C", far1, far2, nullptr, set), RTERROR);  // nothing there
}

TEST_F(Selection, FiltersByLayerAndRejectsUnknownGroupCodes) {
    vqedtest::AddLayer(database(), L"BEAM-1");
    const AcDbObjectId beam = vqedtest::AddLine(database(), {0, 1, 0}, {1, 1, 0}, L"BEAM-1");
    // Group 8 is the layer, and # stands for one digit, so beam-# fits BEAM-1 without regard to
    // case.
    const List byLayer(acutBuildList(8, L"beam-#", 0));
    ads_name set;
    ASSERT_EQ(acedSSGet(L"_X", nullptr, nullptr, byLayer.get(), set), RTNORM);
    EXPECT_EQ(TakeSet(set), Ids({beam}));
    // A group code the filter does not know fails the whole call. Ignoring it would select the
    // entire drawing.
    const List unknown(acutBuildList(40, 1.0, 0));
    EXPECT_EQ(acedSSGet(L"_X", nullptr, nullptr, unknown.get(), set), RTERROR);
}

TEST_F(Selection, PromptSelectionAddsRemovesAndFinishesWithEnter) {
    const wchar_t* prompts[2] = {L"请选择对象：", L"删除对象.."};
    // The pick adds inside and the window adds crossing and arc. R switches to removing, the next
    // pick takes crossing out again, and Enter finishes. The first prompt is thus shown three
    // times and the second twice, five in all.
    vqed::QueueEntity(inside, AcGePoint3d(3, 3, 0));
    vqed::QueueWindow(AcGePoint3d(12, 12, 0), AcGePoint3d(0, 0, 0));  // right to left: crossing
    vqed::QueueText(L"R");
    vqed::QueueEntity(crossing, AcGePoint3d(6, 5, 0));
    vqed::QueueEnter();
    ads_name set;
    ASSERT_EQ(acedSSGet(L":$", prompts, nullptr, nullptr, set), RTNORM);
    EXPECT_EQ(TakeSet(set), Ids({inside, arc}));
    const std::vector<std::wstring> shown = vqed::ShownTexts(vqed::ShownKind::kPrompt);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], L"请选择对象：");
    EXPECT_EQ(shown[3], L"删除对象..");
}

TEST_F(Selection, SinglePickOnlyEndsAtTheFirstPickAndEscCancels) {
    vqed::QueueEntity(outside, AcGePoint3d(25, 20, 0));
    vqed::QueueEntity(inside, AcGePoint3d(3, 3, 0));
    ads_name set;
    ASSERT_EQ(acedSSGet(L"_:S", nullptr, nullptr, nullptr, set), RTNORM);
    EXPECT_EQ(TakeSet(set), Ids({outside}));
    // The second pick is still waiting, which shows that the call ended at the first.
    EXPECT_EQ(vqed::PendingAnswers(), 1u);
    vqed::QueueCancel();
    // Drops the leftover pick together with the cancel queued just before, so the next call meets
    // only the one queued after this.
    vqed::ClearInput();
    vqed::QueueCancel();
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTCAN);
    vqed::QueueEnter();
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTERROR);  // nothing chosen
}

TEST_F(Selection, APickThatFailsTheFilterSelectsNothing) {
    const List filter(acutBuildList(RTDXF0, L"ARC", 0));
    // The line is picked but is no ARC, so it is passed over; Enter then finishes with nothing
    // chosen.
    vqed::QueueEntity(inside, AcGePoint3d(3, 3, 0));
    vqed::QueueEnter();
    ads_name set;
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, filter.get(), set), RTERROR);
}

TEST_F(Selection, SetsAreBuiltAndReadByName) {
    ads_name set;
    ads_name none = {0, 0};
    // With neither a name nor a set given, acedSSAdd makes a new empty set.
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    ads_name name;
    acdbGetAdsName(name, inside);
    // The set is both source and result, so it grows in place under the same name.
    EXPECT_EQ(acedSSAdd(name, set, set), RTNORM);
    EXPECT_EQ(acedSSAdd(name, set, set), RTNORM);  // not added twice
    acdbGetAdsName(name, arc);
    EXPECT_EQ(acedSSAdd(name, set, set), RTNORM);
    std::int32_t length = 0;
    acedSSLength(set, &length);
    EXPECT_EQ(length, 2);
    ads_name second;
    ASSERT_EQ(acedSSName(set, 1, second), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, second);
    EXPECT_EQ(id, arc);
    // Positions count from 0, so with a length of 2 the last valid one is 1.
    EXPECT_EQ(acedSSName(set, 2, second), RTERROR);
    // name still holds the arc from above. The first call removes it and the second no longer
    // finds it.
    EXPECT_EQ(acedSSDel(name, set), RTNORM);
    EXPECT_EQ(acedSSDel(name, set), RTERROR);
    EXPECT_EQ(acedSSLength(name, &length), RTERROR);  // an entity name is no set
    EXPECT_EQ(acedSSFree(set), RTNORM);
    EXPECT_EQ(acedSSFree(set), RTERROR);
    EXPECT_EQ(acedSSLength(none, &length), RTERROR);
}

TEST(WildcardMatch, PatternListsAndWildcards) {
    struct Case {
        const wchar_t* text;
        const wchar_t* patterns;
        bool matches;
    };
    // A comma separates alternatives and a backquote takes the next character literally. A leading
    // ~ turns the match round, @ is one letter, # one digit, ? any one character and * any run,
    // even an empty one. An empty pattern does not match X.
    const Case cases[] = {
        {L"LINE", L"line,arc", true},
        {L"ARC", L"line,arc", true},
        {L"CIRCLE", L"line,arc", false},
        {L"LWPOLYLINE", L"*POLY*", true},
        {L"A1", L"@#", true},
        {L"AB", L"@#", false},
        {L"WALL", L"~BEAM*", true},
        {L"BEAM2", L"~BEAM*", false},
        {L"A,B", L"A`,B", true},
        {L"", L"*", true},
        {L"X", L"", false},
        {L"AB", L"A?", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(acutWcMatch(c.text, c.patterns) == RTNORM, c.matches)
            << static_cast<const void*>(c.text);
    }
    EXPECT_EQ(acutWcMatch(nullptr, L"*"), RTERROR);
}

}  // namespace
