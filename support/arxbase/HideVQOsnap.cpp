#include "support/arxbase/HideVQOsnap.h"

namespace VqFun {
namespace cad {
namespace {
bool g_vqOsnapOn = true;
}

bool IsVQOsnapOn() { return g_vqOsnapOn; }
void SetVQOsnapOn(bool on) { g_vqOsnapOn = on; }

}  // namespace cad
}  // namespace VqFun

CHideVQOsnap::CHideVQOsnap() : m_wasOn(VqFun::cad::IsVQOsnapOn()) {
    VqFun::cad::SetVQOsnapOn(false);
}

CHideVQOsnap::~CHideVQOsnap() { VqFun::cad::SetVQOsnapOn(m_wasOn); }
