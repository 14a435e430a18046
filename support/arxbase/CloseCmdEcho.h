#pragma once
// VqCls::cad::CCloseCmdEcho: command echo (CMDECHO) off for the guard's life; the value it
// had is put back at the end.

namespace VqCls {
namespace cad {

class CCloseCmdEcho {
  public:
    CCloseCmdEcho();
    ~CCloseCmdEcho();
    CCloseCmdEcho(const CCloseCmdEcho&) = delete;
    CCloseCmdEcho& operator=(const CCloseCmdEcho&) = delete;

  private:
    int m_echo = 0;
    bool m_saved = false;
};

}  // namespace cad
}  // namespace VqCls
