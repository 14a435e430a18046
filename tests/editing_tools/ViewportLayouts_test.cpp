// Tiled viewport layouts and the queries and edits of configurations.
#include "editing/ViewportLayouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "editing/ViewportConfigurations.h"
#include "editing/VisualStyles.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/DbTestHooks.h"
#include "tests/editing_tools/ViewportTables.h"
#include "tests/support/HostSession.h"

namespace {

using viewtest::AddRecord;
using viewtest::Corners;
using viewtest::RecordsNamed;
using viewtest::VportsCommands;
using Points = std::vector<AcGePoint2d>;

// The view direction of a 3D viewport. It is also the sample of a direction that is not plane,
// since it has x and y parts.
const AcGeVector3d kIsometric(1.0, -1.0, 1.0);

class ViewportLayouts : public vqtest::HostSession {
  protected:
    // Looks the style up through the function under test in NamedViews_test; a style that is not
    // found fails the test and gives a null id.
    AcDbObjectId Style(const wchar_t* name) {
        AcDbObjectId id;
        EXPECT_EQ(ViewportFun::GetVisualStype_Real(database(), name, id), 1) << name;
        return id;
    }
};

TEST_F(ViewportLayouts, EachLayoutAddsItsRecordsAndRestoresTheConfiguration) {
    // Corners are listed as lower left then upper right for each record, in the order the records
    // are added. The four-way layout thus goes bottom left, top left, bottom right, top right.
    const struct {
        const char* name;
        std::function<void(AcDbDatabase*, CString)> make;
        Points corners;
    } layouts[] = {
        {"four",
         ViewportFun::Create4ViewPorts,
         {{0, 0}, {0.5, 0.5}, {0, 0.5}, {0.5, 1}, {0.5, 0}, {1, 0.5}, {0.5, 0.5}, {1, 1}}},
        {"left and right",
         [](AcDbDatabase* db, CString name) { ViewportFun::CreateLRViewPorts(db, name); },
         {{0, 0}, {0.5, 1}, {0.5, 0}, {1, 1}}},
        {"bottom and top", ViewportFun::CreateTBViewPorts, {{0, 0}, {1, 0.5}, {0, 0.5}, {1, 1}}},
    };
    for (const auto& layout : layouts) {
        // Clears the commands of the previous layout, so the check below sees exactly one restore
        // command, the one this layout sent.
        vqed::ClearSentCommands();
        layout.make(database(), L"Layout");
        const std::vector<viewtest::Record> records = RecordsNamed(database(), L"Layout");
        EXPECT_EQ(Corners(records), layout.corners) << layout.name;
        // These are the values a layout uses when the caller gives no view: centred on the origin,
        // 100 by 100, seen from above in wireframe.
        for (const viewtest::Record& r : records) {
            EXPECT_TRUE(r.center.isEqualTo(AcGePoint2d(0, 0))) << layout.name;
            EXPECT_EQ(r.width, 100.0) << layout.name;
            EXPECT_EQ(r.height, 100.0) << layout.name;
            EXPECT_TRUE(r.direction.isEqualTo(AcGeVector3d::kZAxis)) << layout.name;
            EXPECT_EQ(r.style, Style(L"2dWireframe")) << layout.name;
        }
        EXPECT_EQ(VportsCommands(), (std::vector<std::vector<std::wstring>>{{L"R", L"Layout"}}))
            << layout.name;
        EXPECT_EQ(Corners(RecordsNamed(database(), L"*Active")), layout.corners)
            << layout.name << ": the host made it current";
        // The next layout starts from an empty configuration.
        for (const viewtest::Record& r : records) {
            // All layouts use the same configuration name, and a layout adds to the records
            // already there. Without erasing them, the next comparison would see the corners of
            // both.
            AcDbObject* object = nullptr;
            ASSERT_EQ(acdbOpenObject(object, r.id, AcDb::kForWrite), Acad::eOk);
            object->erase();
            object->close();
        }
    }
}

TEST_F(ViewportLayouts, LeftAndRightTakeTheirViewAndTheir3DFlags) {
    // The last two arguments are the 3D flags of the left and the right viewport. With 1, 0 the
    // left one gets the isometric direction and the Realistic style, the right one the top view in
    // wireframe; centre and size are shared.
    ViewportFun::CreateLRViewPorts(database(), L"Split", AcGePoint2d(5, 6), 300, 200, 1, 0);
    const std::vector<viewtest::Record> records = RecordsNamed(database(), L"Split");
    ASSERT_EQ(records.size(), 2u);
    for (const viewtest::Record& r : records) {
        EXPECT_TRUE(r.center.isEqualTo(AcGePoint2d(5, 6)));
        EXPECT_EQ(r.width, 300.0);
        EXPECT_EQ(r.height, 200.0);
    }
    EXPECT_TRUE(records[0].direction.isEqualTo(kIsometric));
    EXPECT_EQ(records[0].style, Style(L"Realistic"));
    EXPECT_TRUE(records[1].direction.isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_EQ(records[1].style, Style(L"2dWireframe"));
}

TEST_F(ViewportLayouts, AStyleTheDrawingLacksLeavesTheRecordWithout) {
    AcDbDictionary* styles = nullptr;
    ASSERT_EQ(database()->getVisualStyleDictionary(styles, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(styles->remove(L"Realistic"), Acad::eOk);
    // Closed before the layout runs, because a dictionary open for write cannot be opened by
    // anyone else and the style lookup would fail for that reason instead.
    styles->close();
    ViewportFun::CreateLRViewPorts(database(), L"Split", AcGePoint2d(0, 0), 100, 100, 1, 1);
    for (const viewtest::Record& r : RecordsNamed(database(), L"Split")) {
        // A missing style is no reason to give up: the record is still added with its 3D
        // direction, only its style id stays null.
        EXPECT_TRUE(r.style.isNull());
        EXPECT_TRUE(r.direction.isEqualTo(kIsometric));
    }
}

TEST_F(ViewportLayouts, ALayoutAddsNothingAndSendsNothingWhereItCannot) {
    // Three separate causes: no database, a name with a slash, which symbol names do not allow,
    // and a table that does not open. None may send the restore command, as there is no
    // configuration to restore.
    ViewportFun::Create4ViewPorts(nullptr, L"Four");
    ViewportFun::Create4ViewPorts(database(), L"bad/name");
    vqdb::testhooks::RefuseOpen(database()->viewportTableId());
    ViewportFun::CreateTBViewPorts(database(), L"Stacked");
    vqdb::testhooks::AllowOpen(database()->viewportTableId());
    EXPECT_TRUE(RecordsNamed(database(), L"bad/name").empty());
    EXPECT_TRUE(RecordsNamed(database(), L"Stacked").empty());
    EXPECT_TRUE(VportsCommands().empty());
}

TEST_F(ViewportLayouts, CallingALayoutTwiceKeepsBothSetsUnderTheName) {
    ViewportFun::CreateLRViewPorts(database(), L"Split");
    EXPECT_EQ(ViewportFun::IsMultiViewport(database(), L"Split"), 1);
    // The names differ only in case, so the two records of the first layout and the four of the
    // second form one configuration of six.
    ViewportFun::Create4ViewPorts(database(), L"SPLIT");
    AcDbObjectIdArray ids;
    EXPECT_EQ(ViewportFun::GetViewports(database(), L"split", ids), 1);
    EXPECT_EQ(ids.length(), 6);
    double ratio = 0.0;
    // Six records are not a pair, so there is no split to read. The 0.5 is written even though the
    // call fails; ratio started at 0.
    EXPECT_EQ(ViewportFun::GetLRViewRatio(database(), L"Split", ratio), 0);
    EXPECT_EQ(ratio, 0.5);
}

using ViewportQueries = ViewportLayouts;

TEST_F(ViewportQueries, ConfigurationNamesIgnoreLetterCase) {
    AcDbObjectIdArray lower, upper;
    // A new drawing has a single active record, so both spellings have to return that one and the
    // configuration is not a multiple one.
    EXPECT_EQ(ViewportFun::GetCurViewports(database(), lower), 1);
    EXPECT_EQ(ViewportFun::GetViewports(database(), L"*ACTIVE", upper), 1);
    ASSERT_EQ(lower.length(), 1);
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(ViewportFun::IsHasViewport(database(), L"*active"), 1);
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(database()), 0);
    ViewportFun::CreateLRViewPorts(database(), L"Split");  // restored into "*Active"
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(database()), 1);
}

TEST_F(ViewportQueries, MissingConfigurationsAndDatabases) {
    AcDbObjectIdArray ids;
    ids.append(database()->viewportTableId());  // emptied first
    EXPECT_EQ(ViewportFun::GetViewports(database(), L"None", ids), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(ViewportFun::IsHasViewport(database(), L"None"), 0);
    EXPECT_EQ(ViewportFun::IsHasViewport(nullptr, L"*Active"), 0);
    EXPECT_EQ(ViewportFun::IsMultiViewport(nullptr, L"*Active"), 0);
    EXPECT_EQ(ViewportFun::GetViewports(nullptr, L"*Active", ids), 0);
    EXPECT_EQ(ViewportFun::GetPlaneViewport(nullptr, L"*Active", ids), 0);
    // A table that does not open gives the same 0 as a missing configuration, for the query as
    // well as for the edit.
    vqdb::testhooks::RefuseOpen(database()->viewportTableId());
    EXPECT_EQ(ViewportFun::GetCurViewports(database(), ids), 0);
    EXPECT_EQ(ViewportFun::CombineViewport(database()), 0);
    vqdb::testhooks::AllowOpen(database()->viewportTableId());
}

TEST_F(ViewportQueries, PlaneRecordsLookStraightDownOrUp) {
    // A record counts as plane when its direction is parallel to the Z axis, either way and at any
    // length, so 0, 0, -7 qualifies. The direction with 1e-3 in x leans by about 0.06 degrees, and
    // that is already too much.
    const AcDbObjectId down = AddRecord(database(), L"Mixed", {0, 0}, {0.3, 1});
    AddRecord(database(), L"Mixed", {0.3, 0}, {0.6, 1}, kIsometric);
    const AcDbObjectId up = AddRecord(database(), L"mixed", {0.6, 0}, {1, 1}, {0, 0, -7});
    AddRecord(database(), L"Mixed", {0, 0}, {1, 1}, {1e-3, 0, 1});
    AcDbObjectIdArray plane;
    EXPECT_EQ(ViewportFun::GetPlaneViewport(database(), L"MIXED", plane), 1);
    ASSERT_EQ(plane.length(), 2);
    EXPECT_EQ(plane[0], down);
    EXPECT_EQ(plane[1], up);

    ViewportFun::CreateLRViewPorts(database(), L"Split", AcGePoint2d(0, 0), 100, 100, 1, 0);
    // The result is 0 with one plane record and 1 with two, but the array is filled either way. A
    // 0 therefore does not mean that the array is empty.
    EXPECT_EQ(ViewportFun::GetPlaneViewport(database(), L"Split", plane), 0) << "one plane record";
    ASSERT_EQ(plane.length(), 1);
    EXPECT_EQ(plane[0], RecordsNamed(database(), L"Split")[1].id);
}

using CombineViewport = ViewportLayouts;

TEST_F(CombineViewport, KeepsTheFirstPlaneRecordFullScreenAndErasesTheRest) {
    struct Case {
        const wchar_t* name;
        std::vector<AcGeVector3d> directions;
        int kept;  // index of the record that stays
    };
    // The first plane record is kept, looking up or down: in the second case that is index 1,
    // since index 0 is isometric. With no plane record at all, the first record stays.
    const Case cases[] = {
        {L"all plane", {AcGeVector3d::kZAxis, AcGeVector3d::kZAxis, AcGeVector3d::kZAxis}, 0},
        {L"plane after a 3D one", {kIsometric, -AcGeVector3d::kZAxis, AcGeVector3d::kZAxis}, 1},
        {L"all 3D", {kIsometric, kIsometric}, 0},
    };
    for (const Case& c : cases) {
        // Records are added under the mixed-case name and combined under the upper-case one, so
        // each case also checks that letter case is ignored.
        CString upper(c.name);
        upper.MakeUpper();
        std::vector<AcDbObjectId> ids;
        double x = 0.0;
        for (const AcGeVector3d& direction : c.directions) {
            // Each record is a quarter wide and half high, at 0, 0.25 and 0.5. None fills the
            // screen beforehand, so the corners 0, 0 and 1, 1 must come from the call.
            ids.push_back(AddRecord(database(), c.name, {x, 0}, {x + 0.25, 0.5}, direction));
            x += 0.25;
        }
        vqed::ClearSentCommands();
        EXPECT_EQ(ViewportFun::CombineViewport(database(), upper), 1) << c.name;
        const std::vector<viewtest::Record> left = RecordsNamed(database(), c.name);
        ASSERT_EQ(left.size(), 1u) << c.name;
        EXPECT_EQ(left[0].id, ids[c.kept]) << c.name;
        EXPECT_EQ(Corners(left), (Points{{0, 0}, {1, 1}})) << c.name;
        // Unlike the layouts and the ratio setter, combining edits the records and sends no
        // restore command.
        EXPECT_TRUE(vqed::SentCommands().empty()) << c.name;
    }
}

TEST_F(CombineViewport, ARecordOpenElsewhereIsLeftAsItIs) {
    const AcDbObjectId busy = AddRecord(database(), L"Busy", {0, 0}, {0.5, 1});
    const AcDbObjectId free = AddRecord(database(), L"Busy", {0.5, 0}, {1, 1});
    AcDbObject* reader = nullptr;
    // The open reader blocks the write access that resizing needs, so the busy record keeps its
    // left half. The choice of which record to keep is not made again: the free one is still
    // erased and the result is still 1.
    ASSERT_EQ(acdbOpenObject(reader, busy, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ViewportFun::CombineViewport(database(), L"Busy"), 1);
    reader->close();
    const std::vector<viewtest::Record> left = RecordsNamed(database(), L"Busy");
    ASSERT_EQ(left.size(), 1u) << "the busy first plane record stays, the other is erased";
    EXPECT_EQ(left[0].id, busy);
    EXPECT_TRUE(free.isErased());
    EXPECT_EQ(Corners(left), (Points{{0, 0}, {0.5, 1}}));
}

TEST_F(CombineViewport, TheActiveConfigurationByDefault) {
    ViewportFun::Create4ViewPorts(database(), L"Four");
    // The restore copied the four records into the active configuration. The copies are separate,
    // so combining them leaves the four stored under the layout's own name alone.
    ASSERT_EQ(RecordsNamed(database(), L"*Active").size(), 4u);
    EXPECT_EQ(ViewportFun::CombineViewport(database()), 1);
    EXPECT_EQ(Corners(RecordsNamed(database(), L"*Active")), (Points{{0, 0}, {1, 1}}));
    EXPECT_EQ(RecordsNamed(database(), L"Four").size(), 4u) << "other configurations stay";
}

using SplitRatio = ViewportLayouts;

TEST_F(SplitRatio, MovesTheSplitOfALeftRightPairAndReadsItBack) {
    ViewportFun::CreateLRViewPorts(database(), L"Split");
    // Drops the restore command sent by the layout, so the one checked below belongs to the ratio
    // change.
    vqed::ClearSentCommands();
    // Both edges move together: the left record's right edge and the right record's left edge
    // become 0.3, so the two neither overlap nor leave a gap.
    EXPECT_EQ(ViewportFun::SetLRViewRatio(database(), L"split", 0.3), 1);
    EXPECT_EQ(Corners(RecordsNamed(database(), L"Split")),
              (Points{{0, 0}, {0.3, 1}, {0.3, 0}, {1, 1}}));
    EXPECT_EQ(VportsCommands(), (std::vector<std::vector<std::wstring>>{{L"R", L"split"}}));
    // The change reaches the active configuration through the restore command, which carries the
    // name as the caller spelled it.
    EXPECT_EQ(Corners(RecordsNamed(database(), L"*Active")),
              (Points{{0, 0}, {0.3, 1}, {0.3, 0}, {1, 1}}));
    double ratio = 0.0;
    EXPECT_EQ(ViewportFun::GetLRViewRatio(database(), L"Split", ratio), 1);
    EXPECT_DOUBLE_EQ(ratio, 0.3);
    EXPECT_EQ(ViewportFun::SetLRViewRatio(database(), L"Split", 0.75), 1);
    EXPECT_EQ(ViewportFun::GetLRViewRatio(database(), L"Split", ratio), 1);
    EXPECT_DOUBLE_EQ(ratio, 0.75);
}

TEST_F(SplitRatio, RatiosOutsideTheOpenRangeDoNothing) {
    ViewportFun::CreateLRViewPorts(database(), L"Split");
    vqed::ClearSentCommands();
    // The limits 0.01 and 0.99 are themselves refused. NaN compares false with everything, so a
    // test for values outside the range would let it through; the ratio has to be proved inside.
    for (double ratio :
         {0.01, 0.99, 0.0, 1.0, -0.5, 2.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ViewportFun::SetLRViewRatio(database(), L"Split", ratio), 0) << ratio;
    }
    EXPECT_EQ(Corners(RecordsNamed(database(), L"Split")),
              (Points{{0, 0}, {0.5, 1}, {0.5, 0}, {1, 1}}));
    EXPECT_TRUE(VportsCommands().empty());
}

TEST_F(SplitRatio, OnlyPairsOfLeftAndRightRecordsHaveASplit) {
    ViewportFun::Create4ViewPorts(database(), L"Four");
    ViewportFun::CreateTBViewPorts(database(), L"Stacked");
    // Both records touch the right edge, the second only within 1e-12. Reading 0.2 and not 0.5
    // shows that the second one was recognised, and that a pair without a left record still yields
    // a ratio.
    AddRecord(database(), L"Right", {0.5, 1e-12}, {1, 1});
    AddRecord(database(), L"Right", {0.2, 0}, {1 - 1e-12, 1});  // right within the tolerance
    vqed::ClearSentCommands();
    const struct {
        const wchar_t* name;
        int result;
        double ratio;
    } cases[] = {{L"Four", 0, 0.5}, {L"Stacked", 0, 0.5}, {L"None", 0, 0.5}, {L"Right", 1, 0.2}};
    for (const auto& c : cases) {
        // Starts at a value no split can have, so the 0.5 expected for the failing cases must have
        // been written by the call.
        double ratio = -1.0;
        EXPECT_EQ(ViewportFun::GetLRViewRatio(database(), c.name, ratio), c.result) << c.name;
        EXPECT_DOUBLE_EQ(ratio, c.ratio);
    }
    EXPECT_EQ(ViewportFun::SetLRViewRatio(database(), L"Four", 0.3), 0);
    // Checked before the next call, so it covers the ratio reads and the refused change to the
    // four-way layout, which needs exactly two records.
    EXPECT_TRUE(VportsCommands().empty());
    // Two records are enough for the setter to return 1, though neither edge moves. The getter
    // answers 0 for the same configuration, so the setter's 1 does not prove that a split was
    // changed.
    EXPECT_EQ(ViewportFun::SetLRViewRatio(database(), L"Stacked", 0.3), 1);
    EXPECT_EQ(Corners(RecordsNamed(database(), L"Stacked")),
              (Points{{0, 0}, {1, 0.5}, {0, 0.5}, {1, 1}}))
        << "neither record of a stacked pair is a left or right one";
}

}  // namespace
