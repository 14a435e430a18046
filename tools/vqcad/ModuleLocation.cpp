#include "tools/vqcad/ModuleLocation.h"

#include <filesystem>

namespace vqcad {

std::string DefaultModulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path dir = error ? std::filesystem::current_path() : self.parent_path();
    return (dir / "libvqmodule.so").string();
}

}  // namespace vqcad
