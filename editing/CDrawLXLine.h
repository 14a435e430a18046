#pragma once
// CDrawLXLine: the segment drawer of the ARX base library with arc segments drawn as arc
// entities in the plane z = 0.

#include "frame/VqExport.h"
#include "support/arxbase/DrawZx.h"

class VQ_EXPORT CDrawLXLine : public CDrawZx {
  public:
    CDrawLXLine() = default;
    CDrawLXLine(const CDrawLXLine&) = default;
    CDrawLXLine& operator=(const CDrawLXLine&) = default;

  private:
    // Appends the arc from `start` to `end` (x and y only) whose bulge is the tangent of a
    // quarter of its included angle: counter-clockwise about +z for a positive bulge,
    // clockwise (normal (0, 0, -1)) for a negative one. kDrawNothing, with nothing
    // appended, for a straight bulge (IsStraight) or one that is not a number, for
    // points that make no arc, and when the drawing refuses the arc.
    VQE::EDrawRet_T DrawArcSeg(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                               AcDbObjectId& id) override;
};
