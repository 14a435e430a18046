#include "host/rx/AppLoader.h"

#include <dlfcn.h>

#include <vector>

#include "host/mfc/Utf8.h"
#include "host/rx/AcRxDictionary.h"
#include "host/rx/AcRxService.h"

namespace {

std::set<std::wstring> EntryNames(const AcRxDictionary& dictionary) {
    std::set<std::wstring> names;
    for (const auto& entry : dictionary.entries()) names.insert(entry.first);
    return names;
}

// The entries filed in the dictionary since `before` was taken.
std::vector<std::wstring> AddedEntries(const AcRxDictionary& dictionary,
                                       const std::set<std::wstring>& before) {
    std::vector<std::wstring> added;
    for (const auto& entry : dictionary.entries()) {
        if (before.count(entry.first) == 0) added.push_back(entry.first);
    }
    return added;
}

}  // namespace

// A module that dependents still need stays mapped: their code may call into it.
AcRxLoadedModule::~AcRxLoadedModule() {
    if (isLoaded()) unload();
}

Acad::ErrorStatus AcRxLoadedModule::fail(Acad::ErrorStatus status, const std::wstring& reason) {
    m_error = reason;
    m_services = AddedEntries(*acrxServiceDictionary, m_servicesBeforeLoad);
    forgetModuleEntries();
    if (m_library != nullptr) dlclose(m_library);
    m_library = nullptr;
    m_dllMain = nullptr;
    m_entryPoint = nullptr;
    return status;
}

Acad::ErrorStatus AcRxLoadedModule::load(const std::string& path) {
    if (isLoaded()) {
        m_error = L"a module is already loaded: " + vqmfc::Utf8ToWide(m_path);
        return Acad::eAlreadyInDb;
    }
    m_path = path;
    m_error.clear();
    m_classesBeforeLoad = EntryNames(*acrxClassDictionary);
    m_servicesBeforeLoad = EntryNames(*acrxServiceDictionary);
    m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_library == nullptr) {
        const char* why = dlerror();
        return fail(Acad::eFileNotFound, L"cannot load " + vqmfc::Utf8ToWide(path) + L": " +
                                             vqmfc::Utf8ToWide(why ? why : "unknown"));
    }
    m_dllMain = reinterpret_cast<VqDllMainFunc>(dlsym(m_library, "DllMain"));
    m_entryPoint = reinterpret_cast<VqEntryPointFunc>(dlsym(m_library, "acrxEntryPoint"));
    auto apiVersion = reinterpret_cast<VqApiVersionFunc>(dlsym(m_library, "acrxGetApiVersion"));
    for (auto [found, name] : {std::pair<bool, const wchar_t*>{m_dllMain != nullptr, L"DllMain"},
                               {m_entryPoint != nullptr, L"acrxEntryPoint"},
                               {apiVersion != nullptr, L"acrxGetApiVersion"}}) {
        if (!found) {
            return fail(Acad::eMissingSymbol,
                        vqmfc::Utf8ToWide(path) + L" does not export the entry point " + name);
        }
    }
    m_apiVersion = apiVersion(kAcRxApiVersion);
    if (m_apiVersion != kAcRxApiVersion) {
        return fail(Acad::eLoadFailed, vqmfc::Utf8ToWide(path) + L" answered interface version " +
                                           std::to_wstring(m_apiVersion >> 16) +
                                           L", this host is release 18");
    }
    m_dllMain(m_library, DLL_PROCESS_ATTACH, nullptr);
    if (m_entryPoint(AcRx::kInitAppMsg, appId()) != AcRx::kRetOK) {
        m_dllMain(m_library, DLL_PROCESS_DETACH, nullptr);
        return fail(Acad::eLoadFailed,
                    vqmfc::Utf8ToWide(path) + L" refused the initialisation message");
    }
    m_services = AddedEntries(*acrxServiceDictionary, m_servicesBeforeLoad);
    return Acad::eOk;
}

Acad::ErrorStatus AcRxLoadedModule::unload() {
    if (!isLoaded()) {
        m_error = L"no module is loaded";
        return Acad::eNotLoaded;
    }
    const int dependents = serviceDependents();
    if (dependents > 0) {
        m_error = vqmfc::Utf8ToWide(m_path) + L" is still needed by " +
                  std::to_wstring(dependents) + L" dependent module(s); unload them first";
        return Acad::eNotApplicable;
    }
    m_entryPoint(AcRx::kUnloadAppMsg, appId());
    m_dllMain(m_library, DLL_PROCESS_DETACH, nullptr);
    forgetModuleEntries();
    dlclose(m_library);
    m_library = nullptr;
    m_dllMain = nullptr;
    m_entryPoint = nullptr;
    return Acad::eOk;
}

void AcRxLoadedModule::forgetModuleEntries() {
    for (const std::wstring& name : AddedEntries(*acrxClassDictionary, m_classesBeforeLoad)) {
        acrxClassDictionary->remove(name.c_str());
    }
    for (const std::wstring& name : m_services) acrxUnregisterService(name.c_str());
    m_services.clear();
}

int AcRxLoadedModule::serviceDependents() const {
    int dependents = 0;
    for (const std::wstring& name : m_services) {
        if (const AcRxService* service = acrxFindService(name.c_str())) {
            dependents += service->dependencyCount();
        }
    }
    return dependents;
}

AcRx::AppRetCode AcRxLoadedModule::sendMessage(AcRx::AppMsgCode message) {
    return m_entryPoint ? m_entryPoint(message, appId()) : AcRx::kRetError;
}

BOOL AcRxLoadedModule::callDllMain(DWORD reason) {
    return m_dllMain ? m_dllMain(m_library, reason, nullptr) : FALSE;
}

void* AcRxLoadedModule::symbol(const char* name) const {
    return m_library ? dlsym(m_library, name) : nullptr;
}
