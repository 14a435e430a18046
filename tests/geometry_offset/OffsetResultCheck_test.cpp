// The shared checker of offset results, on hand-made results that are sound or carry one
// fault each: the checker must tell them apart, and name the fault.

#include "tests/support/OffsetResultCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vqtest::OffsetCheckCase;
using vqtest::PolyVertex;

// Runs counter-clockwise, so the left of each edge is the inside: a positive distance in the rows
// shrinks the square and a negative one grows it.
const std::vector<PolyVertex> kSquare = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
// A 1000 × 600 rectangle with 20 mm fillets, counter-clockwise.
const double kQuarter = 0.41421356237309503;
// A bulge belongs to the edge that starts at its vertex, so edges 1, 3, 5 and 7 are the quarter
// arcs. The first runs from (980, 0) to (1000, 20) about (980, 20).
const std::vector<PolyVertex> kRounded = {
    {20, 0},    {980, 0, kQuarter},  {1000, 20}, {1000, 580, kQuarter},
    {980, 600}, {20, 600, kQuarter}, {0, 580},   {0, 20, kQuarter}};

struct CheckRow {
    // Also becomes the test's name once characters other than letters and digits are replaced, so
    // two rows must still differ after that.
    const char* name;
    std::vector<PolyVertex> input;
    std::vector<double> distances;  // to the left of each edge
    std::vector<PolyVertex> result;
    unsigned flags;
    // Searched for as a substring of the reported fault, so rewording a fault in the checker can
    // break rows here.
    const char* fault;  // a word of the fault, empty for a sound result
};

// Some outlines appear twice with other flags, to show what a flag changes. Shrinking by 600 puts
// the sides at 600 and 1000 - 600 = 400, so each edge runs backwards. The bevel from (1000, -100)
// to (1100, 0) passes about 70.7 from the corner (1000, 0), less than the 100 asked for. A cover
// of 25 exceeds the fillet radius of 20, so the arcs vanish and four edges answer for eight; grown
// by 25 the radius becomes 45.
const CheckRow kRows[] = {
    {"square shrunk by 100",
     kSquare,
     {100, 100, 100, 100},
     {{100, 100}, {900, 100}, {900, 900}, {100, 900}},
     0,
     ""},
    {"square grown by 100",
     kSquare,
     {-100, -100, -100, -100},
     {{-100, -100}, {1100, -100}, {1100, 1100}, {-100, 1100}},
     0,
     ""},
    {"square shrunk by 600 turns inside out",
     kSquare,
     {600, 600, 600, 600},
     {{600, 600}, {400, 600}, {400, 400}, {600, 400}},
     0,
     "closer than"},
    {"inside out, with directions demanded",
     kSquare,
     {600, 600, 600, 600},
     {{600, 600}, {400, 600}, {400, 400}, {600, 400}},
     vqtest::kSameDirection,
     "runs against"},
    {"square shrunk by 500 to a point",
     kSquare,
     {500, 500, 500, 500},
     {{500, 500}, {500, 500}, {500, 500}, {500, 500}},
     0,
     "no edge"},
    {"one edge 0.01 off its offset",
     kSquare,
     {100, 100, 100, 100},
     {{100, 100}, {900, 100}, {900.01, 900}, {100, 900}},
     0,
     "offset of no input edge"},
    {"ring listed the other way round",
     kSquare,
     {-100, -100, -100, -100},
     {{-100, -100}, {-100, 1100}, {1100, 1100}, {1100, -100}},
     0,
     "other way round"},
    {"connectors that cross",
     kSquare,
     {100, 100, 100, 100},
     {{100, 100}, {900, 100}, {100, 900}, {900, 900}},
     vqtest::kConnectorsAllowed,
     "cross"},
    {"bevel connector too close to the corner",
     kSquare,
     {-100, -100, -100, -100},
     {{0, -100},
      {1000, -100},
      {1100, 0},
      {1100, 1000},
      {1000, 1100},
      {0, 1100},
      {-100, 1000},
      {-100, 0}},
     vqtest::kConnectorsAllowed,
     "closer than"},
    {"bevel connector without leave",
     kSquare,
     {-100, -100, -100, -100},
     {{0, -100},
      {1000, -100},
      {1100, 0},
      {1100, 1000},
      {1000, 1100},
      {0, 1100},
      {-100, 1000},
      {-100, 0}},
     0,
     "offset of no input edge"},
    {"fillets smaller than the cover vanish",
     kRounded,
     {25, 25, 25, 25, 25, 25, 25, 25},
     {{25, 25}, {975, 25}, {975, 575}, {25, 575}},
     0,
     ""},
    {"fillets grow with the cover",
     kRounded,
     {-25, -25, -25, -25, -25, -25, -25, -25},
     {{20, -25},
      {980, -25, kQuarter},
      {1025, 20},
      {1025, 580, kQuarter},
      {980, 625},
      {20, 625, kQuarter},
      {-25, 580},
      {-25, 20, kQuarter}},
     0,
     ""},
    {"fillet bent the other way",
     kRounded,
     {-25, -25, -25, -25, -25, -25, -25, -25},
     {{20, -25},
      {980, -25, -kQuarter},
      {1025, 20},
      {1025, 580, kQuarter},
      {980, 625},
      {20, 625, kQuarter},
      {-25, 580},
      {-25, 20, kQuarter}},
     0,
     "offset of no input edge"},
};

class OffsetResultCheckRows : public ::testing::TestWithParam<CheckRow> {};

// A sound row must give no fault and almost no deviation; a faulty row must be refused for the
// reason it names, not just refused.
TEST_P(OffsetResultCheckRows, TellsSoundFromFaulty) {
    const CheckRow& row = GetParam();
    OffsetCheckCase c;
    c.input = row.input;
    c.distances = row.distances;
    c.result = row.result;
    c.flags = row.flags;
    const vqtest::OffsetCheckReport report = vqtest::CheckOffsetResult(c);
    if (std::string(row.fault).empty()) {
        EXPECT_TRUE(report.sound()) << report.fault;
        EXPECT_LT(report.worstDeviation, 1e-9);
    } else {
        EXPECT_NE(report.fault.find(row.fault), std::string::npos) << report.fault;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "square shrunk by
// 100" turns into "square_shrunk_by_100".
INSTANTIATE_TEST_SUITE_P(Rows, OffsetResultCheckRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CheckRow>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 // The cast matters because std::isalnum has undefined behaviour
                                 // for a negative char.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// Far from the origin the same sound offset stays sound, and the given sources are held to.
TEST(OffsetResultCheck, SiteCoordinatesAndGivenSources) {
    OffsetCheckCase c;
    // Input and result get the same shift, so the distance between them stays 100 while the
    // coordinates grow to millions.
    for (const PolyVertex& v : kSquare) c.input.push_back({v.x + 3e6, v.y - 7e6, 0.0});
    c.distances = {100, 100, 100, 100};
    for (const PolyVertex& v :
         std::vector<PolyVertex>{{100, 100}, {900, 100}, {900, 900}, {100, 900}}) {
        c.result.push_back({v.x + 3e6, v.y - 7e6, 0.0});
    }
    // Entry i names the input edge that result edge i was moved from.
    c.sources = {0, 1, 2, 3};
    EXPECT_TRUE(vqtest::CheckOffsetResult(c).sound());
    // The geometry is unchanged and only the sources are turned by one, so the bottom edge now
    // claims the right side. The fault can come from nothing but the sources.
    c.sources = {1, 2, 3, 0};
    EXPECT_NE(vqtest::CheckOffsetResult(c).fault.find("its source edge"), std::string::npos);
}

}  // namespace
