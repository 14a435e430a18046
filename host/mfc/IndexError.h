#pragma once
// Raised by the framework and host containers for an index outside the list, instead of
// reading or writing outside it.

#include <stdexcept>

namespace vqmfc {

[[noreturn]] void ThrowIndexError(const char* container, long long index, long long size);

}  // namespace vqmfc
