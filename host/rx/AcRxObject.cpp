#include "host/rx/AcRxObject.h"

#include <cstdarg>
#include <deque>
#include <memory>

#include "host/mfc/Utf8.h"
#include "host/mfc/WideFormat.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "host/rx/AcRxDynamicLinker.h"
#include "host/rx/AcRxService.h"
#include "host/rx/HostAbort.h"

namespace {

// Descriptors live until the process ends, like the host's.
std::deque<std::unique_ptr<AcRxClass>>& Descriptors() {
    static std::deque<std::unique_ptr<AcRxClass>> descriptors;
    return descriptors;
}

AcRxClass* MakeDescriptor(const wchar_t* name, AcRxClass* parent, int dwgVersion, int maintenance,
                          int proxyFlags, vqrx::Factory factory, const wchar_t* dxfName,
                          const wchar_t* appName, AppNameChangeFuncPtr change) {
    Descriptors().push_back(std::make_unique<AcRxClass>(
        name, parent, dwgVersion, maintenance, proxyFlags, factory, dxfName, appName, change));
    return Descriptors().back().get();
}

}  // namespace

// The root descriptors are made by hand: the dictionaries that file them are themselves
// objects of these classes.
AcRxClass* AcRxObject::desc() {
    static AcRxClass* const descriptor = [] {
        AcRxClass* d = MakeDescriptor(L"AcRxObject", nullptr, 0, 0, 0, nullptr, L"", L"", nullptr);
        acrxClassDictionary->atPut(d->name(), d);
        return d;
    }();
    return descriptor;
}
AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }
static const vqrx::HostClassFiling s_filing_AcRxObject(&AcRxObject::desc);

bool AcRxObject::isKindOf(const AcRxClass* kind) const {
    return kind != nullptr && isA()->isDerivedFrom(kind);
}

ACRX_HOST_DEFINE_MEMBERS(AcRxClass, AcRxObject, L"", nullptr);
ACRX_HOST_DEFINE_MEMBERS(AcRxDictionary, AcRxObject, L"", nullptr);
ACRX_HOST_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject, L"", nullptr);

AcRxClass* vqrx::RegisterHostClass(const wchar_t* name, AcRxClass* parent, const wchar_t* dxfName,
                                   Factory factory) {
    AcRxClass* d = MakeDescriptor(name, parent, 0, 0, 0, factory, dxfName, L"", nullptr);
    acrxClassDictionary->atPut(name, d);
    return d;
}

AcRxClass::AcRxClass(const wchar_t* name, AcRxClass* parent, int dwgVersion, int maintenanceVersion,
                     int proxyFlags, vqrx::Factory factory, const wchar_t* dxfName,
                     const wchar_t* appName, AppNameChangeFuncPtr appNameChange)
    : m_name(name ? name : L""),
      m_parent(parent),
      m_dwgVersion(dwgVersion),
      m_maintenanceVersion(maintenanceVersion),
      m_proxyFlags(proxyFlags),
      m_factory(factory),
      m_dxfName(dxfName ? dxfName : L""),
      m_appName(appName ? appName : L""),
      m_appNameChange(appNameChange) {}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
    for (const AcRxClass* c = this; c != nullptr; c = c->m_parent) {
        if (c == other) return true;
    }
    return false;
}

bool AcRxClass::sameDefinition(const AcRxClass& other) const {
    return m_name == other.m_name && m_parent == other.m_parent &&
           m_dwgVersion == other.m_dwgVersion &&
           m_maintenanceVersion == other.m_maintenanceVersion &&
           m_proxyFlags == other.m_proxyFlags && m_factory == other.m_factory &&
           m_dxfName == other.m_dxfName && m_appName == other.m_appName;
}

AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, vqrx::Factory factory,
                        const wchar_t* dxfName, const wchar_t* appName,
                        AppNameChangeFuncPtr appNameChange) {
    if (className == nullptr || *className == 0 || parentClassName == nullptr) return nullptr;
    AcRxClass* parent = AcRxClass::cast(acrxClassDictionary->at(parentClassName));
    if (parent == nullptr) return nullptr;
    AcRxClass candidate(className, parent, dwgVersion, maintenanceVersion, proxyFlags, factory,
                        dxfName, appName, appNameChange);
    if (AcRxObject* filed = acrxClassDictionary->at(className)) {
        AcRxClass* existing = AcRxClass::cast(filed);
        if (existing != nullptr && existing->sameDefinition(candidate)) return existing;
        acrx_abort(L"Class mismatch: %s", className);
    }
    AcRxClass* d = MakeDescriptor(className, parent, dwgVersion, maintenanceVersion, proxyFlags,
                                  factory, dxfName, appName, appNameChange);
    acrxClassDictionary->atPut(className, d);
    return d;
}

void acrxBuildClassHierarchy() {}

AcRxObject* AcRxDictionary::at(const wchar_t* key) const {
    if (key == nullptr) return nullptr;
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const wchar_t* key, AcRxObject* object) {
    if (key == nullptr) return nullptr;
    AcRxObject*& slot = m_entries[key];
    AcRxObject* previous = slot;
    slot = object;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const wchar_t* key) {
    if (key == nullptr) return nullptr;
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    AcRxObject* previous = it->second;
    m_entries.erase(it);
    return previous;
}

namespace {

struct SystemRegistry {
    AcRxDictionary root;
    AcRxDictionary classes;
    AcRxDynamicLinker linker;
    AcRxDictionary services;
    SystemRegistry() {
        root.atPut(ACRX_CLASS_DICTIONARY, &classes);
        root.atPut(ACRX_DYNAMIC_LINKER, &linker);
        root.atPut(ACRX_SERVICE_DICTIONARY, &services);
    }
};

SystemRegistry& Registry() {
    static SystemRegistry registry;
    return registry;
}

}  // namespace

AcRxDictionary* acrxSysRegistry() { return &Registry().root; }
AcRxDictionary* acrxClassDictionaryPtr() { return &Registry().classes; }
AcRxDynamicLinker* acrxDynamicLinkerPtr() { return &Registry().linker; }
AcRxDictionary* acrxServiceDictionaryPtr() { return &Registry().services; }

bool AcRxDynamicLinker::unlockApplication(void* appId) {
    m_calls.push_back({L"unlockApplication", appId});
    return true;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
    m_calls.push_back({L"registerAppMDIAware", appId});
    return true;
}

AcRxHostAbort::AcRxHostAbort(const std::wstring& message)
    : std::runtime_error(vqmfc::WideToUtf8(message)), m_message(message) {}

void acrx_abort(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring message = vqmfc::FormatWideV(format, args);
    va_end(args);
    throw AcRxHostAbort(message);
}
