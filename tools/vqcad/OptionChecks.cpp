/*
 * Each check is a lambda that CLI11 calls with the option's text; it answers with an empty string
 * to accept the value and with the message to refuse it, and leaves the text as it is. Decimal
 * numbers pass through ReadNumber before their bounds are compared, while whole numbers are parsed
 * in their own lambda.
 */
#include "tools/vqcad/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace vqcad {

namespace {

// Twelve significant digits without trailing zeros, so the bound 1e7 reads 10000000.
std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

// The whole text as a finite number, or the reason why it is none.
std::string ReadNumber(const std::string& text, double& value) {
    if (text.empty()) return "is empty; give a number";
    const char* end = text.data() + text.size();
    // Parsing halts at the first character that does not fit: "12mm" yields 12 without an error,
    // and only stop != end gives it away.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) return QuotedValue(text) + " is out of range";
    if (error != std::errc() || stop != end) return QuotedValue(text) + " is not a number";
    // from_chars also takes "inf" and "nan", and a NaN would slip through both comparisons in
    // NumberIn.
    if (!std::isfinite(value)) return QuotedValue(text) + " is not a finite number";
    return {};
}

std::string OutOfRange(const std::string& text, double lowest, double highest) {
    return QuotedValue(text) + " is out of range: it must lie from " + NumberText(lowest) + " to " +
           NumberText(highest);
}

}  // namespace

CLI::Validator NumberIn(double lowest, double highest) {
    return CLI::Validator(
        [lowest, highest](std::string& text) -> std::string {
            double value = 0.0;
            std::string refused = ReadNumber(text, value);
            if (refused.empty() && (value < lowest || value > highest))
                refused = OutOfRange(text, lowest, highest);
            return refused;
        },
        "NUMBER in [" + NumberText(lowest) + ", " + NumberText(highest) + "]");
}

CLI::Validator WholeNumberIn(long lowest, long highest) {
    return CLI::Validator(
        [lowest, highest](std::string& text) -> std::string {
            if (text.empty()) return "is empty; give a whole number";
            long value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (error == std::errc() && stop == end && value >= lowest && value <= highest)
                return {};
            // A number too large for long still has all its digits consumed, so it falls through
            // to the range message, while "12.5" halts at the point and is refused here.
            if (error == std::errc::invalid_argument || stop != end)
                return QuotedValue(text) + " is not a whole number";
            return OutOfRange(text, static_cast<double>(lowest), static_cast<double>(highest));
        },
        "INTEGER in [" + std::to_string(lowest) + ", " + std::to_string(highest) + "]");
}

CLI::Validator Distance() { return NumberIn(-kMaxDrawingDistance, kMaxDrawingDistance); }

CLI::Validator Tolerance() { return NumberIn(0.0, kMaxDrawingDistance); }

CLI::Validator NotEmpty() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "is empty" : ""; }, "TEXT");
}

}  // namespace vqcad
