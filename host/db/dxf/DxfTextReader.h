#pragma once
// Reading ASCII DXF text: pairs of a group-code line and a value line, each pair turned
// into a result-buffer item by its code's value kind (DxfGroupCodes.h). A point is one
// item: the x group with the y and z groups that follow it (a missing z reads as 0).
//
// Text values are decoded from UTF-8 (R2007 files and later) or from the file's code page
// ($DWGCODEPAGE, earlier files), then \U+XXXX escapes and caret forms ("^J") are undone.
// Every fault (a group code that is no number or no DXF code, a value that is no number
// where the code needs one, a file that ends after a group code) stops the reader with a
// status and a message naming the line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/mfc/CString.h"
#include "host/rx/AcadErrorStatus.h"

namespace vqdb {

struct DxfItem {
    resbuf value;  // restype: the group code; strings and chunks live in the reader
    int line = 0;  // the line of the group code
    int axes = 0;  // for a point: the coordinates the file gave (1 to 3)
};

class DxfTextReader {
  public:
    explicit DxfTextReader(std::string_view text);
    ~DxfTextReader();
    DxfTextReader(const DxfTextReader&) = delete;
    DxfTextReader& operator=(const DxfTextReader&) = delete;

    // How 8-bit text is decoded: UTF-8, or a code page named as in $DWGCODEPAGE
    // ("ANSI_1252", "ANSI_936"). Until one is set, text that is valid UTF-8 is read as
    // such and other text as Windows-1252.
    void setUtf8();
    void setCodePage(const std::wstring& dwgCodePage);

    // Turns the handles of reference groups (320-369, 390-399, 480-481) into ids; without
    // a resolver they read as the null id.
    using HandleResolver = std::function<AcDbObjectId(const AcDbHandle&)>;
    void setHandleResolver(HandleResolver resolver) { m_resolve = std::move(resolver); }

    // The next item: eOk, eEndOfFile after the last one, or the status of a fault (see
    // message()). After a fault every call gives the same status.
    Acad::ErrorStatus next(DxfItem& item);
    // Makes next() give `item` again (one item deep).
    void pushBack(const DxfItem& item);
    // Frees the strings and chunks of the items read so far; they must not be used after.
    void releaseItems();

    Acad::ErrorStatus status() const { return m_status; }
    const CString& message() const { return m_message; }
    // The line the reader has reached (the last line read).
    int line() const { return m_line; }

  private:
    class Storage;
    class Decoder;

    bool readLine(std::string_view& line);
    bool readPair(int& code, std::string_view& value, int& line);
    Acad::ErrorStatus fault(Acad::ErrorStatus status, int line, const wchar_t* format, ...);
    bool parseReal(std::string_view text, int code, int line, double& value);
    Acad::ErrorStatus decodeValue(int code, std::string_view text, int line, DxfItem& item);
    Acad::ErrorStatus decodePoint(int code, std::string_view text, int line, DxfItem& item);
    wchar_t* decodeText(std::string_view text);

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_line = 0;
    bool m_hasPushedBack = false;
    DxfItem m_pushedBack;
    bool m_hasPendingPair = false;
    int m_pendingCode = 0;
    std::string_view m_pendingValue;
    int m_pendingLine = 0;
    Acad::ErrorStatus m_status = Acad::eOk;
    CString m_message;
    HandleResolver m_resolve;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<Decoder> m_decoder;
};

}  // namespace vqdb
