#pragma once
// vqcommon::CModuleTracker: a scope object that the maker's modules open around their
// load and unload steps. It records each scope (module handle, number) for diagnosis.

#include <cstddef>
#include <vector>

#include "host/mfc/afxtypes.h"

namespace vqcommon {

class CModuleTracker {
  public:
    struct Scope {
        HINSTANCE module;
        int number;
        bool open;
    };

    CModuleTracker(HINSTANCE module, int number);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;

    // Every scope opened so far in this process, in order; `open` is false once it ended.
    static const std::vector<Scope>& History();

  private:
    size_t m_index;
};

}  // namespace vqcommon
