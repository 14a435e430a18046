// The outline cases of tests/data/cadbase/outlines.txt through the polyline functions, each
// closed outline also in its metamorphic variants. A failing case leaves an SVG picture of its
// input and result in the working folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OutlineFile.h"
#include "PolyCases.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/LoopArea.h"
#include "support/cadbase/NeedlessVertices.h"
#include "support/cadbase/PolylineVertices.h"
#include "support/cadbase/VqPoly.h"

namespace {

using cadbase::PolyVertices;
using cadbase_test::OutlineCase;

// Reads the case file afresh on each call, so no test sees changes made by another. The folder
// comes from the build as VQ_TEST_DATA_DIR, which keeps the tests independent of the working
// folder.
std::vector<OutlineCase> Cases() {
    return cadbase_test::ReadOutlineCases(std::string(VQ_TEST_DATA_DIR) + "/cadbase/outlines.txt");
}

// The variants of an outline a case is checked on: the outline itself first.
std::vector<cadbase_test::Variant> VariantsOf(const PolyVertices& poly) {
    // An open outline has one variant only: restarting it at another vertex would join its last
    // vertex to its first and make a different shape.
    if (!poly.closed) return {{"as given", poly}};
    return cadbase_test::RingVariants(poly);
}

// Compares coordinates exactly, with no tolerance, so a clean-up that recomputes a vertex instead
// of keeping it is caught. Bulges are left out, since merging two arcs rightly changes them.
bool IsInputVertex(const AcGePoint2d& p, const PolyVertices& input) {
    return std::any_of(input.points.begin(), input.points.end(),
                       [&p](const AcGePoint2d& q) { return p.x == q.x && p.y == q.y; });
}

TEST(OutlineCases, SelfCrossing) {
    for (const OutlineCase& c : Cases()) {
        // A negative count means the block makes no statement about crossings, so there is nothing
        // to compare.
        if (c.crosses < 0) continue;
        for (const cadbase_test::Variant& v : VariantsOf(c.poly)) {
            AcDbPolyline polyline;
            cadbase::WriteVertices(v.poly, polyline);
            const int crosses = VqPoly::IsSelfIntersect(polyline);
            // The polyline's edge list answers alike.
            CArray<CGeBorder> borders;
            AreaOpr::GetBorderFrom(polyline, borders);
            const int edgesCross = AreaOpr::IsSelfIntersect(borders);
            const std::string where = c.name + " (line " + std::to_string(c.line) + "), " + v.name;
            EXPECT_EQ(crosses, c.crosses) << where;
            EXPECT_EQ(edgesCross, c.crosses) << where << ", edge list";
            // This check has no result outline, so the input is drawn as both paths.
            if (crosses != c.crosses || edgesCross != c.crosses)
                cadbase_test::WriteSvg(c.name + " " + v.name, v.poly, v.poly);
        }
    }
}

TEST(OutlineCases, CleanUpKeepsInputVerticesAndTheArea) {
    for (const OutlineCase& c : Cases()) {
        for (const cadbase_test::CleanExpectation& expected : c.cleanUps) {
            for (const cadbase_test::Variant& v : VariantsOf(c.poly)) {
                const bool absolute = (expected.mode & cadbase::kDropTinyEdges) != 0;
                // The limit for tiny edges is a fixed length, so the listed vertices hold at the
                // original size only: an edge of 0.0005 scaled by 1000 becomes 0.5 and is tiny no
                // longer.
                if (absolute && v.scale != 1.0) continue;
                AcDbPolyline polyline;
                cadbase::WriteVertices(v.poly, polyline);
                ASSERT_EQ(VqPoly::RemoveVertexNotNeed(polyline, expected.mode), 1);
                const PolyVertices result = cadbase::ReadVertices(polyline);
                const std::string where = c.name + " (line " + std::to_string(c.line) + "), mode " +
                                          std::to_string(expected.mode) + ", " + v.name;
                // The number of vertices left must agree in every variant, while the listed
                // indices refer to the order of the outline as given.
                const bool count = result.VertexCount() == static_cast<int>(expected.kept.size());
                bool fromInput = result.closed == v.poly.closed;
                for (const AcGePoint2d& p : result.points)
                    fromInput = fromInput && IsInputVertex(p, v.poly);
                // For the outline as given, exactly the listed vertices in their order.
                bool exact = count;
                // The count is tested first because the loop indexes the result by the expected
                // list; a shorter result would be read past its end.
                if (count && (v.name == "start 0" || v.name == "as given"))
                    for (size_t k = 0; k < expected.kept.size(); ++k)
                        exact =
                            exact && cadbase_test::SamePoint(result.points[static_cast<int>(k)],
                                                             v.poly.points[expected.kept[k]], 0.0);
                // Dropping a tiny edge moves the outline by the edge's length at most.
                const double areaTol =
                    (absolute ? 0.01 : cadbase_test::kInvariantTol) * v.scale * v.scale;
                // Areas grow with the square of the scale, and the tolerance with them: at scale
                // 1000 the usual 1e-6 becomes 1, at 0.125 about 1.6e-8.
                const double areaChange =
                    cadbase::MeasureLoop(result).area - cadbase::MeasureLoop(v.poly).area;
                // An open outline encloses nothing, so its area check passes unconditionally.
                const bool area = !v.poly.closed || std::fabs(areaChange) <= areaTol;
                EXPECT_TRUE(count) << where << ": " << result.VertexCount() << " vertices left";
                EXPECT_TRUE(fromInput) << where << ": " << cadbase_test::Describe(result);
                EXPECT_TRUE(exact) << where << ": " << cadbase_test::Describe(result);
                EXPECT_TRUE(area) << where << ": the area changed by " << areaChange;
                if (!(count && fromInput && exact && area))
                    cadbase_test::WriteSvg(where, v.poly, result);
            }
        }
    }
}

}  // namespace
