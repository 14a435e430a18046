/*
 * Throws std::out_of_range naming the container, the index and the range: "AcArray: index 5
 * outside 0..2".
 */
#include "host/mfc/IndexError.h"

#include <string>

namespace vqmfc {

void ThrowIndexError(const char* container, long long index, long long size) {
    throw std::out_of_range(std::string(container) + ": index " + std::to_string(index) +
                            " outside 0.." + std::to_string(size - 1));
}

}  // namespace vqmfc
