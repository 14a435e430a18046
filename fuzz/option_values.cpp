// Checks arbitrary text as an option value of a job: a value that a number check takes is
// a finite number in its range; any refusal is one line that quotes no raw control byte.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/vqcad/OptionChecks.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckRefusal(const std::string& refusal) {
    for (const char ch : refusal) Check(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string original(reinterpret_cast<const char*>(data), size);
    std::string text = original;
    const std::string distance = vqcad::Distance()(text);
    CheckRefusal(distance);
    if (distance.empty()) {
        double value = 0.0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        Check(error == std::errc() && std::isfinite(value) &&
              std::fabs(value) <= vqcad::kMaxDrawingDistance);
    }
    text = original;
    CheckRefusal(vqcad::WholeNumberIn(64, 16384)(text));
    text = original;
    CheckRefusal(vqcad::NotEmpty()(text));
    CheckRefusal(vqcad::QuotedValue(original));
    return 0;
}
