#pragma once
// CDrawZx: draws a path of straight and arc segments into the current drawing, one entity
// per segment, through two overridable steps. The base draws each straight segment as a
// line and leaves arc segments to derived classes: its DrawArcSeg draws nothing.

#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGeArrays.h"

namespace VQE {
// What a segment step did.
enum EDrawRet_T { kDrawNothing = 0, kDrawDone = 1 };
}  // namespace VQE

class CDrawZx {
  public:
    CDrawZx() = default;
    CDrawZx(const CDrawZx&) = default;
    CDrawZx& operator=(const CDrawZx&) = default;
    virtual ~CDrawZx() = default;

    // Walks the segments of the path: segment i runs from point i to point i + 1 with
    // bulge i (a missing bulge is 0), and a closed path adds the segment from the last
    // point back to the first with the last bulge. A bulge of 0 makes the segment straight
    // (DrawLineSeg), any other an arc (DrawArcSeg); see IsStraight. The id of every segment that a
    // step drew is appended to `ids`; the result is the number of such segments.
    int Draw(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, bool closed,
             AcDbObjectIdArray& ids);

    // The one rule for line or arc: a segment is straight when its bulge is 0 within the
    // library tolerance (vqcommon::CompareDbl); any other bulge, not a number included,
    // makes an arc step.
    static bool IsStraight(double bulge);

  private:
    // Draw one segment and set `id` to what they drew.
    virtual VQE::EDrawRet_T DrawArcSeg(const AcGePoint3d& start, const AcGePoint3d& end,
                                       double bulge, AcDbObjectId& id);
    virtual VQE::EDrawRet_T DrawLineSeg(const AcGePoint3d& start, const AcGePoint3d& end,
                                        AcDbObjectId& id);
};
