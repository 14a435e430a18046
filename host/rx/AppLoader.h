#pragma once
// The host's application loader: maps a module's shared library and drives its entry
// points in the host's order. Load: dlopen, look up DllMain, acrxEntryPoint and
// acrxGetApiVersion, ask the interface version, process attach, then the initialisation
// message. Unload: the unload message, process detach, then the run-time classes and the
// services the module registered leave their dictionaries (their code goes with the
// library), dlclose. A module whose services have dependents is not unloaded.

#include <set>
#include <string>
#include <vector>

#include "host/rx/AcRxApp.h"
#include "host/rx/AcadErrorStatus.h"

class AcRxLoadedModule {
  public:
    AcRxLoadedModule() = default;
    ~AcRxLoadedModule();
    AcRxLoadedModule(const AcRxLoadedModule&) = delete;
    AcRxLoadedModule& operator=(const AcRxLoadedModule&) = delete;

    // eFileNotFound when the library cannot be mapped, eMissingSymbol when an entry point
    // is missing, eAlreadyInDb when this loader already holds a module; error() says why.
    Acad::ErrorStatus load(const std::string& path);
    // Sends the unload message, detaches and unmaps. eNotLoaded when nothing is loaded;
    // eNotApplicable, with the module left loaded, while a module loaded after it depends on
    // one of its services.
    Acad::ErrorStatus unload();

    bool isLoaded() const { return m_library != nullptr; }
    // Sends any application message; returns the entry's answer (kRetError when not loaded).
    AcRx::AppRetCode sendMessage(AcRx::AppMsgCode message);
    // Calls DllMain with the given reason, as the operating system would.
    BOOL callDllMain(DWORD reason);
    // The answer of the module's first acrxGetApiVersion call, made at load.
    int apiVersion() const { return m_apiVersion; }
    // The opaque application identifier passed with every message.
    void* appId() const { return const_cast<AcRxLoadedModule*>(this); }
    HINSTANCE instance() const { return m_library; }
    const std::string& path() const { return m_path; }
    const std::wstring& error() const { return m_error; }
    // Looks up an exported symbol of the loaded module, or null.
    void* symbol(const char* name) const;

  private:
    Acad::ErrorStatus fail(Acad::ErrorStatus status, const std::wstring& reason);
    void forgetModuleEntries();
    // The dependents of the services this module registered.
    int serviceDependents() const;

    void* m_library = nullptr;
    VqDllMainFunc m_dllMain = nullptr;
    VqEntryPointFunc m_entryPoint = nullptr;
    int m_apiVersion = 0;
    std::string m_path;
    std::wstring m_error;
    std::set<std::wstring> m_classesBeforeLoad;
    std::set<std::wstring> m_servicesBeforeLoad;
    // The services the module registered while it loaded: they leave with it.
    std::vector<std::wstring> m_services;
};
