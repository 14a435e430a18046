#include "support/arxbase/CloseCmdEcho.h"

#include "support/arxbase/VQSystemVar.h"

namespace VqCls {
namespace cad {
namespace {
constexpr const wchar_t* kCommandEcho = L"CMDECHO";
}

CCloseCmdEcho::CCloseCmdEcho() {
    const CVQSystemVar variables;
    m_saved = variables.GetVar(kCommandEcho, m_echo) != 0;
    if (m_saved) variables.SetVar(kCommandEcho, 0);
}

CCloseCmdEcho::~CCloseCmdEcho() {
    if (m_saved) CVQSystemVar().SetVar(kCommandEcho, m_echo);
}

}  // namespace cad
}  // namespace VqCls
