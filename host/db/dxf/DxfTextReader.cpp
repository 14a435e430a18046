/*
 * Turns the text of an ASCII DXF file into typed items, one for each call of next(). Lines are
 * read in pairs of group code and value; the code decides how the value is decoded, and a point
 * gathers up to three pairs into one item. Strings and binary chunks lie in storage that the items
 * only point into, so they last until releaseItems(). A fault sets a status that later calls
 * return again, with a message that names the line. Text outside ASCII goes through a decoder
 * whose encoding is set from outside or settled by the text itself.
 */
#include "host/db/dxf/DxfTextReader.h"

#include <cstddef>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "host/db/dxf/DxfCodePage.h"
#include "host/db/core/DxfGroupCodes.h"
#include "host/mfc/Utf8.h"
#include "host/mfc/WideFormat.h"

namespace vqdb {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsAscii(std::string_view text) {
    for (char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    }
    return true;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 starts two bytes, while 0x80 to
        // 0xBF cannot start a character and gives 0. A lone 0xE9 at the end, an accented letter in
        // ANSI_1252, asks for three bytes and fails.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                                   : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        }
        i += length;
    }
    return true;
}

int HexDigit(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    return -1;
}

// The UTF-16 unit of a "\U+XXXX" escape at `at`, or -1.
int EscapedUnit(const std::wstring& text, std::size_t at) {
    // Seven units make an escape: backslash, U, plus sign and four digits. The length test also
    // covers an `at` beyond the end, which Unescape passes when it looks for a second escape.
    if (at + 7 > text.size() || text[at] != L'\\' || (text[at + 1] != L'U' && text[at + 1] != L'u') ||
        text[at + 2] != L'+')
        return -1;
    int unit = 0;
    for (std::size_t k = at + 3; k < at + 7; ++k) {
        const int digit = HexDigit(text[k]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Undoes \U+XXXX escapes (pairs of surrogates included) and caret forms.
std::wstring Unescape(const std::wstring& text) {
    std::wstring plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const int unit = EscapedUnit(text, i);
        // A high surrogate counts only with a low one right behind it. \U+D83D\U+DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, stored as one wchar_t, which must be wide
        // enough for it.
        if (unit >= 0xD800 && unit < 0xDC00) {
            const int low = EscapedUnit(text, i + 7);
            if (low >= 0xDC00 && low < 0xE000) {
                plain += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 14;
                continue;
            }
        }
        if (unit >= 0) {
            // A surrogate left without its partner is no character, so the replacement character
            // takes its place.
            plain += static_cast<wchar_t>(unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
            i += 7;
            continue;
        }
        // "^ " stands for a caret itself and "^J" for 0x4A - 0x40 = 10, a line feed, which a value
        // could not hold directly. A caret before anything else, or at the end, is kept.
        if (text[i] == L'^' && i + 1 < text.size()) {
            const wchar_t next = text[i + 1];
            if (next == L' ') {
                plain += L'^';
                i += 2;
                continue;
            }
            if (next >= L'@' && next <= L'_') {
                plain += static_cast<wchar_t>(next - 0x40);
                i += 2;
                continue;
            }
        }
        plain += text[i++];
    }
    return plain;
}

}  // namespace

// Bump storage for the strings and chunks of the items being read.
class DxfTextReader::Storage {
  public:
    template <class T>
    T* allocate(std::size_t count) {
        // Sizes are rounded up to the strictest alignment, so each place suits any ordinary type:
        // with 16 bytes, a request for 20 takes 32.
        const std::size_t bytes = (count * sizeof(T) + alignof(std::max_align_t) - 1) &
                                  ~(alignof(std::max_align_t) - 1);
        // A request larger than a block gets memory of its own and leaves the current block as it
        // is.
        if (bytes > kBlockSize) {
            m_large.emplace_back(new std::max_align_t[bytes / sizeof(std::max_align_t) + 1]);
            return reinterpret_cast<T*>(m_large.back().get());
        }
        // `m_inUse` counts the blocks handed out since the last release and `m_used` the bytes
        // taken in the last of them. Blocks kept from earlier are used again before a new one is
        // made.
        if (m_inUse == 0 || m_used + bytes > kBlockSize) {
            if (m_inUse == m_blocks.size())
                m_blocks.emplace_back(new std::max_align_t[kBlockSize / sizeof(std::max_align_t)]);
            ++m_inUse;
            m_used = 0;
        }
        char* block = reinterpret_cast<char*>(m_blocks[m_inUse - 1].get());
        T* place = reinterpret_cast<T*>(block + m_used);
        m_used += bytes;
        return place;
    }
    // Ends the life of every pointer handed out. Ordinary blocks are kept for reuse, large ones
    // are freed; no destructors run, so only plain types may be stored.
    void release() {
        m_large.clear();
        m_inUse = 0;
        m_used = 0;
    }

  private:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    std::vector<std::unique_ptr<std::max_align_t[]>> m_blocks;
    std::vector<std::unique_ptr<std::max_align_t[]>> m_large;
    std::size_t m_inUse = 0;
    std::size_t m_used = 0;
};

// Decoding of text that is not plain ASCII.
class DxfTextReader::Decoder {
  public:
    void setUtf8() {
        m_codePage.reset();
        m_utf8 = true;
    }
    void setCodePage(const std::wstring& name) {
        m_codePage = std::make_unique<DxfCodePage>(name);
        m_utf8 = false;
    }

    std::wstring decode(std::string_view bytes) {
        // While no encoding is set, each text that is valid UTF-8 is read as such and settles
        // nothing. The first that is not selects ANSI_1252, and from then on every text is read
        // that way unless an encoding is set.
        if (m_utf8 || (m_codePage == nullptr && IsValidUtf8(bytes))) return vqmfc::Utf8ToWide(bytes);
        if (m_codePage == nullptr) setCodePage(L"ANSI_1252");
        return m_codePage->decode(bytes);
    }

  private:
    bool m_utf8 = false;
    std::unique_ptr<DxfCodePage> m_codePage;  // none yet: valid UTF-8 is read as such
};

DxfTextReader::DxfTextReader(std::string_view text)
    : m_text(text), m_storage(std::make_unique<Storage>()), m_decoder(std::make_unique<Decoder>()) {
    // Skips a UTF-8 byte order mark, which would otherwise spoil the first group code. The reader
    // keeps only a view, so the caller's text must outlive it.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_position = 3;
}

DxfTextReader::~DxfTextReader() = default;

void DxfTextReader::setUtf8() { m_decoder->setUtf8(); }

void DxfTextReader::setCodePage(const std::wstring& dwgCodePage) { m_decoder->setCodePage(dwgCodePage); }

void DxfTextReader::releaseItems() {
    // An item pushed back stays valid: its text or chunk moves into the fresh storage.
    const bool keepText = m_hasPushedBack && DxfValueOfCode(m_pushedBack.value.restype) == DxfValue::kString;
    const bool keepChunk = m_hasPushedBack && DxfValueOfCode(m_pushedBack.value.restype) == DxfValue::kBinary;
    const std::wstring text = keepText ? std::wstring(m_pushedBack.value.resval.rstring) : std::wstring();
    std::vector<char> chunk;
    if (keepChunk && m_pushedBack.value.resval.rbinary.buf != nullptr)
        chunk.assign(m_pushedBack.value.resval.rbinary.buf,
                     m_pushedBack.value.resval.rbinary.buf + m_pushedBack.value.resval.rbinary.clen);
    // The copies above have to be made first, because the release lets the same memory be handed
    // out again.
    m_storage->release();
    if (keepText) {
        wchar_t* place = m_storage->allocate<wchar_t>(text.size() + 1);
        std::wmemcpy(place, text.c_str(), text.size() + 1);
        m_pushedBack.value.resval.rstring = place;
    }
    // An empty chunk has a null buffer and needs no new place.
    if (keepChunk && !chunk.empty()) {
        char* place = m_storage->allocate<char>(chunk.size());
        std::memcpy(place, chunk.data(), chunk.size());
        m_pushedBack.value.resval.rbinary.buf = place;
    }
}

void DxfTextReader::pushBack(const DxfItem& item) {
    // There is one slot: a second push before next() replaces the first. The copy still points
    // into the storage.
    m_pushedBack = item;
    m_hasPushedBack = true;
}

Acad::ErrorStatus DxfTextReader::fault(Acad::ErrorStatus status, int line, const wchar_t* format,
                                       ...) {
    va_list args;
    va_start(args, format);
    m_message.Format(L"line %d: ", line);
    m_message += CString(vqmfc::FormatWideV(format, args));
    va_end(args);
    // The status stays set, so next() reads nothing more after a fault. It is also returned, which
    // lets callers report and leave in one statement.
    m_status = status;
    return status;
}

bool DxfTextReader::readLine(std::string_view& line) {
    if (m_position >= m_text.size()) return false;
    const std::size_t end = m_text.find('\n', m_position);
    // The last line may lack its line feed. The position then lands one past the end, which the
    // first test accepts as the end.
    const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
    line = m_text.substr(m_position, stop - m_position);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    m_position = stop + 1;
    ++m_line;
    return true;
}

bool DxfTextReader::readPair(int& code, std::string_view& value, int& line) {
    // A pair that decodePoint read too far comes back first, with the line it was found on.
    if (m_hasPendingPair) {
        m_hasPendingPair = false;
        code = m_pendingCode;
        value = m_pendingValue;
        line = m_pendingLine;
        return true;
    }
    std::string_view codeText;
    if (!readLine(codeText)) {
        // Running out of text in front of a group code is the normal end, so there is a status but
        // no message.
        m_status = Acad::eEndOfFile;
        return false;
    }
    line = m_line;
    const std::string_view digits = Trim(codeText);
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // The number must fill the whole trimmed line: "10x" stops the parse before the end and is
    // refused.
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) {
        fault(Acad::eInvalidDxfCode, line, L"the group code '%ls' is not a number",
              vqmfc::Utf8ToWide(codeText.substr(0, 40)).c_str());
        return false;
    }
    if (!readLine(value)) {
        fault(Acad::eEndOfFile, line, L"the file ends after group code %d (it is cut short)", code);
        return false;
    }
    return true;
}

bool DxfTextReader::parseReal(std::string_view text, int code, int line, double& value) {
    std::string_view digits = Trim(text);
    // from_chars takes no leading plus sign, so it is removed here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() ||
        !std::isfinite(value)) {
        // `line` is that of the group code; the value stands one line below.
        fault(Acad::eInvalidResBuf, line + 1, L"'%ls' is not a number (group code %d)",
              vqmfc::Utf8ToWide(text.substr(0, 40)).c_str(), code);
        return false;
    }
    return true;
}

wchar_t* DxfTextReader::decodeText(std::string_view text) {
    // Plain ASCII with neither escape character is widened directly into the storage, without a
    // temporary string.
    const bool plain = IsAscii(text) && text.find('\\') == std::string_view::npos &&
                       text.find('^') == std::string_view::npos;
    std::wstring decoded;
    // Decoding comes before unescaping, because in some double-byte code pages the second byte of
    // a character can equal a backslash.
    if (!plain) decoded = Unescape(IsAscii(text) ? std::wstring(text.begin(), text.end())
                                                 : m_decoder->decode(text));
    const std::size_t length = plain ? text.size() : decoded.size();
    wchar_t* place = m_storage->allocate<wchar_t>(length + 1);
    for (std::size_t i = 0; i < length; ++i)
        place[i] = plain ? static_cast<wchar_t>(text[i]) : decoded[i];
    place[length] = L'\0';
    return place;
}

Acad::ErrorStatus DxfTextReader::decodePoint(int code, std::string_view text, int line,
                                             DxfItem& item) {
    resbuf& value = item.value;
    // The other coordinates stay 0 unless their groups follow, since next() has cleared the value.
    if (!parseReal(text, code, line, value.resval.rpoint[0])) return m_status;
    item.axes = 1;
    // The further axes have codes 10 and 20 higher: 10 is followed by 20 and 30, 210 by 220 and
    // 230.
    for (int axis = 1; axis < 3; ++axis) {
        int nextCode = 0;
        std::string_view nextText;
        int nextLine = 0;
        if (!readPair(nextCode, nextText, nextLine)) {
            if (m_status != Acad::eEndOfFile) return m_status;
            // The end of the text here ends only the point. The status is cleared so that the item
            // is delivered, and the following call of next() meets the end again.
            m_status = Acad::eOk;
            break;
        }
        // Another code ends the point and its pair is kept for readPair. The codes 10, 20, 40 give
        // a point with two axes, then the item of the 40.
        if (nextCode != code + 10 * axis) {
            m_hasPendingPair = true;
            m_pendingCode = nextCode;
            m_pendingValue = nextText;
            m_pendingLine = nextLine;
            break;
        }
        if (!parseReal(nextText, nextCode, nextLine, value.resval.rpoint[axis])) return m_status;
        item.axes = axis + 1;
    }
    return Acad::eOk;
}

Acad::ErrorStatus DxfTextReader::decodeValue(int code, std::string_view text, int line,
                                             DxfItem& item) {
    ads_u_val& v = item.value.resval;
    const std::string_view digits = Trim(text);
    // Parses into 64 bits first, so that a value too large for its group is reported as out of
    // range and not cut down silently.
    const auto integer = [&](long long low, long long high, long long& out) {
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        if (digits.empty() || parsed.ec != std::errc() ||
            parsed.ptr != digits.data() + digits.size()) {
            fault(Acad::eInvalidResBuf, line + 1, L"'%ls' is not an integer (group code %d)",
                  vqmfc::Utf8ToWide(text.substr(0, 40)).c_str(), code);
            return false;
        }
        if (out < low || out > high) {
            fault(Acad::eInvalidResBuf, line + 1, L"%lld is out of range for group code %d", out, code);
            return false;
        }
        return true;
    };
    long long whole = 0;
    switch (DxfValueOfCode(code)) {
        case DxfValue::kString:
            v.rstring = decodeText(text);
            return Acad::eOk;
        case DxfValue::kReal:
            return parseReal(text, code, line, v.rreal) ? Acad::eOk : m_status;
        case DxfValue::kPoint:
            return decodePoint(code, text, line, item);
        case DxfValue::kInt16:
            // Some programs write 16-bit flags unsigned.
            if (!integer(-32768, 65535, whole)) return m_status;
            // The bits are kept: 65535 becomes -1 and 32768 becomes -32768.
            v.rint = static_cast<short>(whole);
            return Acad::eOk;
        case DxfValue::kInt32:
            // Unsigned values are let in here as well: 4294967295 is stored as -1.
            if (!integer(INT32_MIN, UINT32_MAX, whole)) return m_status;
            v.rlong = static_cast<std::int32_t>(whole);
            return Acad::eOk;
        case DxfValue::kInt64:
            if (!integer(INT64_MIN, INT64_MAX, whole)) return m_status;
            v.mnInt64 = whole;
            return Acad::eOk;
        case DxfValue::kBinary: {
            if (digits.size() / 2 > static_cast<std::size_t>(INT32_MAX))
                return fault(Acad::eInvalidResBuf, line + 1, L"binary data too long");
            if (digits.size() % 2 != 0)
                return fault(Acad::eInvalidResBuf, line + 1,
                             L"binary data of group code %d has an odd number of digits", code);
            const std::size_t size = digits.size() / 2;
            // One byte more than needed, so that empty data does not ask the storage for nothing.
            char* bytes = m_storage->allocate<char>(size + 1);
            for (std::size_t i = 0; i < size; ++i) {
                const int high = HexDigit(digits[2 * i]);
                const int low = HexDigit(digits[2 * i + 1]);
                if (high < 0 || low < 0)
                    return fault(Acad::eInvalidResBuf, line + 1,
                                 L"binary data of group code %d holds a character that is no "
                                 L"hexadecimal digit",
                                 code);
                // Two digits make a byte: "1F" gives 1 * 16 + 15 = 31.
                bytes[i] = static_cast<char>(high * 16 + low);
            }
            v.rbinary.clen = static_cast<std::int32_t>(size);
            // Empty data is a null buffer with length 0, the form releaseItems() checks for.
            v.rbinary.buf = size > 0 ? bytes : nullptr;
            return Acad::eOk;
        }
        case DxfValue::kHandleRef: {
            AcDbHandle handle;
            const std::wstring hex(digits.begin(), digits.end());
            // An empty value passes as a null reference; only text that does not parse as a handle
            // is a fault.
            if (!hex.empty() && !handle.fromString(hex.c_str()))
                return fault(Acad::eInvalidResBuf, line + 1, L"'%ls' is not a handle (group code %d)",
                             vqmfc::Utf8ToWide(text.substr(0, 40)).c_str(), code);
            // Without a resolver, or for a null handle, the item gets a null id and reading goes
            // on.
            const AcDbObjectId id = m_resolve && !handle.isNull() ? m_resolve(handle) : AcDbObjectId();
            v.rlname[0] = id.asOldId();
            v.rlname[1] = 0;
            return Acad::eOk;
        }
        case DxfValue::kInvalid:
            break;
    }
    // Here the group code itself is wrong, so its own line is named and not the one below.
    return fault(Acad::eInvalidDxfCode, line, L"%d is not a DXF group code", code);
}

Acad::ErrorStatus DxfTextReader::next(DxfItem& item) {
    // Comes before the status test, so an item pushed back is still delivered after a fault or at
    // the end of the text.
    if (m_hasPushedBack) {
        m_hasPushedBack = false;
        item = m_pushedBack;
        return Acad::eOk;
    }
    if (m_status != Acad::eOk) return m_status;
    int code = 0;
    std::string_view text;
    int line = 0;
    if (!readPair(code, text, line)) return m_status;
    // Clears the whole value, so links and unused parts never carry over from the item the caller
    // passes in again.
    std::memset(&item.value, 0, sizeof item.value);
    item.value.restype = static_cast<short>(code);
    item.line = line;
    item.axes = 0;
    return decodeValue(code, text, line, item);
}

}  // namespace vqdb
