#pragma once
// Conversions between wide text (one code point per wchar_t) and UTF-8 bytes,
// used for files and the console.

#include <string>
#include <string_view>

namespace vqmfc {

// Invalid or truncated UTF-8 sequences become U+FFFD.
std::wstring Utf8ToWide(std::string_view bytes);
// Code points that cannot be encoded (surrogates, beyond U+10FFFF) become U+FFFD.
std::string WideToUtf8(std::wstring_view text);

}  // namespace vqmfc
