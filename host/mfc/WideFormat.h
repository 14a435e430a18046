#pragma once
// printf-style formatting of wide text with the framework's rules: in a wide format
// "%s" takes a wide string (as "%ls" does), "%hs" a narrow UTF-8 string, "%c" a wide
// character. Every other conversion follows the C library.

#include <cstdarg>
#include <string>

namespace vqmfc {

std::wstring FormatWideV(const wchar_t* format, va_list args);
std::wstring FormatWide(const wchar_t* format, ...);

}  // namespace vqmfc
