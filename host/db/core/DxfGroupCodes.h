#pragma once
// What the value of a DXF group code is, as a DXF text file writes it.

#include <cstdint>

namespace vqdb {

enum class DxfValue : std::uint8_t {
    kInvalid,  // not a DXF group code
    kString,
    kReal,
    kPoint,  // the x of a point: y follows under code + 10, z under code + 20
    kInt16,
    kInt32,
    kInt64,
    kBinary,    // hexadecimal digits, two per byte
    kHandleRef  // a handle naming another object (hexadecimal), 0 for none
};

DxfValue DxfValueOfCode(int code);

}  // namespace vqdb
