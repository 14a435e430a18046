#pragma once
// A value of the command line quoted in a message of one line. Kept in the header so that
// the fuzz targets of the readers that use it need nothing else.

#include <cstdio>
#include <string>
#include <string_view>

namespace vqcad {

// The value in double quotes, its control, non-ASCII, quote and backslash bytes written as
// \xNN.
inline std::string QuotedValue(std::string_view value) {
    std::string quoted = "\"";
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7F || ch == '"' || ch == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            quoted += ch;
        }
    }
    return quoted + "\"";
}

}  // namespace vqcad
