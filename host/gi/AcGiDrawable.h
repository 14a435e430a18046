#pragma once
// Something that can draw itself into a draw context; the root of database objects.

#include "host/rx/AcRxObject.h"

class AcGiWorldDraw;
class AcGiViewportDraw;

class AcGiDrawable : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcGiDrawable);
    ~AcGiDrawable() override = default;

    // True when the drawing is complete (nothing depends on the viewport).
    virtual bool worldDraw(AcGiWorldDraw* draw) = 0;
    virtual void viewportDraw(AcGiViewportDraw* draw);

  protected:
    AcGiDrawable() = default;
};
