#pragma once
// The corners of the outward offset: where each moved edge that is kept meets the kept edge
// before it. In the mode that drops edges, an edge that the move turned round (its corners
// come in the wrong order along it) goes too, and its neighbours meet instead, for as long
// as they can.

#include <functional>
#include <vector>

#include "host/ge/AcGeArrays.h"
#include "host/mfc/CArray.h"
#include "support/cadbase/GeBorder.h"

namespace vqgeo {

// The corner of moved edge `edge` and moved edge `previous`, the nearer of two crossings to
// `reference`; false when they do not meet.
using CornerFinder =
    std::function<bool(int edge, int previous, const AcGePoint2d& reference, AcGePoint2d& corner)>;

// Fills `corners` with the corner where each edge starts (and, on an open chain, one more
// where the last edge ends). Edges marked in `dropped` take the corner of the next kept edge,
// so that both their corners meet; with `dropTurned`, edges that turned round are marked and
// dropped the same way, where their neighbours meet. Where edges are dropped, the corner of
// their neighbours must keep the smaller of the neighbours' distances from each of them.
// False when a ring keeps fewer than two edges, a chain none, or two kept neighbours do not
// meet or meet too close to what lies between them.
bool FindCorners(const CArray<CGeBorder>& input, const CArray<CGeBorder>& moved,
                 const AcGeDoubleArray& distances, bool closed, bool dropTurned,
                 const CornerFinder& meet, std::vector<bool>& dropped, AcGePoint2dArray& corners);

}  // namespace vqgeo
