#pragma once
// The output file of a job, checked before the job does its work.

#include <string>

namespace vqcad {

// "" when a job that reads `input` may write `output`; otherwise why not: the output is the
// input itself (whatever its spelling or links), or it names something that a save does
// not replace (a device, a folder, a read-only file).
std::string RefusedOutput(const std::string& input, const std::string& output);

}  // namespace vqcad
