#include <gtest/gtest.h>

#include "PolyCases.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/ChainCrossing.h"

namespace {

using cadbase::PolyVertices;
using cadbase_test::MakePoly;

struct Case {
    const char* name;
    PolyVertices poly;
    bool meets;
};

std::vector<Case> RingCases() {
    return {
        {"simple square", MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), false},
        {"figure eight", MakePoly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true), true},
        {"two squares touching at a corner",
         MakePoly({{0, 0, 0},
                   {10, 0, 0},
                   {10, 10, 0},
                   {20, 10, 0},
                   {20, 20, 0},
                   {10, 20, 0},
                   {10, 10, 0},
                   {0, 10, 0}},
                  true),
         true},
        {"a vertex touching another edge",
         MakePoly(
             {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 6, 0}, {10, 5, 0}, {0, 4, 0}},
             true),
         true},
        {"a vertex close to another edge",
         MakePoly(
             {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 6, 0}, {9.99, 5, 0}, {0, 4, 0}},
             true),
         false},
        {"circle of two half arcs", MakePoly({{0, 0, 1}, {10, 0, 1}}, true), false},
        {"line and half circle", MakePoly({{0, 0, 0}, {10, 0, 1}}, true), false},
        {"an arc bulging across the opposite edge",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 4, -1}, {0, 4, 0}}, true), true},
        {"an arc bulging outward", MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 4, 1}, {0, 4, 0}}, true),
         false},
        {"repeated vertex",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), false},
        {"a spike that runs back",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 5, 0}, {0, 10, 0}}, true), true},
    };
}

TEST(SelfIntersect, RingsInEveryVariant) {
    for (const Case& c : RingCases()) {
        for (const cadbase_test::Variant& v : cadbase_test::RingVariants(c.poly))
            EXPECT_EQ(cadbase::PolyMeetsItself(v.poly), c.meets) << c.name << ", " << v.name;
    }
}

TEST(SelfIntersect, OpenChains) {
    const Case cases[] = {
        {"a bend", MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false), false},
        {"crossing", MakePoly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, false), true},
        {"running back over itself", MakePoly({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false), true},
        {"ending where it started",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}, false), false},
        {"ending on its first edge",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 0, 0}}, false), true},
        {"an arc meeting the next line again",
         MakePoly({{0, 0, -1}, {10, 0, 0}, {5, 10, 0}, {5, -10, 0}}, false), true},
        {"one edge", MakePoly({{0, 0, 0}, {10, 0, 0}}, false), false},
    };
    for (const Case& c : cases) EXPECT_EQ(cadbase::PolyMeetsItself(c.poly), c.meets) << c.name;
}

CArray<CGeBorder> Borders(const PolyVertices& poly) {
    CArray<CGeBorder> borders;
    for (int i = 0; i < poly.EdgeCount(); ++i) {
        const AcGePoint2d a = poly.points[i];
        const AcGePoint2d b = poly.points[poly.EdgeEnd(i)];
        borders.Add(CGeBorder(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0), poly.bulges[i]));
    }
    return borders;
}

TEST(SelfIntersect, EdgeListsAgreeWithPolylines) {
    for (const Case& c : RingCases())
        EXPECT_EQ(AreaOpr::IsSelfIntersect(Borders(c.poly)), c.meets ? 1 : 0) << c.name;
    // An edge list that does not return to its start: the first and last edges are no
    // neighbours, and their touch counts.
    CArray<CGeBorder> chain = Borders(MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true));
    EXPECT_EQ(AreaOpr::IsSelfIntersect(chain), 0);
    chain[2].SetPointEnd(AcGePoint3d(5, 0, 0));
    EXPECT_EQ(AreaOpr::IsSelfIntersect(chain), 1);
    // A null edge at the end does not make the chain a ring.
    chain.Add(CGeBorder(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 0, 0), 0.0));
    EXPECT_EQ(AreaOpr::IsSelfIntersect(chain), 1);
}

}  // namespace
