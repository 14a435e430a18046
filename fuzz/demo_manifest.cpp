// Reads arbitrary text as the list of files that a demo made: every name it gives is a
// plain file name of the folder, so that removing them touches nothing outside it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/vqcad/DemoManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& name : vqcad::ListedNames(text)) {
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of(std::string("/\n\0", 3)) != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
