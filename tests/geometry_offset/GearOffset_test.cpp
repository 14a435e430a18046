// The outward engine on a 32-tooth gear at site coordinates, its teeth sampled into straight
// edges of about 6 mm, offset outwards by 1 % of its radius: at every concave corner, where a
// tooth's flank meets the root, the move turns a run of the root's short edges round. They
// must all go, and the result must be a sound offset. Gears of more vertices run with
// VQ_CAMPAIGN_SCALE.

#include <cmath>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/geometry_offset/OffsetInputs.h"
#include "tests/support/CampaignSize.h"
#include "tests/support/HostSession.h"
#include "tests/support/OffsetResultCheck.h"

namespace {

using vqtest::PolyVertex;

constexpr double kPi = 3.14159265358979323846;
constexpr int kTeeth = 32;
constexpr int kDropAndRepair = 8;

// A gear about `centre` of `vertices` vertices: each tooth a tip arc at `radius` and a root
// arc 10 % further in, each sampled evenly, joined by straight radial flanks sampled too.
std::vector<PolyVertex> Gear(double cx, double cy, double radius, int vertices) {
    const int perTooth = vertices / kTeeth;
    const int perArc = perTooth * 3 / 8;
    const int perFlank = (perTooth - 2 * perArc) / 2;
    const double root = radius * 0.9;
    const double pitch = 2.0 * kPi / kTeeth;
    std::vector<PolyVertex> ring;
    const auto at = [&](double r, double angle) {
        ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle), 0.0});
    };
    for (int t = 0; t < kTeeth; ++t) {
        const double start = t * pitch;
        for (int i = 0; i < perArc; ++i) at(radius, start + pitch / 2 * i / perArc);
        for (int i = 0; i < perFlank; ++i) {
            at(radius - (radius - root) * i / perFlank, start + pitch / 2);
        }
        for (int i = 0; i < perArc; ++i) at(root, start + pitch / 2 + pitch / 2 * i / perArc);
        for (int i = 0; i < perFlank; ++i) at(root + (radius - root) * i / perFlank, start + pitch);
    }
    return ring;
}

class GearOffset : public vqtest::HostSession {};

TEST_F(GearOffset, ReversedRootEdgesAtEveryConcaveCornerGo) {
    // Edges of about 6 mm whatever the size: 10^4 vertices about a radius of 10 m.
    const int vertices = 10000 * vqtest::CampaignSize(1);
    const double radius = vertices;
    const std::vector<PolyVertex> gear = Gear(3e5, -7e5, radius, vertices);
    const auto input = vqtest::MakePolyline(gear, true);
    const std::vector<double> distances(gear.size(), radius / 100.0);
    AcDbPolyline output;
    ASSERT_EQ(CVQGeoOpr::Instance()->MovePolyOut_Spec(*input, vqtest::Distances(distances), output,
                                                      kDropAndRepair),
              1);
    // Fewer vertices: the reversed edges at the 64 concave corners went.
    EXPECT_LT(output.numVerts(), gear.size() - 64);
    vqtest::OffsetCheckCase c;
    c.input = gear;
    c.distances = vqtest::LeftDistances(gear, distances);
    c.result = vqtest::VerticesOf(output);
    EXPECT_TRUE(vqtest::SoundOffset(c, "gear_offset"));
}

}  // namespace
