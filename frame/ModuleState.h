#pragma once
// The module-wide state set at process attach: the module's handle and its extension-module
// record in the framework's resource chain.

#include "frame/VqExport.h"
#include "host/mfc/ExtensionModule.h"

struct VqExtensionModule {
    int attached;               // 1 once the framework accepted the module
    HINSTANCE defaultResource;  // the framework's resource handle when the module attached
    HINSTANCE moduleResource;   // the module's own handle
    AFX_EXTENSION_MODULE record;
};

namespace VqModule {

// The handle the host loaded the module with (null before process attach).
VQ_EXPORT HINSTANCE Instance();
VQ_EXPORT const VqExtensionModule& Extension();

}  // namespace VqModule
