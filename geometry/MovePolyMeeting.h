#pragma once
// Where two offset edges of the border engine meet exactly: the crossings of their unbounded
// lines and circles, and the one of them that a tolerant crossing test reported.

#include "support/cadbase/GeBorder.h"

namespace movepoly {

// The point where the unbounded line or circle of `a` meets that of `b` nearest to `near`,
// a point that some tolerant test found them to share: the nearest of their crossings when it
// lies within `tol` of `near`, else `near` itself when it lies on both (within a nanometre),
// as where the two curves touch. False when they meet nowhere near (parallel lines or
// circles that only pass close by).
bool ExactMeeting(const CGeBorder& a, const CGeBorder& b, const AcGePoint3d& near, double tol,
                  AcGePoint3d& meeting);

// Whether p, a point of the edge's line or circle, lies on the edge itself (within a
// nanometre of it along the edge).
bool OnEdge(const CGeBorder& edge, const AcGePoint3d& p);

}  // namespace movepoly
