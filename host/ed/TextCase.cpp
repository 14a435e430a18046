/*
 * Both sides are upper-cased one wchar_t at a time by towupper, so the current C locale decides
 * which letters match.
 */
#include "host/ed/TextCase.h"

#include <cwctype>

namespace vqed {

std::wstring UpperCase(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
    return UpperCase(a) == UpperCase(b);
}

}  // namespace vqed
