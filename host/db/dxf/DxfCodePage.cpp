/*
 * Converts between the bytes of a drawing's code page and wide characters through two iconv
 * converters, one for each direction, which the constructor opens and the destructor closes. Both
 * live as long as the object and are reset before each conversion, so no shift state passes from
 * one call to the next. When even CP1252 cannot be opened, encode refuses every character and
 * decode does without iconv.
 */
#include "host/db/dxf/DxfCodePage.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "host/mfc/Utf8.h"

namespace vqdb {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// "ANSI_936" gives "CP936"; a name without the prefix, or with nothing after it, gives "CP1252".
std::string IconvName(const std::wstring& dwgCodePage) {
    if (dwgCodePage.size() > 5 &&
        (dwgCodePage.compare(0, 5, L"ANSI_") == 0 || dwgCodePage.compare(0, 5, L"ansi_") == 0))
        return "CP" + vqmfc::WideToUtf8(dwgCodePage.substr(5));
    return "CP1252";
}

}  // namespace

DxfCodePage::DxfCodePage(const std::wstring& dwgCodePage) : m_name(dwgCodePage) {
    const std::string name = IconvName(dwgCodePage);
    iconv_t decoder = iconv_open("WCHAR_T", name.c_str());
    iconv_t encoder = iconv_open(name.c_str(), "WCHAR_T");
    // Both directions must use the same page, so if one fails to open, the other is closed and
    // both fall back together.
    if (decoder == kNoConverter || encoder == kNoConverter) {
        if (decoder != kNoConverter) iconv_close(decoder);
        if (encoder != kNoConverter) iconv_close(encoder);
        m_name = L"ANSI_1252";
        decoder = iconv_open("WCHAR_T", "CP1252");
        encoder = iconv_open("CP1252", "WCHAR_T");
    }
    m_decoder = decoder;
    m_encoder = encoder;
}

DxfCodePage::~DxfCodePage() {
    if (m_decoder != kNoConverter) iconv_close(static_cast<iconv_t>(m_decoder));
    if (m_encoder != kNoConverter) iconv_close(static_cast<iconv_t>(m_encoder));
}

std::wstring DxfCodePage::decode(std::string_view bytes) {
    std::wstring text;
    if (m_decoder == kNoConverter) return text.assign(bytes.begin(), bytes.end());
    std::vector<wchar_t> out(bytes.size() + 1);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    iconv(static_cast<iconv_t>(m_decoder), nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        char* place = reinterpret_cast<char*>(out.data());
        std::size_t outLeft = out.size() * sizeof(wchar_t);
        const std::size_t done = iconv(static_cast<iconv_t>(m_decoder), &in, &inLeft, &place, &outLeft);
        text.append(out.data(), reinterpret_cast<wchar_t*>(place) - out.data());
        // E2BIG only means that the buffer is full, and the loop goes on with the rest. Any other
        // error gives up one byte, which also keeps the loop finite: 41 81 42 in CP1252 becomes A,
        // U+FFFD, B.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            text += L'\uFFFD';
            ++in;
            --inLeft;
        }
    }
    return text;
}

bool DxfCodePage::encode(wchar_t character, std::string& bytes) {
    if (m_encoder == kNoConverter) return false;
    char* in = reinterpret_cast<char*>(&character);
    std::size_t inLeft = sizeof character;
    char out[8];
    char* place = out;
    std::size_t outLeft = sizeof out;
    iconv(static_cast<iconv_t>(m_encoder), nullptr, nullptr, nullptr, nullptr);
    if (iconv(static_cast<iconv_t>(m_encoder), &in, &inLeft, &place, &outLeft) == static_cast<std::size_t>(-1))
        return false;
    bytes.append(out, place);
    return true;
}

}  // namespace vqdb
