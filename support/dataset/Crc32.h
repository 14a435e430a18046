#pragma once
// CRC-32 (the polynomial of zip and PNG, reflected, 0xEDB88320) over a byte range.

#include <cstddef>
#include <cstdint>

namespace vqdataset {

uint32_t Crc32(const unsigned char* data, size_t size, uint32_t crc = 0);

}  // namespace vqdataset
