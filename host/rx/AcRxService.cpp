#include "host/rx/AcRxService.h"

ACRX_HOST_DEFINE_MEMBERS(AcRxService, AcRxObject, L"", nullptr);

AcRxService* acrxFindService(const wchar_t* name) {
    if (name == nullptr) return nullptr;
    return AcRxService::cast(acrxServiceDictionary->at(name));
}

AcRxService* acrxRegisterService(const wchar_t* name) {
    if (name == nullptr || *name == L'\0') return nullptr;
    if (AcRxService* filed = acrxFindService(name)) return filed;
    auto* service = new AcRxService();
    acrxServiceDictionary->atPut(name, service);
    return service;
}

bool acrxServiceIsRegistered(const wchar_t* name) { return acrxFindService(name) != nullptr; }

bool acrxUnregisterService(const wchar_t* name) {
    AcRxService* service = acrxFindService(name);
    if (service == nullptr) return false;
    acrxServiceDictionary->remove(name);
    delete service;
    return true;
}
