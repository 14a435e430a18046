// The module's entry points, called by the host's application loader.

#include "frame/VqExport.h"
#include "host/rx/AcRxApp.h"

extern "C" VQ_EXPORT BOOL DllMain(HINSTANCE /*instance*/, DWORD /*reason*/, LPVOID /*reserved*/) {
    return TRUE;
}

extern "C" VQ_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode /*message*/,
                                                     void* /*application*/) {
    return AcRx::kRetOK;
}

extern "C" VQ_EXPORT int acrxGetApiVersion(int hostVersion) {
    return acrxKitApiVersion(hostVersion);
}
