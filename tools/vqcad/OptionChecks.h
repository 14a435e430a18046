#pragma once
// Checks of option values that the jobs share, as CLI11 validators: each refuses a value
// that is empty, no number, not finite or out of range with a one-line message that quotes
// the value with its odd bytes escaped. A job applies one with ->check(...).

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

#include "tools/vqcad/QuotedValue.h"

namespace vqcad {

// The largest distance a job takes on a drawing, in drawing units: drawings of buildings in
// millimetres span up to 10^6, so ten times that is never meant.
constexpr double kMaxDrawingDistance = 1e7;

// A finite decimal number in [lowest, highest].
CLI::Validator NumberIn(double lowest, double highest);
// A whole number in [lowest, highest].
CLI::Validator WholeNumberIn(long lowest, long highest);
// An offset distance: finite, within kMaxDrawingDistance either way.
CLI::Validator Distance();
// A tolerance: finite, from 0 up to kMaxDrawingDistance.
CLI::Validator Tolerance();
// Any text but the empty one (names of files, handles).
CLI::Validator NotEmpty();

}  // namespace vqcad
