/*
 * Checks the search for the closed region round a picked point among loose straight and arc edges.
 * FindRegionAround gets the edges in no special order and has to split them where they cross,
 * overlap or touch, then return the outer loop and, when asked, the islands in it. The cases are
 * kept as data and run in three variants, so that direction, order and position of the edges are
 * shown not to matter. Expected areas are worked out by hand.
 */
#include "host/ed/PlanarRegions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using vqed::BulgeEdge;
using vqed::FindRegionAround;
using vqed::Region;

constexpr double kPi = 3.14159265358979323846;
// Areas of these cases (up to 10^4) agree to far better than this.
constexpr double kAreaTolerance = 1e-6;

// Appends to the list instead of replacing it, so several boxes can share one drawing.
void AddBox(std::vector<BulgeEdge>& edges, double x0, double y0, double x1, double y1) {
    const AcGePoint2d a(x0, y0), b(x1, y0), c(x1, y1), d(x0, y1);
    edges.insert(edges.end(), {{a, b, 0}, {b, c, 0}, {c, d, 0}, {d, a, 0}});
}

// The area and vertex count are those of the outer loop alone: the ring round the island expects
// the full 10000, not 10000 - 3600. Where found is false the last three values are not looked at.
struct Case {
    std::string name;
    std::vector<BulgeEdge> edges;
    AcGePoint2d pick;
    bool found;
    double area;
    std::size_t vertices;
    std::size_t islands;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    std::vector<BulgeEdge> nested;
    AddBox(nested, 0, 0, 100, 100);
    AddBox(nested, 20, 20, 80, 80);
    cases.push_back({"inside the inner box", nested, {50, 50}, true, 3600, 4, 0});
    cases.push_back({"ring round the island", nested, {10, 10}, true, 10000, 4, 1});
    cases.push_back({"outside everything", nested, {200, 10}, false, 0, 0, 0});

    const std::vector<BulgeEdge> hash = {{{0, 10}, {30, 10}, 0},
                                         {{0, 20}, {30, 20}, 0},
                                         {{10, 0}, {10, 30}, 0},
                                         {{20, 0}, {20, 30}, 0}};
    // The corners of the middle cell are crossings, not ends of edges: x and y from 10 to 20 give
    // 100. The cell round (5, 15) is open at x = 0, so it is no region.
    cases.push_back({"middle of crossing lines", hash, {15, 15}, true, 100, 4, 0});
    cases.push_back({"between loose ends", hash, {5, 15}, false, 0, 0, 0});

    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle and the two
    // arcs make a full one of radius 10. The line cuts it at (-10, 0) and (10, 0), which leaves
    // two vertices and half of 100 * pi.
    const std::vector<BulgeEdge> cutCircle = {
        {{-10, 0}, {10, 0}, 1}, {{10, 0}, {-10, 0}, 1}, {{-20, 0}, {20, 0}, 0}};
    cases.push_back({"half of a cut circle", cutCircle, {0, -5}, true, 50 * kPi, 2, 0});

    std::vector<BulgeEdge> overlapping;
    AddBox(overlapping, 0, 0, 10, 10);
    AddBox(overlapping, 0, 0, 5, 10);
    // The boxes have the left side in common and overlap along top and bottom. Only the side at x
    // = 5 divides them, leaving 5 by 10 round the pick.
    cases.push_back({"boxes sharing sides", overlapping, {7, 5}, true, 50, 4, 0});

    std::vector<BulgeEdge> tangent;
    AddBox(tangent, 0, 0, 20, 10);
    // A quarter circle about (0, 10) leaving the bottom corner along the bottom edge and
    // curving up to the top: the quarter disc lies over it.
    tangent.push_back({{0, 0}, {10, 10}, std::tan(kPi / 8)});
    // At (0, 0) the arc and the bottom edge start in the same direction, so only the curvature
    // tells which of them comes first round that vertex.
    cases.push_back({"under a tangent arc", tangent, {18, 2}, true, 200 - 25 * kPi, 4, 0});
    cases.push_back({"over a tangent arc", tangent, {1, 9}, true, 25 * kPi, 3, 0});

    std::vector<BulgeEdge> tee;
    AddBox(tee, 0, 0, 10, 10);
    tee.push_back({{5, 10}, {5, 15}, 0});  // a loose end on the outside
    tee.push_back({{5, 0}, {5, 10}, 0});   // a wall meeting both sides
    // The wall halves the box to 5 by 10. The loose end above must add neither a vertex nor area.
    cases.push_back({"one side of a wall", tee, {2, 2}, true, 50, 4, 0});
    return cases;
}

void ExpectCase(const Case& c, const std::vector<BulgeEdge>& edges, const AcGePoint2d& pick,
                const std::string& variant) {
    Region region;
    const bool found = FindRegionAround(edges, pick, true, region);
    // ASSERT_EQ leaves only this function, so the remaining variants and cases still run.
    ASSERT_EQ(found, c.found) << c.name << " " << variant;
    if (!found) return;
    EXPECT_NEAR(region.outer.area, c.area, kAreaTolerance) << c.name << " " << variant;
    EXPECT_EQ(region.outer.vertices.size(), c.vertices) << c.name << " " << variant;
    EXPECT_EQ(region.islands.size(), c.islands) << c.name << " " << variant;
}

TEST(PlanarRegions, CasesAndTheirVariants) {
    for (const Case& c : Cases()) {
        ExpectCase(c, c.edges, c.pick, "as given");

        std::vector<BulgeEdge> reversed = c.edges;
        std::reverse(reversed.begin(), reversed.end());
        // Swapping the ends alone would make an arc bow to the other side of its chord; the bulge
        // has to change sign with them.
        for (BulgeEdge& edge : reversed) edge = {edge.end, edge.start, -edge.bulge};
        ExpectCase(c, reversed, c.pick, "each edge reversed, in reverse order");

        // Products of such coordinates are about 2e11, where neighbouring doubles lie some 3e-5
        // apart. An area summed from them directly could miss the tolerance of 1e-6.
        const AcGeVector2d offset(3.0e5, -7.0e5);  // far out on a building's drawing
        std::vector<BulgeEdge> moved = c.edges;
        for (BulgeEdge& edge : moved) edge = {edge.start + offset, edge.end + offset, edge.bulge};
        ExpectCase(c, moved, c.pick + offset, "translated");
    }
}

TEST(PlanarRegions, LoopsRunCounterClockwiseFromTheLowestLeftVertex) {
    std::vector<BulgeEdge> box;
    const AcGePoint2d a(0, 0), b(0, 10), c(10, 10), d(10, 0);
    box.insert(box.end(), {{c, b, 0}, {a, b, 0}, {d, a, 0}, {c, d, 0}});  // mixed directions
    Region region;
    ASSERT_TRUE(FindRegionAround(box, {5, 5}, false, region));
    // The comparison fixes the starting vertex as well as the direction: (0, 0), (10, 0), (10,
    // 10), (0, 10), whichever way the edges were given.
    EXPECT_EQ(region.outer.vertices, (std::vector<AcGePoint2d>{a, d, c, b}));
}

TEST(PlanarRegions, IslandsAreOnlyThoseDirectlyInside) {
    std::vector<BulgeEdge> edges;
    AddBox(edges, 0, 0, 100, 100);
    AddBox(edges, 10, 10, 60, 60);  // an island
    AddBox(edges, 20, 20, 30, 30);  // inside the island: not an island of the outer region
    AddBox(edges, 70, 70, 90, 90);  // another island
    Region region;
    ASSERT_TRUE(FindRegionAround(edges, {95, 5}, true, region));
    ASSERT_EQ(region.islands.size(), 2u);
    // The sum holds for either order of the two islands: 50 * 50 and 20 * 20. Counting the
    // innermost box would change it by 100.
    EXPECT_NEAR(region.islands[0].area + region.islands[1].area, 2500 + 400, kAreaTolerance);
}

}  // namespace
