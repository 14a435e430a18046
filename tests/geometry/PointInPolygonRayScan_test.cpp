// The ray test looks only at vertices near the ray; this checks that IsPtIn and IsPtOut give
// exactly what the plain scan gives (every crossing ahead against every vertex), on small
// crowded polylines where rays are turned often and tests are given up.

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "tests/geometry/PlainPointTests.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::PlainIsPtIn;
using vqtest::PlainIsPtOut;
using vqtest::PlainRayCount;

class PointInPolygonRayScan : public vqtest::HostSession {};

TEST_F(PointInPolygonRayScan, SameAnswersAsThePlainScan) {
    std::mt19937 random(99991);
    std::uniform_real_distribution<double> coordinate(0.0, 20.0);
    std::uniform_real_distribution<double> bulge(-0.8, 0.8);
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    int givenUp = 0;
    int inside = 0;
    for (int round = 0; round < 250; ++round) {
        // Vertices a unit or a few apart, edges crossing at will: rays pass near vertices
        // all the time.
        std::vector<vqtest::PolyVertex> vertices;
        for (int i = 0, count = 3 + round % 20; i < count; ++i) {
            vertices.push_back(
                {coordinate(random), coordinate(random), random() % 3 == 0 ? bulge(random) : 0.0});
        }
        const auto polyline = vqtest::MakePolyline(vertices, round % 5 != 0);
        for (int k = 0; k < 16; ++k) {
            // Points round the box, and now and then right on a vertex.
            AcGePoint3d p(coordinate(random) * 1.3 - 3, coordinate(random) * 1.3 - 3, 0);
            if (k % 7 == 0)
                p = AcGePoint3d(vertices[k % vertices.size()].x, vertices[k % vertices.size()].y,
                                0);
            const std::optional<int> count = PlainRayCount(p, *polyline);
            const int plainIn = PlainIsPtIn(p, *polyline, count);
            EXPECT_EQ(geo->IsPtIn(p, polyline.get()), plainIn)
                << "round " << round << " at (" << p.x << ", " << p.y << ")";
            EXPECT_EQ(geo->IsPtOut(p, polyline.get(), 0.3), PlainIsPtOut(p, *polyline, 0.3, count))
                << "round " << round << " at (" << p.x << ", " << p.y << ")";
            givenUp += count ? 0 : 1;
            inside += plainIn;
        }
    }
    // Both ways out of the ray test were taken often.
    EXPECT_GT(givenUp, 100);
    EXPECT_GT(inside, 100);
}

}  // namespace
