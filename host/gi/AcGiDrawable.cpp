/*
 * Gives drawables a viewport draw that emits nothing unless overridden.
 */
#include "host/gi/AcGiDrawable.h"

#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcGiDrawable, AcRxObject, L"", nullptr);

void AcGiDrawable::viewportDraw(AcGiViewportDraw*) {}
