#pragma once
// A flat surface: a point on it, a unit normal and two unit axes in it, U × V = normal.
// A planar entity whose normal could not be formed (zero or not a number) is degenerate:
// it is the single point pointOnPlane() and crosses nothing.

#include "host/ge/AcGeSurface.h"

class AcGeLinearEnt3d;

class AcGePlanarEnt : public AcGeSurface {
  public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kPlanarEnt || AcGeSurface::isKindOf(kind);
    }
    AcGePlanarEnt* copy() const override = 0;

    AcGePoint3d pointOnPlane() const { return m_origin; }
    AcGeVector3d normal() const { return m_normal; }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const;
    bool isDegenerate() const;
    // The one point where the linear entity, within its bounds, passes through. False when
    // it is parallel to the plane (also when it lies in it).
    bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;

    // The foot of the perpendicular from `point`.
    AcGePoint3d closestPointTo(const AcGePoint3d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;

  protected:
    AcGePlanarEnt();
    // The plane through `origin` with the normal `normal` (need not be unit); its U axis is
    // normal.perpVector().
    void setFrame(const AcGePoint3d& origin, const AcGeVector3d& normal);

    AcGePoint3d m_origin;
    AcGeVector3d m_normal;
    AcGeVector3d m_uAxis;
    AcGeVector3d m_vAxis;
};
