/*
 * Gives surfaces a common interface in which a concrete class supplies closestPointTo, and
 * distanceTo and isOn are built on it.
 */
#pragma once
// A surface in space: nearest points and the on-surface test.

#include "host/ge/AcGeEntity3d.h"
#include "host/ge/AcGePoint3d.h"

class AcGeSurface : public AcGeEntity3d {
  public:
    // Answers for its own kind, then asks the base, so a derived object also matches its
    // ancestors' kinds.
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kSurface || AcGeEntity3d::isKindOf(kind);
    }
    AcGeSurface* copy() const override = 0;

    // The point of the surface nearest to `point`.
    virtual AcGePoint3d closestPointTo(const AcGePoint3d& point,
                                       const AcGeTol& tol = AcGeContext::gTol) const = 0;
    // Not virtual: it forwards to closestPointTo, so overriding that one changes both.
    AcGePoint3d getClosestPointTo(const AcGePoint3d& point,
                                  const AcGeTol& tol = AcGeContext::gTol) const {
        return closestPointTo(point, tol);
    }
    double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

  protected:
    AcGeSurface() = default;
    // Protected copying prevents slicing through a base reference; copy() duplicates the whole
    // object.
    AcGeSurface(const AcGeSurface&) = default;
    AcGeSurface& operator=(const AcGeSurface&) = default;
};
