#include "host/db/entities/MTextContents.h"

#include <cwchar>

namespace vqdb {

namespace {

// Codes that take an argument up to ";": alignment, colour, font, height, oblique,
// tracking, width, paragraph.
bool TakesArgument(wchar_t code) { return std::wcschr(L"ACcFfHQTWp", code) != nullptr; }

// Codes that switch a style on or off: underline, overline, strike-through.
bool IsSwitch(wchar_t code) { return std::wcschr(L"LlOoKk", code) != nullptr; }

}  // namespace

std::vector<std::wstring> mtextPlainLines(const std::wstring& contents) {
    std::vector<std::wstring> lines(1);
    const std::size_t n = contents.size();
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t c = contents[i];
        if (c == L'{' || c == L'}') continue;
        if (c != L'\\' || i + 1 == n) {
            lines.back() += c;
            continue;
        }
        const wchar_t code = contents[++i];
        if (code == L'P' || code == L'N') {
            lines.emplace_back();
        } else if (code == L'~') {
            lines.back() += L' ';
        } else if (code == L'S') {
            // Stacked text "\Sup^down;" (or up/down, up#down) shows as up/down.
            for (++i; i < n && contents[i] != L';'; ++i) {
                const wchar_t s = contents[i];
                lines.back() += (s == L'^' || s == L'#') ? L'/' : s;
            }
        } else if (TakesArgument(code)) {
            while (i + 1 < n && contents[i + 1] != L';') ++i;
            ++i;
        } else if (!IsSwitch(code)) {
            lines.back() += code;  // \\ \{ \} and anything unknown: the character itself
        }
    }
    return lines;
}

}  // namespace vqdb
