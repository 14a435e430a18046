#pragma once
// Framework support for extension libraries: a library's resources join the process's
// resource chain through a CDynLinkLibrary made on its AFX_EXTENSION_MODULE record.

#include "host/mfc/afxtypes.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
};

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);
AFX_MODULE_STATE* AfxGetModuleState();

// One link in the resource chain. Made on the heap by the library; the framework owns
// it and frees it when the library's extension module is terminated.
class CDynLinkLibrary {
  public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
};

// What tests drive and observe.
namespace vqmfc {
// Makes the next AfxInitExtensionModule calls fail (the framework could not set up the library).
void SetExtensionInitFails(bool fails);
int LiveDynLinkLibraryCount();
int ExtensionInitCount();
int ExtensionTermCount();
}  // namespace vqmfc
