#pragma once
// A handle: the 64-bit number that names an object within its database. Handles are given
// in increasing order, are unique within a database and are never reused.

#include <cstdint>

#include "host/mfc/CString.h"

class AcDbHandle {
  public:
    AcDbHandle() = default;
    AcDbHandle(std::uint64_t value) : m_value(value) {}  // NOLINT: a handle is its number
    // Parses upper- or lower-case hexadecimal digits; anything else gives the null handle.
    explicit AcDbHandle(const wchar_t* hexText);

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    std::uint64_t value() const { return m_value; }
    operator std::uint64_t() const { return m_value; }  // NOLINT

    // Upper-case hexadecimal without leading zeros ("0" for the null handle). The buffer
    // holds at least 17 characters.
    void getIntoAsciiBuffer(wchar_t* buffer) const;
    CString toString() const;
    // Parses hexadecimal text; false (and the handle unchanged) for empty, non-hex or
    // too-long text.
    bool fromString(const wchar_t* hexText);

    AcDbHandle& operator++() {
        ++m_value;
        return *this;
    }
    AcDbHandle operator+(std::uint64_t n) const { return AcDbHandle(m_value + n); }

  private:
    std::uint64_t m_value = 0;
};
