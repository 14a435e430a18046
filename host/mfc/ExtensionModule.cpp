/*
 * Keeps one process-wide chain of CDynLinkLibrary objects, with the module state and call counters
 * beside it. A successful AfxInitExtensionModule fills the record whose handles a new link copies,
 * so it must come before the link is made. Links add themselves on construction and remove
 * themselves on destruction; termination deletes those of its module.
 */
#include "host/mfc/ExtensionModule.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct ResourceChain {
    std::vector<CDynLinkLibrary*> links;
    AFX_MODULE_STATE state{nullptr, nullptr};
    bool initFails = false;
    int initCount = 0;
    int termCount = 0;

    ~ResourceChain() {
        // Links left at process end belong to the framework.
        for (CDynLinkLibrary* link : std::vector<CDynLinkLibrary*>(links)) delete link;
    }
};

ResourceChain& Chain() {
    static ResourceChain chain;
    return chain;
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    ResourceChain& chain = Chain();
    // Failed attempts are counted too.
    ++chain.initCount;
    if (chain.initFails || module == nullptr) return FALSE;
    state.bInitialized = TRUE;
    state.hModule = module;
    state.hResource = module;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL /*all*/) {
    ResourceChain& chain = Chain();
    ++chain.termCount;
    // The copy is needed because each deletion shortens chain.links.
    for (CDynLinkLibrary* link : std::vector<CDynLinkLibrary*>(chain.links)) {
        if (link->m_hModule == state.hModule) delete link;
    }
    state.bInitialized = FALSE;
}

AFX_MODULE_STATE* AfxGetModuleState() { return &Chain().state; }

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource) {
    Chain().links.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    auto& links = Chain().links;
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
}

namespace vqmfc {
void SetExtensionInitFails(bool fails) { Chain().initFails = fails; }
int LiveDynLinkLibraryCount() { return static_cast<int>(Chain().links.size()); }
int ExtensionInitCount() { return Chain().initCount; }
int ExtensionTermCount() { return Chain().termCount; }
}  // namespace vqmfc
