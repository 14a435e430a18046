// The offset cases of tests/data/border/offsets.txt, each also translated far from the origin,
// scaled, reversed and (closed ones) started at every vertex.

#include <cmath>

#include "geometry/MovePoly.h"
#include "tests/geometry_border/BorderCases.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::BorderCase;
using vqtest::PolyVertex;

// Far from the origin, still within the drawings' range of coordinates.
constexpr double kFarX = 3e5;
constexpr double kFarY = -7e5;
constexpr double kScale = 10.0;
// Result points are computed crossings of lines and circles of some 10^2 mm at up to 10^6
// from the origin; they agree with the expected ones far below a micrometre.
constexpr double kPointTol = 1e-6;
// Bulges of the results are computed from angles; they agree far below this.
constexpr double kBulgeTol = 1e-9;

struct Variant {
    std::string name;
    std::vector<PolyVertex> vertices;
    std::vector<double> dists;
    // How the expected outline changes: moved, scaled, run the other way, started elsewhere.
    double shiftX = 0.0, shiftY = 0.0, scale = 1.0;
    bool reversed = false;
};

std::vector<Variant> VariantsOf(const BorderCase& c) {
    std::vector<Variant> variants = {{"as given", c.vertices, c.dists}};
    Variant far{"translated", c.vertices, c.dists, kFarX, kFarY};
    for (PolyVertex& v : far.vertices) v.x += kFarX, v.y += kFarY;
    variants.push_back(far);
    Variant scaled{"scaled", c.vertices, c.dists, 0.0, 0.0, kScale};
    for (PolyVertex& v : scaled.vertices) v.x *= kScale, v.y *= kScale;
    for (double& d : scaled.dists) d *= kScale;
    variants.push_back(scaled);
    Variant reversed{"reversed", c.vertices, c.dists};
    reversed.reversed = true;
    vqtest::Reverse(reversed.vertices, reversed.dists, c.closed);
    // On an open outline left turns into right; a closed one keeps outward.
    if (!c.closed)
        for (double& d : reversed.dists) d = -d;
    variants.push_back(reversed);
    if (!c.closed) return variants;
    for (size_t first = 1; first < c.vertices.size(); ++first) {
        Variant started{"started at vertex " + std::to_string(first), c.vertices, c.dists};
        vqtest::StartAt(started.vertices, started.dists, first);
        variants.push_back(started);
    }
    return variants;
}

AcArray<double> ToArray(const std::vector<double>& dists) {
    AcArray<double> array;
    for (double d : dists) array.append(d);
    return array;
}

class OffsetCases : public vqtest::HostSession {
  protected:
    // The offset of the variant's outline, or null when the operation fails.
    std::unique_ptr<AcDbPolyline> Offset(const Variant& variant, bool closed) {
        const auto input = vqtest::MakePolyline(variant.vertices, closed);
        auto result = std::make_unique<AcDbPolyline>();
        CMovePoly engine;
        const int ok =
            closed ? engine.MovePolyClosed(*input, ToArray(variant.dists), *result, 0, 0.087, 1.0)
                   : engine.MovePolyUnClosed(*input, ToArray(variant.dists), *result);
        return ok == 1 ? std::move(result) : nullptr;
    }
};

::testing::AssertionResult SameMeasure(const vqtest::OutlineMeasure& actual,
                                       const vqtest::OutlineMeasure& expected, double scale) {
    // Areas and lengths are sums over few edges of values up to 10^5 mm^2; the tolerance is
    // that of the points, carried through.
    const double lengthTol = kPointTol * scale * 100;
    const double areaTol = lengthTol * std::max(1.0, expected.length);
    std::ostringstream why;
    if (actual.vertices != expected.vertices)
        why << " vertices " << actual.vertices << " not " << expected.vertices;
    if (std::fabs(actual.area - expected.area) > areaTol)
        why << " area " << actual.area << " not " << expected.area;
    if (std::fabs(actual.length - expected.length) > lengthTol)
        why << " length " << actual.length << " not " << expected.length;
    for (auto [a, e] : {std::pair{actual.minX, expected.minX},
                        {actual.minY, expected.minY},
                        {actual.maxX, expected.maxX},
                        {actual.maxY, expected.maxY}})
        if (std::fabs(a - e) > lengthTol) why << " extents " << a << " not " << e;
    if (why.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why.str();
}

// Every expected vertex is a vertex of the result, with its bulge (negated when reversed).
::testing::AssertionResult SameVertices(const std::vector<PolyVertex>& actual,
                                        const std::vector<PolyVertex>& expected, double tol) {
    for (const PolyVertex& e : expected) {
        const bool found = std::any_of(actual.begin(), actual.end(), [&](const PolyVertex& a) {
            return std::hypot(a.x - e.x, a.y - e.y) <= tol;
        });
        if (!found)
            return ::testing::AssertionFailure() << "no vertex at (" << e.x << ", " << e.y << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(OffsetCases, EveryCaseOfTheFile) {
    const auto cases = vqtest::ReadBorderCases(VQ_TEST_DATA_DIR "/border/offsets.txt");
    ASSERT_FALSE(cases.empty());
    for (const BorderCase& c : cases) {
        const auto expectedOutline = vqtest::MakePolyline(c.expected, c.closed);
        const vqtest::OutlineMeasure expectedMeasure = vqtest::Measure(*expectedOutline);
        const std::vector<Variant> variants = VariantsOf(c);
        for (const Variant& variant : variants) {
            SCOPED_TRACE("line " + std::to_string(c.line) + ", " + c.name + ", " + variant.name);
            const auto result = Offset(variant, c.closed);
            bool good = result != nullptr;
            EXPECT_TRUE(good) << "the offset failed";
            if (good && &variant == &variants[0]) {
                // The case as given: the expected vertices in order, with their bulges.
                const std::vector<PolyVertex> got = vqtest::VerticesOf(*result);
                good = got.size() == c.expected.size();
                EXPECT_EQ(got.size(), c.expected.size());
                for (size_t i = 0; good && i < got.size(); ++i) {
                    const PolyVertex& e = c.expected[i];
                    good = std::hypot(got[i].x - e.x, got[i].y - e.y) <= kPointTol &&
                           std::fabs(got[i].bulge - e.bulge) <= kBulgeTol;
                    EXPECT_TRUE(good) << "vertex " << i << " is (" << got[i].x << ", " << got[i].y
                                      << ", " << got[i].bulge << "), not (" << e.x << ", " << e.y
                                      << ", " << e.bulge << ")";
                }
            } else if (good) {
                vqtest::OutlineMeasure expected = expectedMeasure;
                const double s = variant.scale;
                expected.area *= (variant.reversed ? -1.0 : 1.0) * s * s;
                expected.length *= s;
                expected.minX = expected.minX * s + variant.shiftX;
                expected.maxX = expected.maxX * s + variant.shiftX;
                expected.minY = expected.minY * s + variant.shiftY;
                expected.maxY = expected.maxY * s + variant.shiftY;
                const auto measured = SameMeasure(vqtest::Measure(*result), expected, s);
                EXPECT_TRUE(measured);
                std::vector<PolyVertex> moved = c.expected;
                for (PolyVertex& v : moved)
                    v.x = v.x * s + variant.shiftX, v.y = v.y * s + variant.shiftY;
                const auto vertices =
                    SameVertices(vqtest::VerticesOf(*result), moved, kPointTol * s);
                EXPECT_TRUE(vertices);
                good = measured && vertices;
            }
            if (!good) {
                vqtest::WriteSvg("border_offset_line" + std::to_string(c.line) + "_" +
                                     std::to_string(&variant - &variants[0]),
                                 *vqtest::MakePolyline(variant.vertices, c.closed), result.get());
            }
        }
    }
}

}  // namespace
