/*
 * Copies text character by character, writing control characters as visible escapes.
 */
#include "host/mfc/OneLineText.h"

#include <cwchar>

namespace {

bool IsControl(wchar_t ch) { return ch < 0x20 || (ch >= 0x7F && ch < 0xA0); }

}  // namespace

CString vqmfc::OneLineText(const CString& text) {
    CString line;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (!IsControl(ch)) {
            line += ch;
        } else if (ch == L'\n') {
            line += L"\\n";
        } else if (ch == L'\r') {
            line += L"\\r";
        } else if (ch == L'\t') {
            line += L"\\t";
        } else {
            // Codes reaching this branch are at most 0x9F, so two hex digits suffice: 0x1B becomes
            // \x1b, four characters plus the terminator.
            wchar_t escape[8];
            std::swprintf(escape, 8, L"\\x%02x", static_cast<unsigned>(ch));
            line += escape;
        }
    }
    return line;
}
