// Random campaigns of the outward engine and the polyline offset over outlines with fillets,
// arcs and short edges, at coordinates about 10^2, 10^4 and 10^6 mm, moved in by per-edge
// covers (some larger than the fillets) and out by them. Every result that an engine gives is
// held to the shared checker of offsets; a faulty one leaves its SVG. Larger campaigns run
// with VQ_CAMPAIGN_SCALE.

#include <iostream>
#include <random>
#include <string>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/geometry_offset/OffsetInputs.h"
#include "tests/support/CampaignSize.h"
#include "tests/support/HostSession.h"
#include "tests/support/OffsetResultCheck.h"
#include "tests/support/RandomOutlines.h"

namespace {

// The flag of MovePolyOut_Spec that drops collapsed edges and repairs reversed ones.
constexpr int kDropAndRepair = 8;

struct Tally {
    int offsets = 0;   // offsets asked for
    int given = 0;     // results the engine gave, all sound
    int refused = 0;   // offsets the engine refused
    int vanished = 0;  // results with an edge that vanished, which the engine keeps by its rules
    double worstRelative = 0.0;  // the worst deviation over the case's tolerance unit

    void Print(const std::string& what) const {
        std::cout << what << ": " << offsets << " offsets, " << given << " results sound, "
                  << vanished << " with an edge that vanished, " << refused
                  << " refused; worst deviation " << worstRelative
                  << " billionths of the case's size\n";
    }
};

vqtest::OffsetCheckCase CheckCase(const vqtest::RandomOutline& outline, double sign,
                                  const AcDbPolyline& output, unsigned flags) {
    vqtest::OffsetCheckCase c;
    c.input = outline.ring;
    for (double cover : outline.covers) c.distances.push_back(-sign * cover);
    c.result = vqtest::VerticesOf(output);
    c.flags = flags;
    return c;
}

void Record(Tally& tally, const vqtest::OffsetCheckReport& report) {
    // The tolerance is a billionth of the case's size.
    tally.worstRelative = std::max(tally.worstRelative, report.worstDeviation / report.tolerance);
}

class OffsetCampaign : public vqtest::HostSession {};

TEST_F(OffsetCampaign, TheOutwardEngineGivesOnlySoundRings) {
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    std::mt19937_64 random(20261230);
    const int outlines = vqtest::CampaignSize(400);
    Tally tally;
    for (const vqtest::OutlineScale& scale : vqtest::CampaignScales()) {
        for (int i = 0; i < outlines; ++i) {
            const vqtest::RandomOutline outline = vqtest::MakeRandomOutline(random, scale);
            const auto input = vqtest::MakePolyline(outline.ring, true);
            // In by the covers, as rebar in concrete, and out by them.
            for (double sign : {-1.0, 1.0}) {
                std::vector<double> distances;
                for (double cover : outline.covers) distances.push_back(sign * cover);
                AcDbPolyline output;
                ++tally.offsets;
                if (!geo->MovePolyOut_Spec(*input, vqtest::Distances(distances), output,
                                           kDropAndRepair)) {
                    ++tally.refused;
                    continue;
                }
                const vqtest::OffsetCheckCase c = CheckCase(outline, sign, output, 0);
                const std::string name = "outward_campaign_" +
                                         std::to_string(&scale - &vqtest::CampaignScales()[0]) +
                                         "_" + std::to_string(i) + (sign < 0 ? "_in" : "_out");
                const ::testing::AssertionResult sound = vqtest::SoundOffset(c, name);
                EXPECT_TRUE(sound) << name;
                if (!sound) continue;
                ++tally.given;
                Record(tally, vqtest::CheckOffsetResult(c));
            }
        }
    }
    tally.Print("outward engine");
    // The engine refuses what it cannot offset soundly, but no more than a few in ten.
    EXPECT_GT(tally.given, tally.offsets * 8 / 10);
}

TEST_F(OffsetCampaign, ThePolylineOffsetIsSoundWhereNoEdgeVanishes) {
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    std::mt19937_64 random(19700101);
    const int outlines = vqtest::CampaignSize(400);
    Tally tally;
    for (const vqtest::OutlineScale& scale : vqtest::CampaignScales()) {
        for (int i = 0; i < outlines; ++i) {
            const vqtest::RandomOutline outline = vqtest::MakeRandomOutline(random, scale);
            const auto input = vqtest::MakePolyline(outline.ring, true);
            for (double sign : {-1.0, 1.0}) {
                // Distances to the left: positive moves the counter-clockwise ring in.
                std::vector<double> distances;
                for (double cover : outline.covers) distances.push_back(-sign * cover);
                AcDbPolyline output;
                ++tally.offsets;
                if (!geo->MovePoly(*input, vqtest::Distances(distances), output)) {
                    ++tally.refused;
                    continue;
                }
                const unsigned flags = vqtest::kConnectorsAllowed | vqtest::kSameDirection;
                const vqtest::OffsetCheckReport report =
                    vqtest::CheckOffsetResult(CheckCase(outline, sign, output, flags));
                if (report.turnedRound || report.crossesItself) {
                    // An edge has vanished, which this engine keeps: it runs against its
                    // source, or the result crosses itself where it goes on too far. The
                    // edges must still lie on their offsets.
                    ++tally.vanished;
                    const auto placed = CheckCase(
                        outline, sign, output,
                        vqtest::kConnectorsAllowed | vqtest::kNoClearance | vqtest::kMayCross);
                    EXPECT_TRUE(vqtest::CheckOffsetResult(placed).sound());
                    continue;
                }
                const std::string name = "polyline_campaign_" +
                                         std::to_string(&scale - &vqtest::CampaignScales()[0]) +
                                         "_" + std::to_string(i) + (sign < 0 ? "_in" : "_out");
                const ::testing::AssertionResult sound =
                    vqtest::SoundOffset(CheckCase(outline, sign, output, flags), name);
                EXPECT_TRUE(sound) << name;
                if (!sound) continue;
                ++tally.given;
                Record(tally, report);
            }
        }
    }
    tally.Print("polyline offset");
    // Arcs whose offset loses its radius fail this engine, which drops no edge.
    EXPECT_GT(tally.given, tally.offsets / 4);
}

}  // namespace
