#pragma once
// VqCls::cad::CRightBtForComplete: watches the right mouse button from its construction.

namespace VqCls {
namespace cad {

class CRightBtForComplete {
  public:
    CRightBtForComplete();

    // 1 once the right button was clicked since construction, else 0.
    int HasClickRightBt() const;

  private:
    int m_clicksBefore;
};

}  // namespace cad
}  // namespace VqCls
