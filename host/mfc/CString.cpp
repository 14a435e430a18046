/*
 * Implements the string operations on a single std::wstring. Positions are clamped or rejected
 * before they are used, because std::wstring throws or is undefined outside its range, and
 * searches turn npos into -1. Shorter forms forward to fuller ones: Left and one-argument Mid to
 * two-argument Mid, Trim to TrimRight and then TrimLeft. UTF-8 conversion and printf-style
 * formatting are delegated to vqmfc functions.
 */
#include "host/mfc/CString.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <cwctype>

#include "host/mfc/Utf8.h"
#include "host/mfc/WideFormat.h"

namespace {

constexpr const wchar_t* kWhiteSpace = L" \t\r\n\v\f";

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

CString::CString(const wchar_t* text, int length) {
    // Exactly `length` characters are copied, embedded nulls included, so the caller must supply
    // at least that many. Null text or a length of zero or less leaves the string empty.
    if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(wchar_t ch, int repeat) {
    if (repeat > 0) m_text.assign(static_cast<size_t>(repeat), ch);
}

CString CString::FromUtf8(std::string_view bytes) { return CString(vqmfc::Utf8ToWide(bytes)); }

std::string CString::ToUtf8() const { return vqmfc::WideToUtf8(m_text); }

wchar_t CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) return 0;
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch) {
    if (index >= 0 && index < GetLength()) m_text[static_cast<size_t>(index)] = ch;
}

int CString::Compare(const wchar_t* other) const {
    // Null compares as an empty text. std::wstring::compare promises only a sign, which Sign
    // reduces to -1, 0 or 1.
    return Sign(m_text.compare(other ? other : L""));
}

int CString::CompareNoCase(const wchar_t* other) const {
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = other ? other : L"";
    // Both strings are walked to their terminators. A text that is a prefix of the other sorts
    // first, because its 0 meets a larger value: "ab" against "ABC" gives -1.
    for (;; ++a, ++b) {
        const wint_t ca = std::towlower(static_cast<wint_t>(*a));
        const wint_t cb = std::towlower(static_cast<wint_t>(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0) start = 0;
    if (start >= GetLength()) return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
    if (sub == nullptr) return -1;
    if (start < 0) start = 0;
    // Unlike the character search, a start equal to the length is allowed, since an empty `sub`
    // matches there: Find(L"", 3) on "abc" returns 3.
    if (start > GetLength()) return -1;
    const size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
    const size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* chars) const {
    if (chars == nullptr || *chars == 0) return -1;
    const size_t at = m_text.find_first_of(chars);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    const int length = GetLength();
    if (first >= length) return CString();
    // Subtracting avoids the overflow that first + count could cause. Mid(3, 10) on five
    // characters gives min(10, 2) = 2.
    count = std::min(count, length - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    const int length = GetLength();
    if (count >= length) return *this;
    return CString(m_text.substr(static_cast<size_t>(length - count)));
}

int CString::Replace(wchar_t from, wchar_t to) {
    int count = 0;
    for (wchar_t& c : m_text) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
    if (from == nullptr || *from == 0) return 0;
    const std::wstring needle(from);
    const std::wstring replacement(to ? to : L"");
    std::wstring result;
    int count = 0;
    size_t pos = 0;
    // The search resumes after each match in the old text, so inserted text is not searched again.
    // Replacing "a" with "aa" in "aba" gives "aabaa" and returns 2.
    for (;;) {
        const size_t at = m_text.find(needle, pos);
        if (at == std::wstring::npos) break;
        result.append(m_text, pos, at - pos);
        result += replacement;
        pos = at + needle.size();
        ++count;
    }
    // Without a match m_text is left untouched; otherwise the tail after the last match still has
    // to be added.
    if (count > 0) {
        result.append(m_text, pos, std::wstring::npos);
        m_text.swap(result);
    }
    return count;
}

int CString::Remove(wchar_t ch) {
    const size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, const wchar_t* text) {
    // A negative index inserts at the front, and one past the end appends.
    index = std::clamp(index, 0, GetLength());
    if (text) m_text.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    // erase throws for an index past the end but cuts a large count itself. Delete(3, 10) on five
    // characters removes two and returns 3.
    if (count > 0 && index < GetLength())
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::MakeUpper() {
    for (wchar_t& c : m_text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (wchar_t& c : m_text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }

CString& CString::TrimLeft(const wchar_t* chars) {
    if (chars == nullptr) return *this;
    const size_t first = m_text.find_first_not_of(chars);
    // npos means that the text holds nothing but characters from `chars`, so all of it goes.
    m_text.erase(0, first == std::wstring::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
    if (chars == nullptr) return *this;
    const size_t last = m_text.find_last_not_of(chars);
    // `last` is kept, so cutting starts one after it: "ab  " has last = 1 and is cut from 2.
    m_text.erase(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

void CString::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    // The result is complete before m_text is replaced, so an argument may point into this
    // string's own text.
    m_text = vqmfc::FormatWideV(format, args);
    va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    m_text += vqmfc::FormatWideV(format, args);
    va_end(args);
}
