/*
 * A plain holder of text settings that a drawable fills in and passes to the text primitive of
 * AcGiGeometry. Setters store values unchecked, and no setting alters another.
 */
#pragma once
// A text style for the text primitive: size, width, slant and font files. Fonts are only
// named, never loaded.

#include "host/mfc/CString.h"

class AcDbDatabase;

class AcGiTextStyle {
  public:
    AcGiTextStyle() = default;
    explicit AcGiTextStyle(AcDbDatabase* database) : m_database(database) {}

    void setTextSize(double size) { m_textSize = size; }
    double textSize() const { return m_textSize; }
    void setXScale(double scale) { m_xScale = scale; }
    double xScale() const { return m_xScale; }
    void setObliquingAngle(double angle) { m_obliquingAngle = angle; }
    double obliquingAngle() const { return m_obliquingAngle; }
    void setFileName(const wchar_t* fileName) { m_fileName = fileName; }
    // Points into the string held here, so copy the name if it must outlive this style or a later
    // setFileName. The other two name getters work the same way.
    const wchar_t* fileName() const { return m_fileName.GetString(); }
    void setBigFontFileName(const wchar_t* fileName) { m_bigFontFileName = fileName; }
    const wchar_t* bigFontFileName() const { return m_bigFontFileName.GetString(); }
    void setStyleName(const wchar_t* name) { m_styleName = name; }
    const wchar_t* styleName() const { return m_styleName.GetString(); }
    AcDbDatabase* database() const { return m_database; }

  private:
    // Held but not owned: the style never deletes it, and it is null for a default style.
    AcDbDatabase* m_database = nullptr;
    double m_textSize = 1.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    CString m_fileName;
    CString m_bigFontFileName;
    CString m_styleName;
};
