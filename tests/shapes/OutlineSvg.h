#pragma once
// An SVG picture of an outline and what became of it, for a failing case.

#include <string>

#include "CodedOutline.h"

namespace vqtest {

// Writes `<name>.svg` (the name cut to letters and digits) in the working folder: the
// input in blue, the result in red.
void WriteOutlineSvg(const std::string& name, const CodedOutline& input,
                     const CodedOutline& result);

}  // namespace vqtest
