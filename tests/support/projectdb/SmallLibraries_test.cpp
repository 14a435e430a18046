/*
 * These tests pin down four small helpers: a cut from double to int, labelled timing probes, an
 * error recorder and a floor list built from a table. The cast is a pure function, checked against
 * a table of values. The other three keep static totals, records or counters for the whole
 * process, so their tests reset them first and then compare exact counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/projectdb/FloorCC.h"
#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/Timing.h"
#include "support/projectdb/VQERROR.h"
#include "support/projectdb/VqCast.h"

namespace {

TEST(VqCast, ToIntCutsTowardZeroAndStaysInRange) {
    struct Case {
        double value;
        int expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {2.9999, 2},
        {-2.9999, -2},
        {3.0, 3},
        {0.0, 0},
        {-0.5, 0},
        {1e300, std::numeric_limits<int>::max()},
        {-inf, std::numeric_limits<int>::min()},
        {2147483647.5, std::numeric_limits<int>::max()},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VqCast::ToInt(c.value), c.expected) << c.value;
    // A count of dashes over a length: the remainder lies in [0, one dash).
    const double length = 1000.0, dash = 1000.0 / 7.0;
    // The quotient is about 7, and cutting it can only take too few dashes, not too many. Rounding
    // 6.9 up to 7, for instance, would make the remainder negative.
    const double remainder = length - VqCast::ToInt(length / dash) * dash;
    EXPECT_GE(remainder, 0.0);
    EXPECT_LT(remainder, dash);
}

TEST(Timing, ProbesCountUnderTheirLabelsWhenFlagged) {
    // Totals outlive the probes and are shared by label, so the exact counts below need a clean
    // start. Each probe sits in its own scope and has ended before the totals are read.
    CTiming::ResetTotals();
    { CTiming probe(L"CVQGeoOpr::IsPtIn", true, L"CVQGeoOpr"); }
    { CTiming probe(L"CVQGeoOpr::IsPtIn", true, L"CVQGeoOpr"); }
    {
        // With false as the last argument the probe counts under its first label only, which gives
        // 1 and 0 below.
        CTiming probe(L"CLogicDwg_Control::GetDWGFileDataBase111", true, L"GetDWGFileDataBase111",
                      false);
    }
    { CTiming probe(L"off", false, L"CVQGeoOpr", true); }
    EXPECT_EQ(CTiming::GetTotals(L"CVQGeoOpr::IsPtIn").count, 2);
    // Two IsPtIn probes plus the "off" probe: its own label is unflagged and stays at 0, but its
    // last argument still counts it under the third one.
    EXPECT_EQ(CTiming::GetTotals(L"CVQGeoOpr").count, 3);
    EXPECT_GE(CTiming::GetTotals(L"CVQGeoOpr").seconds, 0.0);
    EXPECT_EQ(CTiming::GetTotals(L"CLogicDwg_Control::GetDWGFileDataBase111").count, 1);
    EXPECT_EQ(CTiming::GetTotals(L"GetDWGFileDataBase111").count, 0);
    EXPECT_EQ(CTiming::GetTotals(L"off").count, 0);
    CTiming::ResetTotals();
    EXPECT_EQ(CTiming::GetTotals(L"CVQGeoOpr").count, 0);
}

TEST(VQERROR, MessagesAreKeptInOrderWithTheirCodes) {
    VQERROR::ClearRecordedErrors();
    VQERROR::PrintInfo(L"图纸：F1.DWG被其他程序使用：Error:3", 10000);
    VQERROR::PrintInfo(L"second", 7);
    ASSERT_EQ(VQERROR::RecordedErrors().size(), 2u);
    EXPECT_EQ(VQERROR::RecordedErrors()[0].message, L"图纸：F1.DWG被其他程序使用：Error:3");
    EXPECT_EQ(VQERROR::RecordedErrors()[0].code, 10000);
    EXPECT_EQ(VQERROR::RecordedErrors()[1].code, 7);
    VQERROR::ClearRecordedErrors();
    EXPECT_TRUE(VQERROR::RecordedErrors().empty());
}

TEST(FloorCC, TakesTheFloorsInTheirSortedOrderAndCountsInits) {
    using Field = CProject_FloorTable::CFieldInfo;
    CProject_FloorTable sorted;
    sorted.InitFieldStr();
    for (int id : {-1, 1, 2}) {
        const int row = sorted.AppendRow();
        sorted.SetAsInteger(Field::floorid, row, id);
        sorted.SetAsString(Field::floorname, row, id < 0 ? L"基础" : L"层");
    }
    CFloorCC::ResetInitCount();
    CFloorCC floors;
    EXPECT_EQ(floors.Init(&sorted), 1);
    ASSERT_EQ(floors.GetFloorCount(), 3);
    EXPECT_EQ(floors.GetFloorID(0), -1);
    EXPECT_EQ(floors.GetFloorName(0), L"基础");
    EXPECT_EQ(floors.GetFloorID(2), 2);
    // An index past the end gives -1, which is also the id of the floor at index 0, so the id
    // alone does not tell a bad index from that floor.
    EXPECT_EQ(floors.GetFloorID(3), -1);
    EXPECT_EQ(floors.GetFloorName(-1), L"");
    EXPECT_EQ(floors.Init(nullptr), 0);
    EXPECT_EQ(floors.GetFloorCount(), 3) << "a null data set changes nothing";
    // The call with a null data set returned 0 but is counted too: one good call plus one null
    // call makes 2.
    EXPECT_EQ(CFloorCC::GetInitCount(), 2);
}

}  // namespace
