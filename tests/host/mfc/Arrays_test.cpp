/*
 * Exercises the two growable array templates and the wide-string number parsers at their limits:
 * both ends, one past the end, empty arrays and malformed text. The array tests follow one array
 * through a chain of edits, so each expected value depends on the steps before it. Several pass an
 * array its own elements, where growth could free the argument before it is copied.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/mfc/CStringArray.h"
#include "host/mfc/WideConvert.h"
#include "host/rx/AcArray.h"

namespace {

TEST(CArray, InsertAndRemoveAtBothEnds) {
    CArray<int> a;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Add(i), i);
    a.InsertAt(0, -1);
    a.InsertAt(a.GetSize(), 5);
    // The array is −1, 0, 1, 2, 3, 4, 5 at this point; two nines go in before the 2.
    a.InsertAt(3, 9, 2);
    ASSERT_EQ(a.GetSize(), 9);
    const int expected[] = {-1, 0, 1, 9, 9, 2, 3, 4, 5};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a[i], expected[i]);
    a.RemoveAt(0);
    a.RemoveAt(a.GetSize() - 1);
    // The end removals shift the nines to indexes 2 and 3, so this leaves 0 to 4 in order.
    a.RemoveAt(2, 2);
    ASSERT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[4], 4);
    // Index 4 exists, but two elements from there would run past the end, and the range is checked
    // as a whole.
    EXPECT_THROW(a.RemoveAt(4, 2), std::out_of_range);
    EXPECT_THROW(a.GetAt(5), std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
}

TEST(CArray, InsertingAnElementOfTheSameArrayCopiesItFirst) {
    CArray<CString> a;
    for (int i = 0; i < 4; ++i) a.Add(CString(L'x', i + 1));
    a.InsertAt(0, a[3]);  // the reference would dangle if the storage moved first
    EXPECT_EQ(a[0], L"xxxx");
    // The array holds five strings here. Growing to index 7 leaves 5 and 6 as empty strings.
    a.SetAtGrow(7, a[1]);
    EXPECT_EQ(a.GetSize(), 8);
    EXPECT_EQ(a[7], L"x");
    EXPECT_TRUE(a[6].IsEmpty());
}

TEST(Arrays, AppendingTheArraysOwnElementsCopiesThemFirst) {
    // Each append below outgrows the storage, which would free what the argument refers to.
    CArray<CString> strings;
    strings.Add(CString(L"first"));
    for (int i = 0; i < 40; ++i) strings.Add(strings[0]);
    EXPECT_EQ(strings[40], L"first");
    strings.Append(strings);
    ASSERT_EQ(strings.GetSize(), 82);
    EXPECT_EQ(strings[81], L"first");

    AcArray<CString> names(0, 1);
    names.append(CString(L"only"));
    // Index i is the last element at that moment, so each string is copied from the previous copy
    // and a bad one would carry through to the end.
    for (int i = 0; i < 40; ++i) names.append(names[i]);
    EXPECT_EQ(names[40], L"only");
    names.append(names);
    ASSERT_EQ(names.length(), 82);
    EXPECT_EQ(names[81], L"only");
}

TEST(CArray, CopyAndSetSize) {
    CStringArray names;
    names.Add(L"a");
    names.Add(L"b");
    CStringArray copy;
    copy.Add(L"old");
    copy.Copy(names);
    EXPECT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy[1], L"b");
    copy.SetSize(0, 8);
    EXPECT_TRUE(copy.IsEmpty());
    for (int i = 0; i < 1000; ++i) copy.Add(L"n");
    EXPECT_EQ(copy.GetUpperBound(), 999);
    CUIntArray types;
    types.Add(7);
    EXPECT_EQ(types.GetAt(0), 7u);
}

TEST(AcArray, GrowthStepAndEnds) {
    AcArray<int> a;  // capacity 0, growth step 8
    EXPECT_EQ(a.physicalLength(), 0);
    EXPECT_EQ(a.growLength(), 8);
    a.append(1);
    EXPECT_EQ(a.physicalLength(), 8);
    for (int i = 2; i <= 9; ++i) a.append(i);
    // The ninth element outgrows the first 8 slots. Only a lower bound is checked, so growth may
    // be larger than one step.
    EXPECT_GE(a.physicalLength(), 16);
    a.insertAt(0, 0);
    a.insertAt(a.length(), 10);
    // Inserting at the length appends; one further would leave a gap and throws.
    EXPECT_THROW(a.insertAt(a.length() + 1, 11), std::out_of_range);
    EXPECT_EQ(a.first(), 0);
    EXPECT_EQ(a.last(), 10);
    a.removeFirst();
    a.removeLast();
    EXPECT_EQ(a.length(), 9);
    EXPECT_EQ(a.first(), 1);
    EXPECT_EQ(a.last(), 9);
    const int capacity = a.physicalLength();
    // Shortening the array keeps its storage for reuse.
    a.setLogicalLength(0);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.physicalLength(), capacity);
    EXPECT_THROW(a.removeLast(), std::out_of_range);
    EXPECT_THROW(a.first(), std::out_of_range);
}

TEST(AcArray, FindGivesTheFirstOccurrenceFromAStart) {
    AcArray<int> a;
    for (int v : {3, 1, 3, 2}) a.append(v);
    int at = -1;
    EXPECT_TRUE(a.find(3, at));
    EXPECT_EQ(at, 0);
    EXPECT_TRUE(a.find(3, at, 1));
    EXPECT_EQ(at, 2);
    EXPECT_FALSE(a.find(3, at, 3));
    EXPECT_FALSE(a.contains(7));
    a.reverse();
    EXPECT_EQ(a[0], 2);
    // Reversed, the array is 2, 3, 1, 3. Only the first 3 goes, which leaves 2, 1, 3.
    EXPECT_TRUE(a.remove(3));
    EXPECT_EQ(a.length(), 3);
    EXPECT_EQ(a[1], 1);
}

TEST(WideConvert, DecimalPrefixes) {
    EXPECT_EQ(_wtoi(L"12abc"), 12);
    EXPECT_EQ(_wtoi(L"abc"), 0);
    EXPECT_EQ(_wtoi(L"  -7"), -7);
    EXPECT_EQ(_wtoi(L""), 0);
    EXPECT_EQ(_wtoi(nullptr), 0);
    // A value too large for an int stops at the largest int and does not wrap.
    EXPECT_EQ(_wtoi(L"99999999999"), 2147483647);
    EXPECT_DOUBLE_EQ(_wtof(L"2.5e1x"), 25.0);
    EXPECT_DOUBLE_EQ(_wtof(L"x2"), 0.0);
    EXPECT_DOUBLE_EQ(_wtof(L"-45"), -45.0);
}

}  // namespace
