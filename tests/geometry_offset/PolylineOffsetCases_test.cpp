// MovePoly over the outline cases of tests/data/offset/polyline_offset.txt, each also run
// reversed with its distances negated, from every start vertex of a ring, moved far from
// the origin and scaled up.

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry_offset/OffsetCases.h"
#include "tests/geometry_offset/OffsetInputs.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::OffsetCase;
using vqtest::OffsetVariant;

class PolylineOffsetCases : public vqtest::HostSession {};

TEST_F(PolylineOffsetCases, EveryCaseOfTheFile) {
    const auto cases = vqtest::ReadOffsetCases(VQ_TEST_DATA_DIR "/offset/polyline_offset.txt");
    // An empty list would let the loops below pass without running a single case.
    ASSERT_FALSE(cases.empty());
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    for (const OffsetCase& c : cases) {
        const auto variants = VariantsOf(c, vqtest::Reversal::kNegatesDistances);
        for (const OffsetVariant& variant : variants) {
            SCOPED_TRACE("line " + std::to_string(c.line) + ", " + c.name + ", " + variant.name);
            const OffsetCase& v = variant.offset;
            const auto input = vqtest::MakePolyline(v.vertices, v.closed);
            // The output starts with known content, so a refused offset that still wrote something
            // shows up.
            const auto output = vqtest::Untouched();
            const int result = geo->MovePoly(*input, vqtest::Distances(v.distances), *output);
            bool same = false;
            // A case marked as failing must return 0 and leave the output alone; the others must
            // return 1 and match the expected outline.
            if (v.fails) {
                EXPECT_EQ(result, 0);
                same = vqtest::IsUntouched(*output);
                EXPECT_TRUE(same) << "a failed offset changed the output";
            } else {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(output->isClosed(), v.closed);
                // The variant brings its own terms for the comparison: whether both outlines must
                // begin at the same vertex, and the scale of its coordinates.
                const auto check = vqtest::SameOutline(vqtest::VerticesOf(*output), v.result,
                                                       v.closed, variant.sameStart, variant.scale);
                EXPECT_TRUE(check);
                same = static_cast<bool>(check);
            }
            if (!same || result != (v.fails ? 0 : 1)) {
                // The loop variable is a reference into variants, so the pointer difference is the
                // variant's index and keeps the drawings of one case apart. Looping over copies
                // would break this.
                vqtest::WriteSvg("polyline_offset_line" + std::to_string(c.line) + "_" +
                                     std::to_string(&variant - &variants[0]),
                                 *input, *output);
            }
        }
    }
}

}  // namespace
