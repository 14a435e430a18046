// Reads arbitrary bytes as the text of a drawing's lock file: the holder it tells of is one
// line that starts with the drawing's name, whatever the file holds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/db/files/DrawingLock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string holder = vqdb::DrawingLock::HolderOf(text, "plan.dwg");
    if (holder.rfind("plan.dwg is in use by ", 0) != 0) std::abort();
    for (const char ch : holder) {
        if (static_cast<unsigned char>(ch) < 0x20) std::abort();
    }
    return 0;
}
