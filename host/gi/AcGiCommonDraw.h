#pragma once
// Draw contexts: what the host passes to a drawable's world draw and viewport draw. There
// is no display here; a context forwards the primitives it gets (to a recorder, an SVG
// writer, ...).

#include "host/gi/AcGiGeometry.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;

enum AcGiRegenType {
    eAcGiRegenTypeInvalid = 0,
    kAcGiStandardDisplay = 2,
    kAcGiHideOrShadeCommand = 3,
    kAcGiShadedDisplay = 4,
    kAcGiForExplode = 5,
    kAcGiSaveWorldDrawForProxy = 6
};

class AcGiCommonDraw : public AcRxObject {
  public:
    ~AcGiCommonDraw() override = default;

    virtual AcGiGeometry* rawGeometry() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    virtual AcGiRegenType regenType() const { return kAcGiStandardDisplay; }
    virtual bool regenAbort() const { return false; }
    virtual bool isDragging() const { return false; }
    virtual AcDbDatabase* database() const { return nullptr; }

  protected:
    AcGiCommonDraw() = default;
};

class AcGiWorldDraw : public AcGiCommonDraw {
  public:
    virtual AcGiWorldGeometry& geometry() const = 0;
};

class AcGiViewportDraw : public AcGiCommonDraw {
  public:
    virtual AcGiViewportGeometry& geometry() const = 0;
    // The number of the viewport being drawn.
    virtual int sequenceNumber() const { return 0; }
};
