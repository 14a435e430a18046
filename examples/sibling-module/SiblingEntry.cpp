// The entry points of the sibling module, called by the host's application loader. The
// module needs the toolbox module: it refuses to start when the toolbox's service is not
// in the host, and depends on it while loaded, so the host unloads the toolbox only after it.

#include "CoverCommands.h"
#include "frame/ModuleService.h"
#include "host/ed/AcEdCommandStack.h"
#include "host/ed/CommandLine.h"
#include "host/rx/AcRxApp.h"
#include "host/rx/AcRxService.h"

#define SIBLING_EXPORT __attribute__((visibility("default")))

namespace {

constexpr const wchar_t* kCommandGroup = L"VQSIBLING";

AcRx::AppRetCode InitApplication() {
    AcRxService* toolbox = acrxFindService(VQMODULE_SERVICE_NAME);
    if (toolbox == nullptr) {
        acutPrintf(
            L"\nvqsibling: the toolbox module (libvqmodule) is not loaded; load it "
            L"before this module\n");
        return AcRx::kRetError;
    }
    // Loaded twice, the second copy must leave the commands of the first alone.
    if (acedRegCmds->lookupCmd(L"VQSETCOVERS") != nullptr ||
        acedRegCmds->lookupCmd(L"VQCOVERBARS") != nullptr) {
        acutPrintf(L"\nvqsibling: its commands are already registered\n");
        return AcRx::kRetError;
    }
    if (acedRegCmds->addCommand(kCommandGroup, L"VQSETCOVERS", L"VQSETCOVERS", ACRX_CMD_MODAL,
                                sibling::SetCoversCommand) != Acad::eOk ||
        acedRegCmds->addCommand(kCommandGroup, L"VQCOVERBARS", L"VQCOVERBARS", ACRX_CMD_MODAL,
                                sibling::CoverBarsCommand) != Acad::eOk) {
        acedRegCmds->removeGroup(kCommandGroup);
        return AcRx::kRetError;
    }
    toolbox->addDependency();
    return AcRx::kRetOK;
}

void UnloadApplication() {
    acedRegCmds->removeGroup(kCommandGroup);
    if (AcRxService* toolbox = acrxFindService(VQMODULE_SERVICE_NAME)) toolbox->removeDependency();
}

}  // namespace

extern "C" SIBLING_EXPORT BOOL DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

extern "C" SIBLING_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    switch (message) {
        case AcRx::kInitAppMsg:
            return InitApplication();
        case AcRx::kUnloadAppMsg:
            UnloadApplication();
            return AcRx::kRetOK;
        default:
            return AcRx::kRetOK;
    }
}

extern "C" SIBLING_EXPORT int acrxGetApiVersion(int hostVersion) {
    return acrxKitApiVersion(hostVersion);
}
