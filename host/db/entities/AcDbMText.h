#pragma once
// A paragraph text: contents with their format codes kept exactly as written, at a
// location (world coordinates) in the plane of its normal, with a direction, a character
// height, a reference width (0: no wrapping), an attachment of the location to the text
// box, line spacing and a text style. Groups of the paragraph-text subclass this host does
// not use (background fill, columns) are kept as read and written back.

#include <string>
#include <vector>

#include "host/db/core/GroupItems.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/mfc/CString.h"

class AcDbMText : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbMText);
    enum AttachmentPoint {
        kTopLeft = 1,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kMiddleCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight
    };

    AcDbMText() = default;

    AcGePoint3d location() const;
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    // The contents as written, format codes included.
    CString contents() const;
    Acad::ErrorStatus setContents(const wchar_t* contents);
    double textHeight() const;
    // eInvalidInput for a height that is not positive.
    Acad::ErrorStatus setTextHeight(double height);
    double width() const;
    // eInvalidInput for a negative width.
    Acad::ErrorStatus setWidth(double width);
    AttachmentPoint attachment() const;
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    // The text's X axis (unit, world coordinates).
    AcGeVector3d direction() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
    // The angle of the direction in the plane's object coordinates.
    double rotation() const;
    Acad::ErrorStatus setRotation(double angle);
    double lineSpacingFactor() const;
    Acad::ErrorStatus setLineSpacingFactor(double factor);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    // The box of the laid-out lines, their lengths estimated (no font is read).
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Each line of plain text (format codes taken out) as a text primitive.
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    struct Line {
        AcGePoint3d start;
        std::wstring text;
    };
    std::vector<Line> layOut() const;
    AcGeVector3d upDirection() const { return m_normal.crossProduct(m_direction).normal(); }

    AcGePoint3d m_location;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    // The file gave the direction as a rotation angle (group 50): it is written so again.
    bool m_directionAsRotation = false;
    CString m_contents;
    double m_textHeight = 1.0;
    double m_width = 0.0;
    double m_definedHeight = 0.0;
    double m_lineSpacingFactor = 1.0;
    std::int16_t m_attachment = kTopLeft;
    std::int16_t m_drawingDirection = 1;  // 1 left to right, 3 top to bottom, 5 by style
    std::int16_t m_lineSpacingStyle = 1;  // 1 at least, 2 exactly
    AcDbObjectId m_style;
    vqdb::GroupItems m_otherItems;
};
