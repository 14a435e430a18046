#pragma once
// Aborting the host. Here the abort is an exception that carries the message, so a test
// (or the command-line host) can observe it and carry on.

#include <stdexcept>
#include <string>

class AcRxHostAbort : public std::runtime_error {
  public:
    explicit AcRxHostAbort(const std::wstring& message);
    const std::wstring& message() const { return m_message; }

  private:
    std::wstring m_message;
};

[[noreturn]] void acrx_abort(const wchar_t* format, ...);
