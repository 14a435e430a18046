#pragma once
// A DXF filer that writes ASCII DXF text: each item as a group-code line and a value line.
// Text values are written in the code page set for the file ($DWGCODEPAGE), or as 7-bit
// ASCII without one; characters the code page lacks as \U+XXXX (UTF-16 units, so
// characters beyond the first plane take two), control characters in caret form ("^J" for
// a line feed) and a caret itself as "^ ". Reals are written in the shortest form that
// reads back exactly, or with the precision asked for. Ids become the handles of their
// objects (0 for none).

#include <functional>
#include <memory>
#include <string>

#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/dxf/DxfCodePage.h"

class DxfTextWriter : public AcDbDxfFiler {
  public:
    DxfTextWriter() = default;
    void setCodePage(const std::wstring& dwgCodePage);

    // Writing only: reading gives eNotApplicable.
    Acad::ErrorStatus readResBuf(resbuf* item) override;
    Acad::ErrorStatus writeResBuf(const resbuf& item, int precision = kDfltPrec) override;
    Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value,
                                   int prec = kDfltPrec) override;
    void pushBackItem() override {}
    bool atEOF() override { return true; }

    // A reference to an object that only the file holds (it has a handle but no id).
    Acad::ErrorStatus writeHandleRef(int code, const AcDbHandle& handle);

    // References (ids) to objects that are gone or erased are written as 0, so that no
    // pointer of the file names an object it does not hold. Handles of extended data
    // (group 1005) are written as 0 too when this check refuses them.
    using HandleCheck = std::function<bool(const AcDbHandle&)>;
    void setExtendedDataHandleCheck(HandleCheck check) { m_handleCheck = std::move(check); }

    const std::string& text() const { return m_text; }
    std::string takeText() { return std::move(m_text); }

  private:
    void writeCode(int code);
    void writeReal(int code, double value, int precision);
    void writeText(const wchar_t* text);

    std::string m_text;
    std::unique_ptr<vqdb::DxfCodePage> m_codePage;
    HandleCheck m_handleCheck;
};
