// IsPtIn and IsPtOut over the outline cases of tests/data/geometry/point_in_polygon.txt,
// each closed outline also reversed, started at every vertex and moved far from the origin.

#include <functional>

#include "geometry/CVQGeoOpr.h"
#include "tests/geometry/PointCases.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::PolyVertex;

// Far from the origin, still within the drawings' range of coordinates.
const AcGeVector3d kFarAway(3e5, -7e5, 0);

struct Variant {
    std::string name;
    std::vector<PolyVertex> vertices;
    // Already added to `vertices`; the test adds it to each query point too, so the expected
    // answers still hold.
    AcGeVector3d shift;
};

// A closed outline of n vertices gives n + 2 variants: a square gives six, as given, moved,
// reversed and three other starts.
std::vector<Variant> VariantsOf(const vqtest::PointCase& c) {
    std::vector<Variant> variants = {{"as given", c.vertices, {0, 0, 0}}};
    std::vector<PolyVertex> moved = c.vertices;
    for (PolyVertex& v : moved) v.x += kFarAway.x, v.y += kFarAway.y;
    variants.push_back({"moved", moved, kFarAway});
    // An open outline has no edge from its last vertex to its first, so another start would change
    // the shape: 0-1-2 started at 1 would run 1-2-0.
    if (!c.closed) return variants;
    variants.push_back({"reversed", vqtest::Reversed(c.vertices, true), {0, 0, 0}});
    for (size_t first = 1; first < c.vertices.size(); ++first) {
        variants.push_back({"started at vertex " + std::to_string(first),
                            vqtest::StartedAt(c.vertices, first),
                            {0, 0, 0}});
    }
    return variants;
}

class PointInPolygonCases : public vqtest::HostSession {};

TEST_F(PointInPolygonCases, EveryCaseOfTheFile) {
    const auto cases = vqtest::ReadPointCases(VQ_TEST_DATA_DIR "/geometry/point_in_polygon.txt");
    // With no cases the loops below would pass having checked nothing.
    ASSERT_FALSE(cases.empty());
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    for (const vqtest::PointCase& c : cases) {
        const std::vector<Variant> variants = VariantsOf(c);
        for (const Variant& variant : variants) {
            // One outline serves all points of the variant, so later points query a polyline that
            // has already been queried.
            const auto outline = vqtest::MakePolyline(variant.vertices, c.closed);
            for (const vqtest::PointExpectation& p : c.points) {
                const AcGePoint3d point = AcGePoint3d(p.x, p.y, 0) + variant.shift;
                const int in = geo->IsPtIn(point, outline.get());
                const int out = geo->IsPtOut(point, outline.get(), p.tol);
                EXPECT_EQ(in, p.in) << "IsPtIn, line " << p.line << ", " << variant.name;
                EXPECT_EQ(out, p.out) << "IsPtOut, line " << p.line << ", " << variant.name;
                if (in != p.in || out != p.out) {
                    // The variant's position in the vector tells apart pictures of the same point:
                    // 0 as given, 1 moved, 2 reversed, 3 started at vertex 1. The subtraction
                    // needs `variant` to be a reference into `variants`, not a copy.
                    vqtest::WriteSvg("point_in_polygon_line" + std::to_string(p.line) + "_" +
                                         std::to_string(&variant - &variants[0]),
                                     *outline, point);
                }
            }
        }
    }
}

}  // namespace
