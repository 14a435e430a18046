/*
 * Parses leading numbers with wcstoll and wcstod, taking null as zero; _wtoi clamps to the int
 * range, so 3000000000 gives INT_MAX.
 */
#include "host/mfc/WideConvert.h"

#include <climits>
#include <cwchar>

int _wtoi(const wchar_t* text) {
    const long long value = _wtoi64(text);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

long long _wtoi64(const wchar_t* text) {
    if (text == nullptr) return 0;
    return std::wcstoll(text, nullptr, 10);
}

double _wtof(const wchar_t* text) {
    if (text == nullptr) return 0.0;
    return std::wcstod(text, nullptr);
}
