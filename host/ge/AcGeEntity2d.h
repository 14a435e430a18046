#pragma once
// Root of the geometric entities of the plane: a kind test and a deep copy.

#include "host/ge/AcGe.h"

class AcGeEntity2d {
  public:
    virtual ~AcGeEntity2d() = default;

    virtual AcGe::EntityId type() const = 0;
    // True for this entity's kind and every kind it derives from.
    virtual bool isKindOf(AcGe::EntityId kind) const { return kind == AcGe::kEntity2d; }
    // A new entity of the same kind and value; the caller owns it.
    virtual AcGeEntity2d* copy() const = 0;

  protected:
    AcGeEntity2d() = default;
    AcGeEntity2d(const AcGeEntity2d&) = default;
    AcGeEntity2d& operator=(const AcGeEntity2d&) = default;
};
