#include "tools/vqcad/ModuleLocation.h"

#include <filesystem>

namespace vqcad {

std::string DefaultModulePath() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const fs::path dir = error ? fs::current_path() : self.parent_path();
    const fs::path beside = dir / "libvqmodule.so";
    const fs::path installed = dir / VQCAD_LIBRARY_FOLDER / "libvqmodule.so";
    return (fs::exists(beside, error) || !fs::exists(installed, error) ? beside : installed)
        .lexically_normal()
        .string();
}

}  // namespace vqcad
