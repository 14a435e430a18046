/*
 * Wraps a std::wstring in a string class that converts implicitly from and to wide C strings. Null
 * pointers are accepted as empty text by the one-argument constructor, comparison and
 * concatenation. Case changes and trims alter the string in place and return it for chaining,
 * while Mid, Left and Right return new strings. The operators build on the same text and on
 * Compare.
 */
#pragma once
// The framework's wide-character string: a value type with the framework's members.
// Indexes count characters from 0; out-of-range arguments are clamped the way the
// framework clamps them, never read outside the text.

#include <string>
#include <string_view>

#include "host/mfc/afxtypes.h"

class CString {
  public:
    CString() = default;
    CString(const wchar_t* text)
        : m_text(text ? text : L"") {}  // NOLINT: implicit like the framework
    CString(const wchar_t* text, int length);
    CString(wchar_t ch, int repeat = 1);
    CString(const std::wstring& text) : m_text(text) {}        // NOLINT
    CString(std::wstring&& text) : m_text(std::move(text)) {}  // NOLINT

    static CString FromUtf8(std::string_view bytes);
    std::string ToUtf8() const;

    // The pointer refers to this string's own buffer, so it must not be used after the string is
    // changed or destroyed.
    operator const wchar_t*() const { return m_text.c_str(); }  // NOLINT
    const wchar_t* GetString() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // Returns 0 for an index outside the text.
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    // Returns a copy of the character, so it cannot be assigned through; SetAt does the writing.
    wchar_t operator[](int index) const { return GetAt(index); }

    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    // Position of the first match at or after `start`, or -1.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    // Position of the first character that occurs in `chars`, which is a set and not a substring.
    int FindOneOf(const wchar_t* chars) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    // Both return the number of replacements; an empty `from` replaces nothing.
    int Replace(wchar_t from, wchar_t to);
    int Replace(const wchar_t* from, const wchar_t* to);
    int Remove(wchar_t ch);
    // Insert and Delete return the resulting length, not the number of characters moved.
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight();
    CString& TrimRight(const wchar_t* chars);

    // Variadic arguments get no implicit conversion to a pointer, so pass a CString's GetString()
    // for "%s".
    void Format(const wchar_t* format, ...);
    void AppendFormat(const wchar_t* format, ...);

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const wchar_t* other) {
        // Null adds nothing, and the pointer forms of operator+ rely on this.
        if (other) m_text += other;
        return *this;
    }
    CString& operator+=(wchar_t ch) {
        m_text += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) {
        return CString(a.m_text + b.m_text);
    }
    friend CString operator+(const CString& a, const wchar_t* b) {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const wchar_t* a, const CString& b) {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const CString& a, wchar_t b) {
        CString r(a);
        r += b;
        return r;
    }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // Without the pointer overloads, s == L"x" would be ambiguous between converting the literal
    // to a CString and converting s to a pointer and comparing addresses. Null equals an empty
    // string.
    friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
    friend bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
    friend bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
    // Ordering goes by character value, so it is case-sensitive and independent of locale: "Z"
    // sorts before "a".
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }
    friend bool operator>(const CString& a, const CString& b) { return b.m_text < a.m_text; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

  private:
    std::wstring m_text;
};

typedef CString CStringW;
