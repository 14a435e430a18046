#pragma once
// A single-line text: a string at a position in the plane of its normal, with a height,
// a rotation, a width factor and an oblique angle, in a text style, aligned horizontally
// and vertically on its alignment point (used when the alignment is not left and
// baseline). Positions are kept in object coordinates and given in world coordinates.

#include "host/db/core/AcDb.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/mfc/CString.h"

class AcDbText : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbText);
    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const wchar_t* text, double height,
             double rotation = 0.0);

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d alignmentPoint() const;
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    // True for left and baseline alignment, where the alignment point is not used.
    bool isDefaultAlignment() const;

    const wchar_t* textStringConst() const;
    Acad::ErrorStatus setTextString(const wchar_t* text);
    double height() const;
    // eInvalidInput for a height that is not positive.
    Acad::ErrorStatus setHeight(double height);
    double rotation() const;
    Acad::ErrorStatus setRotation(double angle);
    double widthFactor() const;
    // eInvalidInput for a factor that is not positive.
    Acad::ErrorStatus setWidthFactor(double factor);
    double oblique() const;
    Acad::ErrorStatus setOblique(double angle);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId);
    AcDb::TextHorzMode horizontalMode() const;
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const;
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
    bool isMirroredInX() const;
    Acad::ErrorStatus mirrorInX(bool mirrored);
    bool isMirroredInY() const;
    Acad::ErrorStatus mirrorInY(bool mirrored);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    // The box of the text's height and its estimated length along its direction.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    struct Fields {
        AcGePoint3d position;   // object coordinates
        AcGePoint3d alignment;  // object coordinates
        CString text;
        double height = 1.0;
        double rotation = 0.0;
        double widthFactor = 1.0;
        double oblique = 0.0;
        AcDbObjectId style;
        std::int16_t generation = 0;  // 2 mirrored in X, 4 mirrored in Y
        std::int16_t horizontal = AcDb::kTextLeft;
        std::int16_t vertical = AcDb::kTextBase;
        double thickness = 0.0;
        AcGeVector3d normal = AcGeVector3d::kZAxis;
    };
    // Why the fields cannot be kept (null when they can).
    static const wchar_t* faultOf(const Fields& fields);

    Fields m_fields;
};
