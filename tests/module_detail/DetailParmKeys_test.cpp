/*
 * Checks which kinds of value a parameter key may hold, by putting sample keys through the seven
 * range tests of BimDetailParm. A case names the tests that must accept its key, and the others
 * must answer 0, so both a missing and an unwanted match are caught.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/BimDetailParmKeys.h"
#include "tests/support/HostSession.h"

namespace {

// Which of the seven tests accept a key, one letter each: integer, double, XYZ, buffer,
// string, handle, reference.
struct KeyCase {
    int key;
    const char* accepted;
};

class DetailParmKeys : public vqtest::HostSession, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DetailParmKeys, BelongToTheirRange) {
    const KeyCase& c = GetParam();
    const std::string accepted = c.accepted;
    // Turns the letters of a case into the expected answers, 1 where the letter is present and 0
    // where it is not.
    const auto has = [&](char letter) { return accepted.find(letter) != std::string::npos; };
    EXPECT_EQ(BimDetailParm::IsIntergerKey(c.key), has('i') ? 1 : 0);
    EXPECT_EQ(BimDetailParm::IsDoubleKey(c.key), has('d') ? 1 : 0);
    EXPECT_EQ(BimDetailParm::IsXYZKey(c.key), has('x') ? 1 : 0);
    EXPECT_EQ(BimDetailParm::IsBufKey(c.key), has('b') ? 1 : 0);
    EXPECT_EQ(BimDetailParm::IsStringKey(c.key), has('s') ? 1 : 0);
    EXPECT_EQ(BimDetailParm::IsHandleKey(c.key), has('h') ? 1 : 0);
    EXPECT_EQ(BimDetailParm::IsReferenceKey(c.key), has('r') ? 1 : 0);
}

// Small ranges are tried at both ends, such as 2 and 10000 for integers. From 10000000 on the
// leading digit picks the kind, so 19999999 is an integer and 20000000 a double, and the reference
// test accepts these keys too.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetailParmKeys,
    ::testing::Values(KeyCase{0, ""}, KeyCase{1, ""}, KeyCase{2, "i"}, KeyCase{10000, "i"},
                      KeyCase{10001, ""}, KeyCase{10002, "d"}, KeyCase{20000, "d"},
                      KeyCase{20001, ""}, KeyCase{20002, "x"}, KeyCase{30000, "x"},
                      KeyCase{30001, ""}, KeyCase{30002, "b"}, KeyCase{40000, "b"},
                      KeyCase{40001, ""}, KeyCase{40002, "s"}, KeyCase{50000, "s"},
                      KeyCase{50001, ""}, KeyCase{50002, "h"}, KeyCase{60000, "h"},
                      KeyCase{60001, ""}, KeyCase{60002, "r"}, KeyCase{9999999, "r"},
                      KeyCase{10000000, "ir"}, KeyCase{19999999, "ir"}, KeyCase{20000000, "dr"},
                      KeyCase{35000000, "xr"}, KeyCase{45000000, "br"}, KeyCase{55000000, "sr"},
                      KeyCase{65000000, "hr"}, KeyCase{75000000, "r"}, KeyCase{80000000, "r"},
                      KeyCase{INT_MAX, "r"}, KeyCase{-1, ""}, KeyCase{-10000000, ""},
                      KeyCase{INT_MIN, ""}));

}  // namespace
