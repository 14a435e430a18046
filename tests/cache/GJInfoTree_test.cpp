/*
 * Tests the item tree by itself, without a manager or control. The root files floors by name, a
 * floor files nodes by type number, and a node files items by handle. Adding answers 1 and takes
 * ownership, or answers 0 for a key already filed and leaves the object with the caller. Lookups
 * that answer through an out parameter leave it alone on a miss. Items also link to one another
 * without owning the linked item, so deleting a floor has to remove the links that lead into it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cache/CVQDWG_GJData.h"
#include "tests/cache/CacheTestDrawing.h"
#include "tests/support/HostSession.h"

namespace {

CVQDWGData_GJInfo* NewItem(std::uint64_t handle, int type, int comId = 0) {
    auto* item = new CVQDWGData_GJInfo;
    item->SetHandle(AcDbHandle(handle));
    item->SetComType(type);
    item->SetComID(comId);
    return item;
}

// The name has to be set before the floor is filed, because the root takes its key at that moment.
CVQDWGData_FloorInfo* NewFloor(const wchar_t* name) {
    auto* floor = new CVQDWGData_FloorInfo;
    floor->SetDWGFileName(name);
    return floor;
}

// The handles of items, in order.
std::vector<std::uint64_t> HandlesOf(const CVQDWGData_GJInfoArr& items) {
    std::vector<std::uint64_t> handles;
    for (const CVQDWGData_GJInfo* item : items) handles.push_back(item->GetHandle().value());
    return handles;
}

constexpr std::uint64_t kTopBitHandle = 0x8000000000000000u;  // negative as a signed number

using GJInfoItem = vqtest::HostSession;
using GJInfoTypeNode = vqtest::HostSession;
using GJInfoFloor = vqtest::HostSession;
using GJInfoRoot = vqtest::HostSession;

TEST_F(GJInfoItem, StartsEmptyAndKeepsItsValues) {
    CVQDWGData_GJInfo item;
    // Starting values other than the origin prove that GetMin_MaxPt writes both points even for an
    // empty item.
    AcGePoint3d lo(1, 2, 3), hi(4, 5, 6);
    item.GetMin_MaxPt(lo, hi);
    EXPECT_EQ(item.GetComID(), 0);
    EXPECT_EQ(item.GetComType(), 0);
    EXPECT_EQ(lo, AcGePoint3d::kOrigin);
    EXPECT_EQ(hi, AcGePoint3d::kOrigin);

    item.SetMin_MaxPt(AcGePoint3d(-1, -2, 0), AcGePoint3d(10, 20, 3));
    item.SetComID(7);
    item.SetComType(301);
    item.SetHandle(AcDbHandle(0x2A));
    item.GetMin_MaxPt(lo, hi);
    EXPECT_EQ(lo, AcGePoint3d(-1, -2, 0));
    EXPECT_EQ(hi, AcGePoint3d(10, 20, 3));
    EXPECT_EQ(item.GetComID(), 7);
    EXPECT_EQ(item.GetComType(), 301);
    EXPECT_EQ(item.GetHandle(), AcDbHandle(0x2A));
}

TEST_F(GJInfoItem, RelationsAreUniqueByHandleAndListedInUnsignedOrder) {
    // Locals can be linked because a relation never owns its item.
    CVQDWGData_GJInfo item, a, b, c, sameHandleAsA;
    a.SetHandle(AcDbHandle(0x30));
    b.SetHandle(AcDbHandle(kTopBitHandle));
    c.SetHandle(AcDbHandle(0x10));
    sameHandleAsA.SetHandle(AcDbHandle(0x30));
    EXPECT_EQ(item.AddRelationGJ(&a), 1);
    EXPECT_EQ(item.AddRelationGJ(&b), 1);
    EXPECT_EQ(item.AddRelationGJ(&c), 1);
    // A different object, but the same handle as `a`: the handle decides, not the pointer.
    EXPECT_EQ(item.AddRelationGJ(&sameHandleAsA), 0);

    CVQDWGData_GJInfo stranger;
    CVQDWGData_GJInfo* held = &stranger;
    CVQDWGData_GJInfoArr related;
    related.Add(held);
    EXPECT_EQ(item.GetRelationGjInfoArr(related), 1);
    ASSERT_EQ(related.GetSize(), 3) << "the output is emptied first";
    EXPECT_EQ(related[0], &c);
    EXPECT_EQ(related[1], &a) << "the first link of a handle stays";
    // Its handle has the top bit set. Compared as signed numbers it would be negative and come
    // first instead of last.
    EXPECT_EQ(related[2], &b);

    item.ClearRelation();
    EXPECT_EQ(item.GetRelationGjInfoArr(related), 1);
    EXPECT_EQ(related.GetSize(), 0);
}

TEST_F(GJInfoItem, ACopyLinksToTheSameItems) {
    CVQDWGData_GJInfo item, related;
    related.SetHandle(AcDbHandle(5));
    item.SetComID(3);
    item.SetHandle(AcDbHandle(9));
    item.AddRelationGJ(&related);
    CVQDWGData_GJInfo copy(item);
    CVQDWGData_GJInfo assigned;
    assigned = item;
    for (const CVQDWGData_GJInfo* c : {&copy, &assigned}) {
        CVQDWGData_GJInfoArr links;
        c->GetRelationGjInfoArr(links);
        ASSERT_EQ(links.GetSize(), 1);
        EXPECT_EQ(links[0], &related);
        EXPECT_EQ(c->GetComID(), 3);
        EXPECT_EQ(c->GetHandle(), AcDbHandle(9));
    }
    // Copying duplicates the list of links but not the linked items. Clearing the copy's list
    // therefore leaves the original with its one link.
    copy.ClearRelation();
    CVQDWGData_GJInfoArr links;
    item.GetRelationGjInfoArr(links);
    EXPECT_EQ(links.GetSize(), 1) << "the copy's relations are its own";
}

TEST_F(GJInfoTypeNode, RefusesASecondItemOfAHandleAndFindsByHandleOrId) {
    const AcDbObjectId line = cachetest::AppendLine(database());
    ASSERT_FALSE(line.isNull());
    CVQDWGData_ComTypeInfo node;
    node.SetComType(301);
    // The two items differ only in ComID, which plays no part in the check for duplicates.
    CVQDWGData_GJInfo* first = NewItem(line.handle().value(), 301, 1);
    CVQDWGData_GJInfo* second = NewItem(line.handle().value(), 301, 2);
    EXPECT_EQ(node.AddData_GJInfo(first), 1);
    EXPECT_EQ(node.AddData_GJInfo(second), 0);
    delete second;  // refused: still the caller's

    CVQDWGData_GJInfo* found = nullptr;
    EXPECT_EQ(node.FindData_GJInfo(line.handle(), found), 1);
    EXPECT_EQ(found, first);
    found = nullptr;
    // The item was filed under a bare handle value, so a lookup by id has to go through the handle
    // of that id.
    EXPECT_EQ(node.FindData_GJInfo(line, found), 1);
    EXPECT_EQ(found, first);
    CVQDWGData_GJInfo* untouched = first;
    EXPECT_EQ(node.FindData_GJInfo(AcDbHandle(0xFFFF), untouched), 0);
    EXPECT_EQ(untouched, first);
}

TEST_F(GJInfoTypeNode, ItemsAreAppendedInUnsignedHandleOrder) {
    CVQDWGData_ComTypeInfo node;
    // Added from highest to lowest, so the ascending list below cannot be mere insertion order.
    for (std::uint64_t h : {kTopBitHandle, std::uint64_t{0x20}, std::uint64_t{0x1}}) {
        ASSERT_EQ(node.AddData_GJInfo(NewItem(h, 0)), 1);
    }
    CVQDWGData_GJInfo before;
    CVQDWGData_GJInfo* held = &before;
    CVQDWGData_GJInfoArr items;
    items.Add(held);
    EXPECT_EQ(node.GetData_AllGJInfo(items), 1);
    ASSERT_EQ(items.GetSize(), 4) << "appended, not emptied";
    EXPECT_EQ(items[0], &before);
    // Takes out the item that was there beforehand, leaving only what the node appended.
    items.RemoveAt(0);
    EXPECT_EQ(HandlesOf(items), (std::vector<std::uint64_t>{0x1, 0x20, kTopBitHandle}));
}

TEST_F(GJInfoFloor, FilesItemsUnderTheNodesOfTheirTypes) {
    CVQDWGData_FloorInfo floor;
    // The floor has no nodes yet; it makes one for a type when the first item of that type
    // arrives.
    EXPECT_EQ(floor.AddData_GJInfo(NewItem(0x40, 301)), 1);
    EXPECT_EQ(floor.AddData_GJInfo(NewItem(0x41, 301)), 1);
    EXPECT_EQ(floor.AddData_GJInfo(NewItem(0x40, -5)), 1) << "same handle, other type";
    EXPECT_EQ(floor.AddData_GJInfo(NewItem(0x10, 101)), 1);

    CVQDWGData_ComTypeInfo* node = nullptr;
    ASSERT_EQ(floor.FindData_ComTypeInfo(301, node), 1);
    EXPECT_EQ(node->GetComType(), 301);
    CVQDWGData_ComTypeInfo* untouched = node;
    EXPECT_EQ(floor.FindData_ComTypeInfo(102, untouched), 0);
    EXPECT_EQ(untouched, node);

    CVQDWGData_GJInfoArr items;
    EXPECT_EQ(floor.GetData_AllGJInfo(items), 1);
    std::vector<int> types;
    for (const CVQDWGData_GJInfo* item : items) types.push_back(item->GetComType());
    EXPECT_EQ(types, (std::vector<int>{-5, 101, 301, 301})) << "types ascend as signed numbers";
    // Ordered by type first and by handle within a type: -5 gives 0x40, 101 gives 0x10, and 301
    // gives 0x40 and 0x41.
    EXPECT_EQ(HandlesOf(items), (std::vector<std::uint64_t>{0x40, 0x10, 0x40, 0x41}));
    floor.GetData_AllGJInfo(items);
    EXPECT_EQ(items.GetSize(), 8) << "appended, not emptied";
}

TEST_F(GJInfoFloor, ARefusedItemLeavesTheNodeMadeForIt) {
    CVQDWGData_FloorInfo floor;
    auto* node = new CVQDWGData_ComTypeInfo;
    node->SetComType(501);
    EXPECT_EQ(floor.AddData_ComTypeInfo(node), 1);
    auto* twin = new CVQDWGData_ComTypeInfo;
    twin->SetComType(501);
    EXPECT_EQ(floor.AddData_ComTypeInfo(twin), 0);
    delete twin;

    // There is no node of 801 yet, so the floor makes one here; the refused second item below does
    // not remove it.
    ASSERT_EQ(floor.AddData_GJInfo(NewItem(0x7, 801)), 1);
    CVQDWGData_GJInfo* again = NewItem(0x7, 801);
    EXPECT_EQ(floor.AddData_GJInfo(again), 0);
    delete again;
    CVQDWGData_ComTypeInfo* made = nullptr;
    EXPECT_EQ(floor.FindData_ComTypeInfo(801, made), 1);
}

TEST_F(GJInfoFloor, TheLowestTypeHoldingTheHandleAnswers) {
    const AcDbObjectId line = cachetest::AppendLine(database());
    const AcDbObjectId other = cachetest::AppendLine(database(), 5);
    CVQDWGData_FloorInfo floor;
    CVQDWGData_GJInfo* beam = NewItem(line.handle().value(), 301);
    CVQDWGData_GJInfo* column = NewItem(line.handle().value(), 101);
    floor.AddData_GJInfo(beam);
    // Added after the beam but under the lower type, 101 against 301, so the result shows that
    // type order decides and not the order of adding.
    floor.AddData_GJInfo(column);
    CVQDWGData_GJInfo* found = nullptr;
    EXPECT_EQ(floor.FindData_GJInfo(line, found), 1);
    EXPECT_EQ(found, column);
    CVQDWGData_GJInfo* untouched = beam;
    EXPECT_EQ(floor.FindData_GJInfo(other, untouched), 0);
    EXPECT_EQ(untouched, beam);
}

TEST_F(GJInfoRoot, FloorsAreFiledUnderTheirExactNames) {
    CVQDWG_GJData tree;
    CVQDWGData_FloorInfo* lower = NewFloor(L"\\f1.dwg");
    CVQDWGData_FloorInfo* upper = NewFloor(L"\\F1.dwg");
    EXPECT_EQ(tree.AddFloorInfo(lower), 1);
    EXPECT_EQ(tree.AddFloorInfo(upper), 1) << "letter case makes another floor";
    CVQDWGData_FloorInfo* twin = NewFloor(L"\\F1.dwg");
    EXPECT_EQ(tree.AddFloorInfo(twin), 0);
    delete twin;

    EXPECT_EQ(tree.FindFloorInfo(L"\\f1.dwg"), lower);
    EXPECT_EQ(tree.FindFloorInfo(L"\\F1.dwg"), upper);
    // The backslash is part of the name; the root does not strip or add one.
    EXPECT_EQ(tree.FindFloorInfo(L"F1.dwg"), nullptr);

    // The root keeps the key from the time of filing. The floor is still found, and deleted, under
    // "\F1.dwg", while "\F9.dwg" finds nothing.
    upper->SetDWGFileName(L"\\F9.dwg");
    EXPECT_EQ(tree.FindFloorInfo(L"\\F1.dwg"), upper) << "renaming does not re-key";
    EXPECT_EQ(tree.FindFloorInfo(L"\\F9.dwg"), nullptr);

    EXPECT_EQ(tree.DelFloorInfo(L"\\F9.dwg"), 0);
    // Gives the floor an item, so the deletion also covers a floor that is not empty.
    upper->AddData_GJInfo(NewItem(1, 301));
    EXPECT_EQ(tree.DelFloorInfo(L"\\F1.dwg"), 1);
    EXPECT_EQ(tree.FindFloorInfo(L"\\F1.dwg"), nullptr);
    EXPECT_EQ(tree.FindFloorInfo(L"\\f1.dwg"), lower);
    EXPECT_EQ(tree.DelFloorInfo(L"\\F1.dwg"), 0);
}

TEST_F(GJInfoRoot, DeletingAFloorDropsTheLinksOtherFloorsHeldToItsItems) {
    CVQDWG_GJData tree;
    CVQDWGData_FloorInfo* kept = NewFloor(L"\\F1.dwg");
    CVQDWGData_FloorInfo* doomed = NewFloor(L"\\F2.dwg");
    tree.AddFloorInfo(kept);
    tree.AddFloorInfo(doomed);
    CVQDWGData_GJInfo* column = NewItem(0x10, 101);
    CVQDWGData_GJInfo* neighbour = NewItem(0x11, 101);
    CVQDWGData_GJInfo* above = NewItem(0x99, 101);
    kept->AddData_GJInfo(column);
    kept->AddData_GJInfo(neighbour);
    doomed->AddData_GJInfo(above);
    column->AddRelationGJ(neighbour);
    column->AddRelationGJ(above);
    // A link back from the doomed floor to the kept one: deleting `above` must drop the link only,
    // not the column it leads to.
    above->AddRelationGJ(column);

    // Deletes `above` with its floor. If the column's link to it stayed, the column would hold a
    // pointer to a deleted item; of its two links only the neighbour may remain.
    EXPECT_EQ(tree.DelFloorInfo(L"\\F2.dwg"), 1);
    CVQDWGData_GJInfoArr links;
    column->GetRelationGjInfoArr(links);
    ASSERT_EQ(links.GetSize(), 1);
    EXPECT_EQ(links[0], neighbour);
}

}  // namespace
