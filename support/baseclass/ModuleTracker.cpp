#include "support/baseclass/ModuleTracker.h"

namespace vqcommon {
namespace {

std::vector<CModuleTracker::Scope>& Scopes() {
    static std::vector<CModuleTracker::Scope> scopes;
    return scopes;
}

}  // namespace

CModuleTracker::CModuleTracker(HINSTANCE module, int number) : m_index(Scopes().size()) {
    Scopes().push_back({module, number, true});
}

CModuleTracker::~CModuleTracker() { Scopes()[m_index].open = false; }

const std::vector<CModuleTracker::Scope>& CModuleTracker::History() { return Scopes(); }

}  // namespace vqcommon
