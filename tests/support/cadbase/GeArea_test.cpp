#include "support/cadbase/GeArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PolyCases.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/LoopArea.h"

namespace {

using cadbase::PolyVertices;
using cadbase_test::kInvariantTol;
using cadbase_test::MakePoly;

constexpr double kPi = 3.14159265358979323846;

CGeArea Region(const CArray<CGeBorder>& borders) {
    CGeArea area;
    area.Set(borders);
    return area;
}

const PolyVertices kSquare = MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);

TEST(LoopArea, KnownAreasAndLengths) {
    struct Case {
        const char* name;
        PolyVertices poly;
        double area, length;
    } cases[] = {
        {"square", kSquare, 100, 40},
        {"circle of two halves", MakePoly({{0, 0, 1}, {10, 0, 1}}, true), 25 * kPi, 10 * kPi},
        {"square with a half circle bitten out",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, -1}}, true), 100 - 12.5 * kPi,
         30 + 5 * kPi},
        {"open polyline closed by a chord", MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false),
         50, 20 + std::sqrt(200.0)},
    };
    for (const Case& c : cases) {
        for (const cadbase_test::Variant& v : cadbase_test::RingVariants(c.poly)) {
            if (!c.poly.closed && v.name != "translated") continue;
            const cadbase::LoopMeasure m = cadbase::MeasureLoop(v.poly);
            const double sign = v.reversed ? -1.0 : 1.0;
            const double s = v.scale;
            EXPECT_NEAR(m.area, sign * c.area * s * s, kInvariantTol * s * s)
                << c.name << ", " << v.name;
            EXPECT_NEAR(m.length, c.length * s, kInvariantTol * s) << c.name << ", " << v.name;
            EXPECT_EQ(m.Orientation(), v.reversed ? -1 : 1) << c.name << ", " << v.name;
        }
        EXPECT_NEAR(cadbase::MeasureLoop(cadbase_test::BordersOf(c.poly)).area, c.area,
                    kInvariantTol)
            << c.name;
    }
    // A loop that runs out and back encloses nothing.
    EXPECT_EQ(cadbase::MeasureLoop(MakePoly({{0, 0, 0}, {1e6, 1, 0}}, true)).Orientation(), 0);
}

TEST(GeArea, RoundTripAndOrientation) {
    CGeArea area = Region(cadbase_test::BordersOf(kSquare));
    EXPECT_EQ(area.GetBorderCount(), 4);
    CArray<CGeBorder> back;
    back.Add(CGeBorder());  // replaced
    area.Get(back);
    ASSERT_EQ(back.GetSize(), 4);
    EXPECT_TRUE(cadbase_test::SameBorder(back[2], cadbase_test::BordersOf(kSquare)[2], 0.0));

    const CGeArea copy = area;
    EXPECT_EQ(copy.GetPlaneVct().z, 1.0);
    EXPECT_EQ(Region(cadbase_test::BordersOf(cadbase_test::Reversed(kSquare))).GetPlaneVct().z,
              -1.0);
    const AcGeVector3d none =
        Region(cadbase_test::BordersOf(MakePoly({{0, 0, 0}, {5, 0, 0}}, true))).GetPlaneVct();
    EXPECT_TRUE(none.isZeroLength());
    EXPECT_TRUE(CGeArea().GetPlaneVct().isZeroLength());
}

TEST(GeArea, CheckLegal) {
    CArray<CGeBorder> gapped = cadbase_test::BordersOf(kSquare);
    gapped[1].SetPointBegin(AcGePoint3d(10.5, 0, 0));
    CArray<CGeBorder> nullEdge = cadbase_test::BordersOf(kSquare);
    nullEdge.InsertAt(1, CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 0, 0), 0.0));
    CArray<CGeBorder> open = cadbase_test::BordersOf(kSquare);
    open.RemoveAt(3);
    CArray<CGeBorder> oneEdge;
    oneEdge.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.0));

    struct Case {
        const char* name;
        CArray<CGeBorder> borders;
        double tol;
        int legal;
    } cases[] = {
        {"square", cadbase_test::BordersOf(kSquare), 1.0, 1},
        {"clockwise square", cadbase_test::BordersOf(cadbase_test::Reversed(kSquare)), 1.0, 1},
        {"line and half circle", cadbase_test::BordersOf(MakePoly({{0, 0, 0}, {10, 0, 1}}, true)),
         1.0, 1},
        {"a gap within the tolerance", gapped, 1.0, 1},
        {"a gap beyond the tolerance", gapped, 0.1, 0},
        {"open", open, 1.0, 0},
        {"a null edge", nullEdge, 1.0, 0},
        {"one edge", oneEdge, 1.0, 0},
        {"no area", cadbase_test::BordersOf(MakePoly({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, true)),
         1.0, 0},
        {"crossing itself",
         cadbase_test::BordersOf(MakePoly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true)),
         1.0, 0},
        {"touching itself",
         cadbase_test::BordersOf(MakePoly(
             {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 6, 0}, {10, 5, 0}, {0, 4, 0}},
             true)),
         1.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Region(c.borders).CheckLegal(c.tol), c.legal) << c.name;
}

TEST(AreaOprMaxArea, LargestRegionWhateverItsOrientation) {
    CArray<CGeArea> areas;
    EXPECT_LT(AreaOpr::GetMaxArea(areas), 0);
    areas.Add(Region(cadbase_test::BordersOf(kSquare)));
    areas.Add(Region(
        cadbase_test::BordersOf(cadbase_test::Reversed(cadbase_test::Scaled(kSquare, 2.0)))));
    areas.Add(Region(
        cadbase_test::BordersOf(cadbase_test::Scaled(kSquare, 2.0))));  // as large: the first stays
    areas.Add(Region(cadbase_test::BordersOf(cadbase_test::Scaled(kSquare, 0.5))));
    EXPECT_EQ(AreaOpr::GetMaxArea(areas), 1);
}

}  // namespace
