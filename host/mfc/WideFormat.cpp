/*
 * Expands a format by copying plain text and handing conversions one by one to swprintf.
 * FormatWideV rebuilds each specification, reads an argument of the type that its length and
 * letter call for, and lets AppendConversion add the result. Arguments must match the format in
 * type and order, since the list carries no type information. FormatWide is the variadic front for
 * it.
 */
#include "host/mfc/WideFormat.h"

#include <cwchar>
#include <vector>

#include "host/mfc/Utf8.h"

namespace vqmfc {
namespace {

// Formats one C-library conversion into `out`.
template <typename T>
void AppendConversion(std::wstring& out, const std::wstring& spec, T value) {
    std::vector<wchar_t> buffer(64);
    for (;;) {
        const int n = std::swprintf(buffer.data(), buffer.size(), spec.c_str(), value);
        // swprintf returns a negative value when the buffer is too small, without telling the
        // needed size. The buffer therefore grows by trial: 64, 256, 1024 and so on.
        if (n >= 0 && static_cast<size_t>(n) < buffer.size()) {
            out.append(buffer.data(), static_cast<size_t>(n));
            return;
        }
        // A conversion error is negative too, so growth has to end somewhere; the conversion then
        // adds nothing.
        if (buffer.size() > (1u << 24)) return;  // a conversion that never fits: give up
        buffer.resize(buffer.size() * 4);
    }
}

}  // namespace

std::wstring FormatWideV(const wchar_t* format, va_list args) {
    std::wstring out;
    if (format == nullptr) return out;
    const wchar_t* p = format;
    while (*p) {
        if (*p != L'%') {
            out += *p++;
            continue;
        }
        if (p[1] == L'%') {
            out += L'%';
            p += 2;
            continue;
        }
        // Collect flags, width, precision and length of one conversion.
        std::wstring spec(1, L'%');
        ++p;
        while (*p && std::wcschr(L"-+ #0", *p)) spec += *p++;
        if (*p == L'*') {
            // The width comes from the list before the value and is written as digits: "%*d" with
            // 5 and 42 becomes "%5d". A negative width becomes the "-" flag.
            spec += std::to_wstring(va_arg(args, int));
            ++p;
        } else {
            while (*p >= L'0' && *p <= L'9') spec += *p++;
        }
        if (*p == L'.') {
            spec += *p++;
            if (*p == L'*') {
                spec += std::to_wstring(va_arg(args, int));
                ++p;
            } else {
                while (*p >= L'0' && *p <= L'9') spec += *p++;
            }
        }
        // The length stays out of `spec`, because the branches below add the one that matches the
        // type they read.
        std::wstring length;
        while (*p && std::wcschr(L"hlLqjzt", *p)) length += *p++;
        if (*p == L'I') {  // the framework's I64 length prefix
            if (p[1] == L'6' && p[2] == L'4') {
                length = L"ll";
                p += 3;
            } else {
                ++p;
            }
        }
        const wchar_t conv = *p;
        // A format that ends inside a conversion drops the unfinished part: "50%" gives "50".
        if (conv == 0) break;
        ++p;
        switch (conv) {
            case L'd':
            case L'i':
            case L'u':
            case L'x':
            case L'X':
            case L'o':
                // The type read here must have the size that was passed, or later arguments would
                // be misread. Types shorter than int arrive promoted to int.
                if (length == L"ll" || length == L"q" || length == L"j") {
                    AppendConversion(out, spec + L"ll" + conv, va_arg(args, long long));
                } else if (length == L"l" || length == L"z" || length == L"t") {
                    AppendConversion(out, spec + L"l" + conv, va_arg(args, long));
                } else {
                    AppendConversion(out, spec + conv, va_arg(args, int));
                }
                break;
            case L'f':
            case L'F':
            case L'e':
            case L'E':
            case L'g':
            case L'G':
            case L'a':
            case L'A':
                if (length == L"L") {
                    AppendConversion(out, spec + L"L" + conv, va_arg(args, long double));
                } else {
                    AppendConversion(out, spec + conv, va_arg(args, double));
                }
                break;
            case L'c':
            case L'C':
                AppendConversion(out, spec + L"lc", static_cast<wint_t>(va_arg(args, int)));
                break;
            // In C's wide functions a plain %s means a multibyte string, so "ls" is always used.
            // Narrow text is decoded first, which makes width and precision count wide characters.
            case L's':
            case L'S':
                if (length == L"h") {
                    const char* narrow = va_arg(args, const char*);
                    const std::wstring wide = Utf8ToWide(narrow ? narrow : "(null)");
                    AppendConversion(out, spec + L"ls", wide.c_str());
                } else {
                    const wchar_t* wide = va_arg(args, const wchar_t*);
                    AppendConversion(out, spec + L"ls", wide ? wide : L"(null)");
                }
                break;
            case L'p':
                AppendConversion(out, spec + L"p", va_arg(args, void*));
                break;
            // No argument is consumed here, so later conversions keep their places.
            default:  // unknown conversion: keep the text as written
                out += spec + length + conv;
                break;
        }
    }
    return out;
}

std::wstring FormatWide(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring text = FormatWideV(format, args);
    va_end(args);
    return text;
}

}  // namespace vqmfc
