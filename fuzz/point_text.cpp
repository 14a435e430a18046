// Reads arbitrary text as a point of a job's arguments: it is either a point with finite
// coordinates that reads back the same when written with full precision, or refused with a
// message and the point left alone.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/vqcad/PointText.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const AcGePoint2d untouched(-7.0, 11.0);
    AcGePoint2d point = untouched;
    std::string error;
    if (!vqcad::ReadPointText(text, point, error)) {
        Check(!error.empty());
        Check(point.x == untouched.x && point.y == untouched.y);
        return 0;
    }
    Check(error.empty() && std::isfinite(point.x) && std::isfinite(point.y));
    char written[64];
    std::snprintf(written, sizeof written, "%.17g,%.17g", point.x, point.y);
    AcGePoint2d again;
    Check(vqcad::ReadPointText(written, again, error) && again.x == point.x && again.y == point.y);
    return 0;
}
