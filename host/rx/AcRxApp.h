#pragma once
// Application messages and the entry points an application module exports.

#include "host/mfc/afxtypes.h"

namespace AcRx {

enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16,
};

enum AppRetCode : int { kRetOK = 0, kRetError = 3 };

}  // namespace AcRx

// The interface version this host answers: release 18 in the upper sixteen bits.
constexpr int kAcRxApiVersion = 18 << 16;

// The kit's interface-version handshake, which every module exports as acrxGetApiVersion.
// The first answer is kAcRxApiVersion; later answers repeat it.
int acrxKitApiVersion(int hostVersion);

extern "C" {
typedef BOOL (*VqDllMainFunc)(HINSTANCE instance, DWORD reason, LPVOID reserved);
typedef AcRx::AppRetCode (*VqEntryPointFunc)(AcRx::AppMsgCode message, void* application);
typedef int (*VqApiVersionFunc)(int hostVersion);
}
