#pragma once
// The 8-bit code pages of DXF files before release 2007, named as $DWGCODEPAGE names them
// ("ANSI_936" for GBK, "ANSI_1252" for western text), converted with the C library's
// iconv.

#include <string>
#include <string_view>

namespace vqdb {

class DxfCodePage {
  public:
    // A name the C library does not know gives ANSI_1252.
    explicit DxfCodePage(const std::wstring& dwgCodePage);
    ~DxfCodePage();
    DxfCodePage(const DxfCodePage&) = delete;
    DxfCodePage& operator=(const DxfCodePage&) = delete;

    // The name as $DWGCODEPAGE gives it.
    const std::wstring& name() const { return m_name; }
    // Bytes that the code page does not know become U+FFFD, one per byte.
    std::wstring decode(std::string_view bytes);
    // Appends the bytes of one character; false (and nothing appended) when the code page
    // has none for it.
    bool encode(wchar_t character, std::string& bytes);

  private:
    std::wstring m_name;
    void* m_decoder;
    void* m_encoder;
};

}  // namespace vqdb
