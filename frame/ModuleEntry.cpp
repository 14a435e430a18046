// The module's entry points, called by the host's application loader.

#include "cache/CEntCacheManager.h"
#include "cache/CVQCompShowCtrl.h"
#include "cache/CVqSizeShowCtrl.h"
#include "display/CVqDbVertex.h"
#include "frame/DocData.h"
#include "frame/ModuleService.h"
#include "frame/ModuleState.h"
#include "geometry/CVQGeoOpr.h"
#include "host/ed/AcUiDll.h"
#include "host/rx/AcRxApp.h"
#include "host/rx/AcRxDictionary.h"
#include "host/rx/AcRxDynamicLinker.h"
#include "host/rx/AcRxService.h"
#include "support/baseclass/ModuleTracker.h"

namespace {

HINSTANCE g_instance = nullptr;
AsdkDataManager<CDocData> g_docData;
VqExtensionModule g_extension = {};

constexpr int kUnloadTrackerScope = 1001;
constexpr int kDetachTrackerScope = 2002;

// The flag turns a second attach away. It is set only once the framework has accepted the record,
// so that detach does not terminate a module that was not initialised.
void AttachExtensionModule(HINSTANCE instance) {
    if (g_extension.attached) return;
    if (!AfxInitExtensionModule(g_extension.record, instance)) return;
    g_extension.attached = 1;
    g_extension.defaultResource = AfxGetModuleState()->m_hCurrentResourceHandle;
    g_extension.moduleResource = instance;
    // The constructor links the object into the framework's resource chain, which is why the
    // pointer is not kept.
    new CDynLinkLibrary(g_extension.record);  // the framework owns it
}

// Clearing the flag makes a repeated detach do nothing and lets a later attach initialise again.
void DetachExtensionModule() {
    vqcommon::CModuleTracker tracker(g_instance, kDetachTrackerScope);
    if (!g_extension.attached) return;
    AfxTermExtensionModule(g_extension.record, FALSE);
    g_extension.attached = 0;
}

void InitApplication(void* application) {
    AcRxDynamicLinker* linker = AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER));
    if (linker != nullptr) {
        // The host keeps an application locked in memory by default; unlocking allows it to be
        // unloaded on request. Being MDI-aware means that commands may run with several documents
        // open, so state tied to a document belongs in g_docData.
        linker->unlockApplication(application);
        linker->registerAppMDIAware(application);
    }
    // The class is registered before the service is published, since sibling modules take the
    // service as the sign that this module is there to use.
    CVqDbVertex::rxInit();
    // The host takes the service away again when it unloads the module.
    acrxRegisterService(VQMODULE_SERVICE_NAME);
}

// Runs on the host's unload message, so the shared objects are destroyed while the host is still
// up and not left to process detach.
void UnloadApplication() {
    vqcommon::CModuleTracker tracker(g_instance, kUnloadTrackerScope);
    CVQCompShowCtrl::Release();
    CVqSizeShowCtrl::Release();
    CVQGeoOpr::Release();
    CEntCacheManager::Release();
}

}  // namespace

HINSTANCE VqModule::Instance() { return g_instance; }
const VqExtensionModule& VqModule::Extension() { return g_extension; }
AsdkDataManager<CDocData>& VqModule::DocDataManager() { return g_docData; }

extern "C" VQ_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        // Stored first, because the trackers and VqModule::Instance() read it. Thread
        // notifications match neither branch and just return TRUE.
        g_instance = instance;
        AttachExtensionModule(instance);
        InitAcUiDLL();
    } else if (reason == DLL_PROCESS_DETACH) {
        DetachExtensionModule();
    }
    return TRUE;
}

extern "C" VQ_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* application) {
    switch (message) {
        case AcRx::kInitAppMsg:
            InitApplication(application);
            break;
        case AcRx::kUnloadAppMsg:
            UnloadApplication();
            break;
        // Other messages need no work here and are answered with kRetOK like the two above.
        default:
            break;
    }
    return AcRx::kRetOK;
}

extern "C" VQ_EXPORT int acrxGetApiVersion(int hostVersion) {
    return acrxKitApiVersion(hostVersion);
}
