#pragma once
// Run-time class descriptors and their registration in the class dictionary.

#include <string>

#include "host/rx/AcRxObject.h"

typedef void (*AppNameChangeFuncPtr)(const AcRxClass* classObj, wchar_t*& newAppName, int saveVer);

class AcRxClass : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcRxClass);

    AcRxClass(const wchar_t* name, AcRxClass* parent, int dwgVersion, int maintenanceVersion,
              int proxyFlags, vqrx::Factory factory, const wchar_t* dxfName, const wchar_t* appName,
              AppNameChangeFuncPtr appNameChange);

    const wchar_t* name() const { return m_name.c_str(); }
    const wchar_t* dxfName() const { return m_dxfName.c_str(); }
    const wchar_t* appName() const { return m_appName.c_str(); }
    AcRxClass* myParent() const { return m_parent; }
    int proxyFlags() const { return m_proxyFlags; }
    // The DWG version and maintenance release the class was registered with.
    int getClassVersion(int& maintenanceVersion) const {
        maintenanceVersion = m_maintenanceVersion;
        return m_dwgVersion;
    }
    AppNameChangeFuncPtr appNameCallbackPtr() const { return m_appNameChange; }

    bool isDerivedFrom(const AcRxClass* other) const;
    // A new default object of the class, or null for a class without a factory.
    AcRxObject* create() const { return m_factory ? m_factory() : nullptr; }
    // True when both describe the same class the same way.
    bool sameDefinition(const AcRxClass& other) const;

  private:
    std::wstring m_name;
    AcRxClass* m_parent;
    int m_dwgVersion;
    int m_maintenanceVersion;
    int m_proxyFlags;
    vqrx::Factory m_factory;
    std::wstring m_dxfName;
    std::wstring m_appName;
    AppNameChangeFuncPtr m_appNameChange;
};

// Registers a class under its name in the class dictionary and returns its descriptor.
// The parent must already be filed (otherwise null is returned). Registering a name that
// is already filed returns the filed descriptor when the definition is the same, and
// aborts the host with "Class mismatch" when it differs.
AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, vqrx::Factory factory,
                        const wchar_t* dxfName, const wchar_t* appName,
                        AppNameChangeFuncPtr appNameChange = nullptr);

// Kept for modules that call it after registering; the hierarchy is linked at registration.
void acrxBuildClassHierarchy();
