#pragma once
// The members of the unbounded straight entities (AcDbRay, AcDbXline), written once: a
// base point and a unit direction. The derived class gives its DXF subclass name
// (kSubclassName) and its curve path. The parameter is the distance from the base point.
// The drawing interface has no unbounded primitive, so these draw nothing.

#include "host/db/entities/EntityFiling.h"
#include "host/db/entities/PathCurve.h"
#include "host/db/entities/RayFields.h"

namespace vqdb {

template <class Derived>
class RayCurve : public PathCurve<Derived> {
  public:
    AcGePoint3d basePoint() const {
        this->assertReadEnabled();
        return m_ray.base;
    }
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point) {
        if (!isFinite(point)) return Acad::eInvalidInput;
        this->assertWriteEnabled();
        m_ray.base = point;
        return Acad::eOk;
    }
    AcGeVector3d unitDir() const {
        this->assertReadEnabled();
        return m_ray.unitDir;
    }
    // eInvalidInput for a vector of zero length; others are made unit.
    Acad::ErrorStatus setUnitDir(const AcGeVector3d& direction) {
        if (!isUsableDirection(direction)) return Acad::eInvalidInput;
        this->assertWriteEnabled();
        m_ray.unitDir = unitOf(direction);
        return Acad::eOk;
    }
    // The point one unit along the direction.
    AcGePoint3d secondPoint() const {
        this->assertReadEnabled();
        return m_ray.base + m_ray.unitDir;
    }
    // eInvalidInput for the base point itself.
    Acad::ErrorStatus setSecondPoint(const AcGePoint3d& point) {
        return setUnitDir(point - m_ray.base);
    }

    // eNotApplicable for a matrix that flattens the direction.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override {
        this->assertWriteEnabled();
        return m_ray.transformBy(transform) ? Acad::eOk : Acad::eNotApplicable;
    }
    bool subWorldDraw(AcGiWorldDraw*) override { return true; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        this->assertReadEnabled();
        const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
        return status == Acad::eOk ? m_ray.dwgOut(filer) : status;
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        this->assertWriteEnabled();
        const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
        return status == Acad::eOk ? m_ray.dwgIn(filer) : status;
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
        this->assertReadEnabled();
        const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
        return status == Acad::eOk ? m_ray.dxfOut(filer, Derived::kSubclassName) : status;
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        this->assertWriteEnabled();
        const Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
        return status == Acad::eOk ? m_ray.dxfIn(filer, Derived::kSubclassName) : status;
    }

  protected:
    RayCurve() = default;
    const RayFields& ray() const { return m_ray; }

  private:
    RayFields m_ray;
};

}  // namespace vqdb
