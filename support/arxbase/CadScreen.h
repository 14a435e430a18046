#pragma once
// VqFun::cad: points of the current view and of the screen.
//
// Display coordinates are the pixels of the current viewport, from its lower-left corner
// with y upwards. The view shows the current coordinate system's plane: VIEWCTR at the
// middle of the viewport, VIEWSIZE drawing units across its height, SCREENSIZE pixels.

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"

namespace VqFun {
namespace cad {

// The display point of a point of the current coordinate system; the point itself when
// the view cannot be read.
AcGePoint2d CcsToDcs(const AcGePoint2d& point);
// `out` becomes the point of the current coordinate system (z = 0) shown at the display
// point `in` (x and y); with `in` at the origin, the lower-left corner of the view. It
// stays the same between calls while the view is unchanged. 1, or 0 (and `out` left as
// it was) when the view cannot be read.
int GetScreemPt(AcGePoint3d& out, AcGePoint3d& in);

}  // namespace cad
}  // namespace VqFun
