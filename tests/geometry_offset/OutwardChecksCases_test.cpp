// MovePolyOut_Spec over the ring cases of tests/data/offset/outward_checks.txt, where the
// matching accepts reversed edges or cuts their loops away; each case also run reversed, from
// every start vertex, moved far from the origin and scaled up. Every result given is also
// held to the shared checker of offsets.

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry_offset/OffsetCases.h"
#include "tests/geometry_offset/OffsetInputs.h"
#include "tests/support/HostSession.h"
#include "tests/support/OffsetResultCheck.h"

namespace {

using vqtest::OffsetCase;
using vqtest::OffsetVariant;

class OutwardChecksCases : public vqtest::HostSession {};

TEST_F(OutwardChecksCases, EveryCaseOfTheFile) {
    const auto cases = vqtest::ReadOffsetCases(VQ_TEST_DATA_DIR "/offset/outward_checks.txt");
    ASSERT_FALSE(cases.empty());
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    for (const OffsetCase& c : cases) {
        const auto variants = VariantsOf(c, vqtest::Reversal::kKeepsRingDistances);
        for (const OffsetVariant& variant : variants) {
            SCOPED_TRACE("line " + std::to_string(c.line) + ", " + c.name + ", " + variant.name);
            const OffsetCase& v = variant.offset;
            const auto input = vqtest::MakePolyline(v.vertices, v.closed);
            AcDbPolyline output;
            const int result =
                geo->MovePolyOut_Spec(*input, vqtest::Distances(v.distances), output, v.flags);
            bool same = result == (v.fails ? 0 : 1);
            EXPECT_EQ(result, v.fails ? 0 : 1);
            if (!v.fails) {
                const auto check = vqtest::SameOutline(vqtest::VerticesOf(output), v.result, true,
                                                       false, variant.scale);
                EXPECT_TRUE(check);
                same = same && check;
                vqtest::OffsetCheckCase sound;
                sound.input = v.vertices;
                sound.distances = vqtest::LeftDistances(v.vertices, v.distances);
                sound.result = vqtest::VerticesOf(output);
                EXPECT_TRUE(vqtest::SoundOffset(
                    sound, "outward_checks_unsound_line" + std::to_string(c.line)));
            }
            if (!same) {
                vqtest::WriteSvg("outward_checks_line" + std::to_string(c.line) + "_" +
                                     std::to_string(&variant - &variants[0]),
                                 *input, output);
            }
        }
    }
}

}  // namespace
