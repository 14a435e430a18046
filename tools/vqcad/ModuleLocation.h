#pragma once

#include <string>

namespace vqcad {

// The application module that sits next to this program.
std::string DefaultModulePath();

}  // namespace vqcad
