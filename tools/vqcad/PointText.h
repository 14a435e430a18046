#pragma once
// Points as the jobs take them from their arguments: "X,Y", two decimal numbers (such as
// "-12.5" or "3e4") separated by one comma, blanks allowed around each number. Kept in the
// header so that its fuzz target needs nothing else.

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "host/ge/AcGePoint2d.h"
#include "tools/vqcad/QuotedValue.h"

namespace vqcad {

namespace pointtext {

inline std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole finite decimal number, or false.
inline bool ReadCoordinate(std::string_view text, double& value) {
    text = Trimmed(text);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    return error == std::errc() && stop == end && std::isfinite(value);
}

}  // namespace pointtext

// False, with `error` saying why, when the text is no point; the point is then unchanged.
inline bool ReadPointText(std::string_view text, AcGePoint2d& point, std::string& error) {
    const std::string quoted = QuotedValue(text);
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
        error = quoted + " is no point: write it X,Y";
        return false;
    }
    double x = 0.0;
    double y = 0.0;
    if (!pointtext::ReadCoordinate(text.substr(0, comma), x) ||
        !pointtext::ReadCoordinate(text.substr(comma + 1), y)) {
        error = quoted + " is no point: X and Y must be finite numbers";
        return false;
    }
    point = AcGePoint2d(x, y);
    return true;
}

}  // namespace vqcad
