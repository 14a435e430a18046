// The outward engine over the outline cases of tests/data/offset/outward_offset.txt: rings
// through MovePolyOut_Close, open polylines through MovePolyOut_NotClose, each case also run
// reversed, from every start vertex of a ring, moved far from the origin and scaled up.

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry_offset/OffsetCases.h"
#include "tests/geometry_offset/OffsetInputs.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::OffsetCase;
using vqtest::OffsetVariant;

// Copies the host array into a standard vector, which GoogleTest can compare and print when the
// maps differ.
std::vector<int> Entries(const AcGeIntArray& map) {
    return std::vector<int>(map.asArrayPtr(), map.asArrayPtr() + map.length());
}

class OutwardOffsetCases : public vqtest::HostSession {};

// Runs each variant through the engine that fits its closed flag, then checks the return value,
// the outline and, where it still applies, the index map.
TEST_F(OutwardOffsetCases, EveryCaseOfTheFile) {
    const auto cases = vqtest::ReadOffsetCases(VQ_TEST_DATA_DIR "/offset/outward_offset.txt");
    // Without this an empty case list would pass without testing anything.
    ASSERT_FALSE(cases.empty());
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    for (const OffsetCase& c : cases) {
        const auto variants = VariantsOf(c, vqtest::Reversal::kKeepsRingDistances);
        for (const OffsetVariant& variant : variants) {
            SCOPED_TRACE("line " + std::to_string(c.line) + ", " + c.name + ", " + variant.name);
            const OffsetCase& v = variant.offset;
            const auto input = vqtest::MakePolyline(v.vertices, v.closed);
            // Starts as an open two-point line, so a failure that writes to it shows, and a
            // success has to replace both its points and, for a ring, its closed flag.
            const auto output = vqtest::Untouched();
            AcGeIntArray map;
            const int result =
                v.closed ? geo->MovePolyOut_Close(*input, vqtest::Distances(v.distances), *output, map, v.mode)
                         : geo->MovePolyOut_NotClose(*input, vqtest::Distances(v.distances), *output, v.mode);
            bool same = false;
            if (v.fails) {
                EXPECT_EQ(result, 0);
                same = vqtest::IsUntouched(*output);
                EXPECT_TRUE(same) << "a failed offset changed the output";
            } else {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(output->isClosed(), v.closed);
                const auto check = vqtest::SameOutline(vqtest::VerticesOf(*output), v.result,
                                                       v.closed, variant.sameStart, variant.scale);
                EXPECT_TRUE(check);
                same = static_cast<bool>(check);
                // Only the ring engine fills the map, and a variant that renumbers the edges would
                // no longer agree with the entries given in the file.
                if (v.closed && variant.keepsMap) {
                    EXPECT_EQ(Entries(map), v.map);
                    same = same && Entries(map) == v.map;
                }
            }
            if (!same || result != (v.fails ? 0 : 1)) {
                // The variant's index, taken from its position in the vector, keeps the pictures
                // of one case's variants from overwriting each other.
                vqtest::WriteSvg("outward_offset_line" + std::to_string(c.line) + "_" +
                                     std::to_string(&variant - &variants[0]),
                                 *input, *output);
            }
        }
    }
}

}  // namespace
