#pragma once
// A host's list of application modules: loaded in the order given, so that a module finds
// the services of those before it, and unloaded in the reverse order, so that no module is
// unloaded while one that depends on it is still loaded.

#include <memory>
#include <string>
#include <vector>

#include "host/rx/AppLoader.h"

class AcRxLoadedModules {
  public:
    AcRxLoadedModules() = default;
    // Unloads what is still loaded, last first.
    ~AcRxLoadedModules();
    AcRxLoadedModules(const AcRxLoadedModules&) = delete;
    AcRxLoadedModules& operator=(const AcRxLoadedModules&) = delete;

    // Loads each module in turn. On the first that fails, the ones loaded before it are
    // unloaded again, last first, and its status is returned; error() names it and says why.
    Acad::ErrorStatus load(const std::vector<std::string>& paths);
    // Unloads every module, last first. The first failure stops it, with that module and
    // those before it left loaded.
    Acad::ErrorStatus unload();

    const std::vector<std::unique_ptr<AcRxLoadedModule>>& modules() const { return m_modules; }
    const std::wstring& error() const { return m_error; }

  private:
    std::vector<std::unique_ptr<AcRxLoadedModule>> m_modules;
    std::wstring m_error;
};
