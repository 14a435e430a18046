/*
 * Validates raw lineweight numbers by binary search in a fixed table of the AcDb::LineWeight
 * values; anything between two entries is refused, not rounded.
 */
#include "host/db/core/LineWeights.h"

#include <algorithm>
#include <iterator>

namespace vqdb {

bool IsLineWeight(int value) {
    // Must stay in ascending order, negative by-layer, by-block and default values first, or the
    // search misses entries.
    static constexpr int kWeights[] = {
        AcDb::kLnWtByLwDefault, AcDb::kLnWtByBlock, AcDb::kLnWtByLayer, AcDb::kLnWt000,
        AcDb::kLnWt005,         AcDb::kLnWt009,     AcDb::kLnWt013,     AcDb::kLnWt015,
        AcDb::kLnWt018,         AcDb::kLnWt020,     AcDb::kLnWt025,     AcDb::kLnWt030,
        AcDb::kLnWt035,         AcDb::kLnWt040,     AcDb::kLnWt050,     AcDb::kLnWt053,
        AcDb::kLnWt060,         AcDb::kLnWt070,     AcDb::kLnWt080,     AcDb::kLnWt090,
        AcDb::kLnWt100,         AcDb::kLnWt106,     AcDb::kLnWt120,     AcDb::kLnWt140,
        AcDb::kLnWt158,         AcDb::kLnWt200,     AcDb::kLnWt211,
    };
    return std::binary_search(std::begin(kWeights), std::end(kWeights), value);
}

}  // namespace vqdb
