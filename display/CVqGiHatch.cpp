#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/gi/AcGiCommonDraw.h"

void CVqGiOpr::Hatch(AcGiWorldDraw* draw, AcGePoint2dArray points, AcGeDoubleArray bulges,
                     const CString& patternName, double scale) {
    if (draw == nullptr || points.length() < 2) return;
    AcDbHatch hatch;
    hatch.setColorIndex(draw->subEntityTraits().color());
    hatch.setElevation(0.0);
    hatch.setAssociative(false);
    hatch.setPatternAngle(0.0);
    hatch.setPatternScale(scale);
    hatch.setPatternSpace(scale);
    hatch.setHatchStyle(AcDbHatch::kNormal);
    hatch.setPattern(AcDbHatch::kPreDefined, patternName);
    hatch.setNormal(AcGeVector3d::kZAxis);
    // The loop ends on its first point. Without bulges every edge is straight and there is
    // no last bulge to repeat.
    // (Copies first: appending grows the array, which may move the element referred to.)
    const AcGePoint2d first = points.first();
    points.append(first);
    if (!bulges.isEmpty()) {
        const double last = bulges.last();
        bulges.append(last);
    }
    hatch.appendLoop(AcDbHatch::kExternal, points, bulges);
    hatch.evaluateHatch();
    hatch.worldDraw(draw);
}
