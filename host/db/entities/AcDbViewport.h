#pragma once
// A layout viewport: a window of paper space onto model space, with its centre, width and
// height on the sheet and the view it shows. Viewport number 1 is the paper space itself;
// a viewport has number 0 while it is off, and switching it on gives it the smallest
// number from 2 up that no other viewport of its block holds.

#include "host/db/entities/AcDbEntity.h"
#include "host/ge/AcGePoint2d.h"

class AcDbViewport : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbViewport);
    AcDbViewport() = default;

    AcGePoint3d centerPoint() const;
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& centre);
    double width() const;
    // eInvalidInput for a size that is negative or not a number.
    Acad::ErrorStatus setWidth(double width);
    double height() const;
    Acad::ErrorStatus setHeight(double height);

    // The view: the model-space point at the viewport's centre (in view coordinates), the
    // height of model space shown, the target and the direction looked along.
    AcGePoint2d viewCenter() const;
    Acad::ErrorStatus setViewCenter(const AcGePoint2d& centre);
    double viewHeight() const;
    Acad::ErrorStatus setViewHeight(double height);
    AcGePoint3d viewTarget() const;
    Acad::ErrorStatus setViewTarget(const AcGePoint3d& target);
    AcGeVector3d viewDirection() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);

    bool isOn() const;
    Acad::ErrorStatus setOn();
    Acad::ErrorStatus setOff();
    int number() const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // The viewport's border on the sheet.
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    // The smallest number from 2 up that no other viewport of the owning block holds.
    int freeNumber() const;

    AcGePoint3d m_centre;
    double m_width = 0.0;
    double m_height = 0.0;
    AcGePoint2d m_viewCenter;
    double m_viewHeight = 1.0;
    AcGePoint3d m_viewTarget;
    AcGeVector3d m_viewDirection = AcGeVector3d::kZAxis;
    int m_number = 0;
    bool m_on = false;
};
