#pragma once
// Letter case for names and keywords typed at the command line, which the host compares
// without regard to case.

#include <string>

namespace vqed {

std::wstring UpperCase(std::wstring text);
bool EqualNoCase(const std::wstring& a, const std::wstring& b);

}  // namespace vqed
