#pragma once
// Root of the geometric entities in space: a kind test and a deep copy.

#include "host/ge/AcGe.h"

class AcGeEntity3d {
  public:
    virtual ~AcGeEntity3d() = default;

    virtual AcGe::EntityId type() const = 0;
    // True for this entity's kind and every kind it derives from.
    virtual bool isKindOf(AcGe::EntityId kind) const { return kind == AcGe::kEntity3d; }
    // A new entity of the same kind and value; the caller owns it.
    virtual AcGeEntity3d* copy() const = 0;

  protected:
    AcGeEntity3d() = default;
    AcGeEntity3d(const AcGeEntity3d&) = default;
    AcGeEntity3d& operator=(const AcGeEntity3d&) = default;
};
