// Evaluates arbitrary text as an expression: it gives a finite value, or 0 with a reason.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/mfc/CString.h"
#include "support/baseclass/Calc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString text =
        CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    double value = -1;
    CString error;
    const bool valid = vqcommon::TryCalc(text, value, &error);
    if (valid ? !std::isfinite(value) : (value != 0.0 || error.IsEmpty())) std::abort();
    if (vqcommon::Calc(text) != value) std::abort();
    return 0;
}
