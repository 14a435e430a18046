#pragma once
// Services: named objects that a module files in the host's service dictionary (the
// "ServiceDictionary" entry of the system registry) so that the modules loaded after it can
// find it and declare that they depend on it. The application loader takes a module's
// services away with the module, and refuses to unload a module whose services still have
// dependents.

#include "host/rx/AcRxDictionary.h"
#include "host/rx/AcRxObject.h"

#define ACRX_SERVICE_DICTIONARY L"ServiceDictionary"

class AcRxService : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcRxService);

    void addDependency() { ++m_dependents; }
    // Never below zero.
    void removeDependency() {
        if (m_dependents > 0) --m_dependents;
    }
    int dependencyCount() const { return m_dependents; }

  private:
    int m_dependents = 0;
};

// The "ServiceDictionary" entry of the system registry.
AcRxDictionary* acrxServiceDictionaryPtr();
#define acrxServiceDictionary acrxServiceDictionaryPtr()

// Files a new service under the name and returns it; the service already filed there when
// there is one. Null for a null or empty name.
AcRxService* acrxRegisterService(const wchar_t* name);
bool acrxServiceIsRegistered(const wchar_t* name);
// The service filed under the name, or null.
AcRxService* acrxFindService(const wchar_t* name);
// Takes the service out of the dictionary and deletes it. False when none has the name.
bool acrxUnregisterService(const wchar_t* name);
