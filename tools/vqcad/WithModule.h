#pragma once
// Runs a job's work with the application module loaded, so that the custom classes it
// registers (its entities in drawings) are known; the module is unloaded afterwards.

#include <cstdio>
#include <string>

#include "host/mfc/Utf8.h"
#include "host/rx/AppLoader.h"

namespace vqcad {

template <class Work>
int RunWithModule(const std::string& modulePath, Work work) {
    AcRxLoadedModule module;
    if (module.load(modulePath) != Acad::eOk) {
        std::fprintf(stderr, "vqcad: %s\n", vqmfc::WideToUtf8(module.error()).c_str());
        return 1;
    }
    const int result = work();
    if (module.unload() != Acad::eOk) {
        std::fprintf(stderr, "vqcad: %s\n", vqmfc::WideToUtf8(module.error()).c_str());
        return 1;
    }
    return result;
}

}  // namespace vqcad
