/*
 * A pure interface without state of its own. A draw context hands out an implementation through
 * subEntityTraits(), and a drawable sets values there before it emits primitives to that context's
 * geometry.
 */
#pragma once
// The traits applied to the geometry drawn after them: colour, layer, linetype, fill,
// selection marker, material.

#include <cstdint>

#include "host/db/core/AcCmColor.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/rx/AcRxObject.h"

// Neither value is 0, so a zeroed variable holds no valid fill type.
enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

class AcGiSubEntityTraits : public AcRxObject {
  public:
    ~AcGiSubEntityTraits() override = default;

    virtual void setColor(std::uint16_t colorIndex) = 0;
    virtual std::uint16_t color() const = 0;
    virtual void setTrueColor(const AcCmEntityColor& color) = 0;
    virtual AcCmEntityColor trueColor() const = 0;
    virtual void setLayer(AcDbObjectId layerId) = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual void setLineType(AcDbObjectId linetypeId) = 0;
    virtual AcDbObjectId lineTypeId() const = 0;
    // Called without an argument, it sets the scale back to 1.0.
    virtual void setLineTypeScale(double scale = 1.0) = 0;
    virtual double lineTypeScale() const = 0;
    virtual void setFillType(AcGiFillType type) = 0;
    virtual AcGiFillType fillType() const = 0;
    // The one trait here that has a setter but no getter.
    virtual void setSelectionMarker(std::intptr_t marker) = 0;
    virtual void setMaterial(AcDbObjectId materialId) = 0;
    virtual AcDbObjectId materialId() const = 0;

  protected:
    AcGiSubEntityTraits() = default;
};
