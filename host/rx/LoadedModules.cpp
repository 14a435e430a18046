#include "host/rx/LoadedModules.h"

AcRxLoadedModules::~AcRxLoadedModules() { unload(); }

Acad::ErrorStatus AcRxLoadedModules::load(const std::vector<std::string>& paths) {
    m_error.clear();
    for (const std::string& path : paths) {
        auto module = std::make_unique<AcRxLoadedModule>();
        const Acad::ErrorStatus status = module->load(path);
        if (status != Acad::eOk) {
            m_error = module->error();
            unload();
            return status;
        }
        m_modules.push_back(std::move(module));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcRxLoadedModules::unload() {
    while (!m_modules.empty()) {
        const Acad::ErrorStatus status = m_modules.back()->unload();
        if (status != Acad::eOk) {
            if (m_error.empty()) m_error = m_modules.back()->error();
            return status;
        }
        m_modules.pop_back();
    }
    return Acad::eOk;
}
