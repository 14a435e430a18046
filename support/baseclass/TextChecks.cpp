#include "support/baseclass/TextChecks.h"

namespace vqcommon {
namespace {

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }
bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

// Advances `p` over digits and returns how many there were.
int SkipDigits(const wchar_t*& p) {
    int count = 0;
    while (IsDigit(*p)) {
        ++p;
        ++count;
    }
    return count;
}

}  // namespace

int IsNumeric(const CString& text) {
    const wchar_t* p = text.GetString();
    while (IsBlank(*p)) ++p;
    if (*p == L'+' || *p == L'-') ++p;
    int digits = SkipDigits(p);
    if (*p == L'.') {
        ++p;
        digits += SkipDigits(p);
    }
    if (digits == 0) return 0;
    if (*p == L'e' || *p == L'E') {
        ++p;
        if (*p == L'+' || *p == L'-') ++p;
        if (SkipDigits(p) == 0) return 0;
    }
    while (IsBlank(*p)) ++p;
    // The whole text must have been read; an embedded zero character ends it early.
    return p == text.GetString() + text.GetLength() ? 1 : 0;
}

bool IsChineseChar(wchar_t ch) {
    const auto code = static_cast<unsigned long>(ch);
    const bool unified = code >= 0x4E00 && code <= 0x9FFF;
    const bool extensionA = code >= 0x3400 && code <= 0x4DBF;
    const bool compatibility = code >= 0xF900 && code <= 0xFAFF;
    // Planes 2 and 3 hold only ideographs: the later extensions and compatibility supplement.
    const bool ideographicPlanes = code >= 0x20000 && code <= 0x3FFFF;
    return unified || extensionA || compatibility || ideographicPlanes;
}

int LookUpStringArray(const CStringArray& list, const CString& text) {
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i] == text) return i;
    }
    return -1;
}

}  // namespace vqcommon
