#pragma once
// The host's dynamic linker, filed in the system registry as "DynamicLinker". It keeps a
// record of the calls applications make, in order.

#include <string>
#include <vector>

#include "host/rx/AcRxObject.h"

class AcRxDynamicLinker : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

    struct Call {
        std::wstring operation;  // "unlockApplication" or "registerAppMDIAware"
        void* application;
    };

    bool unlockApplication(void* appId);
    bool registerAppMDIAware(void* appId);
    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

  private:
    std::vector<Call> m_calls;
};

AcRxDynamicLinker* acrxDynamicLinkerPtr();
#define acrxDynamicLinker acrxDynamicLinkerPtr()
