// Decoding arbitrary bytes as UTF-8 never fails, and re-encoding what was decoded
// decodes to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/mfc/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring text = vqmfc::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    if (vqmfc::Utf8ToWide(vqmfc::WideToUtf8(text)) != text) std::abort();
    return 0;
}
