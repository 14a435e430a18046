#pragma once

#include <string>

namespace vqcad {

// The toolbox module installed with this program: next to it (a build tree), else in the
// library folder beside its own (an installed tree, "bin/../lib").
std::string DefaultModulePath();

}  // namespace vqcad
