#pragma once
// The product's own object snap, a switch of this library (the host has none like it),
// and CHideVQOsnap, which turns it off for the guard's life and back to what it was at the
// end. The snap is on at the start.

namespace VqFun {
namespace cad {
bool IsVQOsnapOn();
void SetVQOsnapOn(bool on);
}  // namespace cad
}  // namespace VqFun

class CHideVQOsnap {
  public:
    CHideVQOsnap();
    ~CHideVQOsnap();
    CHideVQOsnap(const CHideVQOsnap&) = delete;
    CHideVQOsnap& operator=(const CHideVQOsnap&) = delete;

  private:
    bool m_wasOn;
};
