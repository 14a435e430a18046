#include "host/db/core/AcDbHandle.h"

#include <cwchar>

AcDbHandle::AcDbHandle(const wchar_t* hexText) { fromString(hexText); }

void AcDbHandle::getIntoAsciiBuffer(wchar_t* buffer) const {
    std::swprintf(buffer, 17, L"%llX", static_cast<unsigned long long>(m_value));
}

CString AcDbHandle::toString() const {
    wchar_t buffer[17];
    getIntoAsciiBuffer(buffer);
    return CString(buffer);
}

bool AcDbHandle::fromString(const wchar_t* hexText) {
    if (hexText == nullptr || *hexText == L'\0') return false;
    std::uint64_t value = 0;
    int digits = 0;
    for (const wchar_t* p = hexText; *p != L'\0'; ++p) {
        int digit = 0;
        if (*p >= L'0' && *p <= L'9') {
            digit = *p - L'0';
        } else if (*p >= L'A' && *p <= L'F') {
            digit = *p - L'A' + 10;
        } else if (*p >= L'a' && *p <= L'f') {
            digit = *p - L'a' + 10;
        } else {
            return false;
        }
        if (value != 0 || digit != 0) ++digits;
        if (digits > 16) return false;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    m_value = value;
    return true;
}
