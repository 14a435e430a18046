// Reads arbitrary bytes as the sibling module's list of edge covers: either every cover is
// a finite positive number, or the list is refused as a whole (empty).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "examples/sibling-module/CoverList.h"
#include "host/mfc/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring text =
        vqmfc::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    for (double cover : sibling::ReadCovers(CString(text.c_str()))) {
        if (!std::isfinite(cover) || cover <= 0.0) std::abort();
    }
    return 0;
}
