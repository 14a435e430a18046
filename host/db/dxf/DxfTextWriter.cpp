/*
 * Turns result-buffer items into DXF text gathered in one string, m_text, which the caller reads
 * or takes at the end. writeResBuf picks the form of the value line by the group code's value kind
 * and passes the work to writeReal, writeText or writeHandleRef, with writeCode putting the code
 * line first. While the filer holds an error, the public write calls return it and append nothing.
 * A code page has to be set before the text that needs it, since text already written is not
 * encoded again.
 */
#include "host/db/dxf/DxfTextWriter.h"

#include <charconv>
#include <cmath>

#include "host/db/core/ObjectAccess.h"
#include "host/db/core/DxfGroupCodes.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Four digits, highest first, with leading zeros kept: 0xE9 gives \U+00E9.
void AppendHex4(std::string& out, unsigned unit) {
    out += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

}  // namespace

Acad::ErrorStatus DxfTextWriter::readResBuf(resbuf*) { return Acad::eNotApplicable; }

void DxfTextWriter::setCodePage(const std::wstring& dwgCodePage) {
    m_codePage = std::make_unique<vqdb::DxfCodePage>(dwgCodePage);
}

// Codes of fewer than three digits are padded on the left: 0 gives "  0", 70 gives " 70", and 1005
// stays as it is.
void DxfTextWriter::writeCode(int code) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < 3) m_text.append(3 - length, ' ');
    m_text.append(digits, length);
    m_text += '\n';
}

void DxfTextWriter::writeText(const wchar_t* text) {
    for (const wchar_t* p = text ? text : L""; *p != L'\0'; ++p) {
        const auto ch = static_cast<std::uint32_t>(*p);
        // The caret needs its own escape, or a literal "^J" in the text would be read back as a
        // line feed.
        if (ch == '^') {
            m_text += "^ ";
        } else if (ch < 0x20) {
            m_text += '^';
            // A line feed is 0x0A, and 0x0A + 0x40 is 0x4A, the letter J. A raw line feed would
            // end the value line early.
            m_text += static_cast<char>(ch + 0x40);
        } else if (ch < 0x7F) {
            m_text += static_cast<char>(ch);
        } else if (m_codePage != nullptr && m_codePage->encode(*p, m_text)) {
            continue;
        } else if (ch <= 0xFFFF) {
            AppendHex4(m_text, ch);
        } else if (ch <= 0x10FFFF) {
            // Reached where wchar_t has 32 bits: U+1F600 leaves 0xF600 after the subtraction,
            // which splits into \U+D83D\U+DE00.
            AppendHex4(m_text, 0xD800 + ((ch - 0x10000) >> 10));
            AppendHex4(m_text, 0xDC00 + ((ch - 0x10000) & 0x3FF));
        } else {
            AppendHex4(m_text, 0xFFFD);
        }
    }
    m_text += '\n';
}

void DxfTextWriter::writeReal(int code, double value, int precision) {
    // Tested before the code line is written, so a refused value leaves no code line without a
    // value.
    if (!std::isfinite(value)) {
        setError(Acad::eInvalidInput, L"group code %d: the value is not a finite number", code);
        return;
    }
    writeCode(code);
    if (precision == kDfltPrec) precision = this->precision();
    char digits[64];
    std::to_chars_result done{};
    if (precision >= kMaxPrec || precision < 0) {
        // The shortest text that reads back exactly; plain decimals for the magnitudes of
        // drawings, exponents only for the very small and the very large.
        const double magnitude = std::fabs(value);
        // So 2.0 gives "2" and 0.1 gives "0.1", while 1e20 gives "1e+20".
        const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e15);
        done = plain ? std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed)
                     : std::to_chars(digits, digits + sizeof digits, value);
    } else {
        done = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                             precision);
        // At precision 3, 2.5 is cut from "2.500" to "2.5" and 2.0 to "2". At precision 0 there is
        // no decimal point to stop the loop, and "100" would shrink to "1".
        if (precision > 0) {
            while (done.ptr[-1] == '0') --done.ptr;
            if (done.ptr[-1] == '.') --done.ptr;
        }
    }
    m_text.append(digits, done.ptr);
    m_text += '\n';
}

Acad::ErrorStatus DxfTextWriter::writeResBuf(const resbuf& item, int precision) {
    if (filerStatus() != Acad::eOk) return filerStatus();
    const int code = item.restype;
    const ads_u_val& v = item.resval;
    switch (vqdb::DxfValueOfCode(code)) {
        case vqdb::DxfValue::kString: {
            AcDbHandle handle;
            // The check is asked about a non-null handle that parses. Text that is no handle, or
            // any text when no check is set, goes out unchanged.
            const bool dangling = code == 1005 && m_handleCheck && v.rstring != nullptr &&
                                  handle.fromString(v.rstring) && !handle.isNull() &&
                                  !m_handleCheck(handle);
            writeCode(code);
            writeText(dangling ? L"0" : v.rstring);
            break;
        }
        case vqdb::DxfValue::kReal:
            writeReal(code, v.rreal, precision);
            break;
        case vqdb::DxfValue::kPoint:
            // A point at code 10 becomes groups 10, 20 and 30.
            for (int axis = 0; axis < 3; ++axis) writeReal(code + 10 * axis, v.rpoint[axis], precision);
            break;
        case vqdb::DxfValue::kInt16:
            writeCode(code);
            m_text += std::to_string(v.rint);
            m_text += '\n';
            break;
        case vqdb::DxfValue::kInt32:
            writeCode(code);
            m_text += std::to_string(v.rlong);
            m_text += '\n';
            break;
        case vqdb::DxfValue::kInt64:
            writeCode(code);
            m_text += std::to_string(v.mnInt64);
            m_text += '\n';
            break;
        case vqdb::DxfValue::kBinary:
            writeCode(code);
            for (std::int32_t i = 0; v.rbinary.buf != nullptr && i < v.rbinary.clen; ++i) {
                // The cast to unsigned keeps bytes above 0x7F from becoming negative indexes into
                // kHexDigits.
                const auto byte = static_cast<unsigned char>(v.rbinary.buf[i]);
                m_text += kHexDigits[byte >> 4];
                m_text += kHexDigits[byte & 0xF];
            }
            m_text += '\n';
            break;
        case vqdb::DxfValue::kHandleRef: {
            // An id whose object is not live is replaced by the null handle before writing.
            const AcDbObjectId id = AcDbObjectId().setFromOldId(v.rlname[0]);
            return writeHandleRef(code,
                                  vqdb::ObjectAccess::isLive(id) ? id.handle() : AcDbHandle());
        }
        case vqdb::DxfValue::kInvalid:
            setError(Acad::eInvalidDxfCode, L"group code %d is not a DXF group code", code);
            break;
    }
    return filerStatus();
}

Acad::ErrorStatus DxfTextWriter::writePoint2d(int code, const AcGePoint2d& value, int prec) {
    if (filerStatus() != Acad::eOk) return filerStatus();
    writeReal(code, value.x, prec);
    writeReal(code + 10, value.y, prec);
    return filerStatus();
}

Acad::ErrorStatus DxfTextWriter::writeHandleRef(int code, const AcDbHandle& handle) {
    if (filerStatus() != Acad::eOk) return filerStatus();
    writeCode(code);
    wchar_t hex[20];
    handle.getIntoAsciiBuffer(hex);
    for (const wchar_t* p = hex; *p != L'\0'; ++p) m_text += static_cast<char>(*p);
    m_text += '\n';
    return filerStatus();
}
