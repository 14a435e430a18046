// The border engine over random outlines with arcs and one distance per edge, at drawing sizes
// of 10^2, 10^4 and 10^6 mm, moved out and in by covers of up to a tenth of the outline's
// size (larger than some of its arcs and edges): every result it reports must pass the shared
// offset checker; a failure is allowed, a wrong result is not.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/Gear.h"
#include "geometry/MovePoly.h"
#include "support/cadbase/AreaOpr.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"
#include "tests/support/OffsetResultCheck.h"

namespace {

using vqtest::PolyVertex;

// A ring about the origin: vertices at increasing angles, some close together (short edges),
// radii between half and all of `size`, a third of the edges slight arcs either way.
std::vector<PolyVertex> RandomRing(std::mt19937& random, double size) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int n = std::uniform_int_distribution<int>(3, 14)(random);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(2 * 3.14159265358979323846 * unit(random));
    std::sort(angles.begin(), angles.end());
    std::vector<PolyVertex> ring;
    for (double angle : angles) {
        const double radius = size * (0.5 + 0.5 * unit(random));
        const double bulge = unit(random) < 0.35 ? 0.6 * unit(random) - 0.3 : 0.0;
        ring.push_back({radius * std::cos(angle), radius * std::sin(angle), bulge});
    }
    return ring;
}

bool IsSoundInput(const std::vector<PolyVertex>& ring) {
    const auto polyline = vqtest::MakePolyline(ring, true);
    CArray<CGeBorder> borders;
    if (!AreaOpr::GetBorderFrom(*polyline, borders)) return false;
    for (const CGeBorder& edge : borders)
        if (edge.IsNull()) return false;
    return !AreaOpr::IsSelfIntersect(borders) && vqtest::SignedArea(ring) > 0.0;
}

class MovePolyCampaign : public vqtest::HostSession {};

TEST_F(MovePolyCampaign, EveryReportedResultIsASoundOffset) {
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CMovePoly engine;
    int checked = 0;
    int failed = 0;
    double worst = 0.0;
    for (double size : {1e2, 1e4, 1e6}) {
        for (int trial = 0; trial < 700; ++trial) {
            std::vector<PolyVertex> ring = RandomRing(random, size);
            if (!IsSoundInput(ring)) continue;
            // Outward positive, per edge; every other outline moved in.
            const double sign = trial % 2 == 0 ? 1.0 : -1.0;
            const double cover = size * (trial % 3 == 0 ? 0.1 : 0.02);
            std::vector<double> outward;
            AcArray<double> dists;
            for (size_t i = 0; i < ring.size(); ++i) {
                outward.push_back(sign * cover * (0.5 + unit(random)));
                dists.append(outward.back());
            }
            const int cut = trial % 4 < 2;
            const auto input = vqtest::MakePolyline(ring, true);
            AcDbPolyline out;
            if (!engine.MovePolyClosed(*input, dists, out, cut, 0.087, 1.0)) {
                ++failed;
                continue;
            }
            vqtest::OffsetCheckCase c;
            c.input = ring;
            c.distances = vqtest::LeftDistances(ring, outward);
            c.result = vqtest::VerticesOf(out);
            c.flags = vqtest::kConnectorsAllowed | vqtest::kSameDirection;
            const vqtest::OffsetCheckReport report = vqtest::CheckOffsetResult(c);
            EXPECT_TRUE(report.sound())
                << "size " << size << ", trial " << trial << ": " << report.fault;
            if (!report.sound())
                vqtest::SoundOffset(c, "border_campaign_" +
                                           std::to_string(static_cast<int>(std::log10(size))) +
                                           "_" + std::to_string(trial));
            worst = std::max(worst, report.worstDeviation / size);
            ++checked;
        }
    }
    std::printf(
        "border campaign: %d results checked, %d failures reported, worst deviation %.3g "
        "of the outline's size\n",
        checked, failed, worst);
    // Most outlines give a result; the check is not vacuous.
    EXPECT_GT(checked, failed);
}

TEST_F(MovePolyCampaign, GearOffsetsAreSoundOrFail) {
    // The benchmarks' gears with edges of about 5 mm, straight and every other edge an arc,
    // moved out and in by 5, 10 and 20 mm: at 10 and 20 edges at the corners vanish, and the
    // loops they leave are cut. Moved by 5 mm, no edge vanishes and every offset succeeds.
    CMovePoly engine;
    for (int vertices : {1000, 3000}) {
        for (bool arcs : {false, true}) {
            // The straight gear once: its corners are the arc gear's with no arcs between.
            if (!arcs && vertices > 1000) continue;
            AcDbPolyline gear;
            vqbench::FillGear(gear, vertices, arcs);
            for (double d : {5.0, -5.0, 10.0, -10.0, 20.0, -20.0}) {
                AcDbPolyline out;
                const int ok = engine.MovePolyClosed(gear, d, out, 1, 0.087, 1.0);
                if (std::fabs(d) == 5.0) {
                    EXPECT_EQ(ok, 1) << vertices << " " << arcs << " " << d;
                }
                if (!ok) continue;
                vqtest::OffsetCheckCase c;
                c.input = vqtest::VerticesOf(gear);
                c.distances = vqtest::LeftDistances(
                    c.input, std::vector<double>(static_cast<size_t>(vertices), d));
                c.result = vqtest::VerticesOf(out);
                c.flags = vqtest::kConnectorsAllowed | vqtest::kSameDirection;
                EXPECT_TRUE(vqtest::SoundOffset(c, "border_gear_" + std::to_string(vertices) +
                                                       (arcs ? "_arcs_" : "_") +
                                                       std::to_string(static_cast<int>(d))))
                    << vertices << " " << arcs << " " << d;
            }
        }
    }
}

}  // namespace
