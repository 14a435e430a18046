#pragma once
// Tolerances of the border offset engine (CMovePoly). The drawings are millimetre drawings of
// buildings with coordinates up to 10^6.

namespace movepoly {

// The parallel test used where the caller gives none: directions within about 5°, or arc
// centres within 1 mm of each other, have offsets that meet at no corner.
constexpr double kDefaultParallelAngle = 0.087;
constexpr double kDefaultParallelDistance = 1.0;

// Crossings of edges, point-on tests and the closure of loops: 1 mm, the smallest length
// drawn on a building plan.
constexpr double kTouchTol = 1.0;

// Consecutive offset edges join when their ends are within a nanometre; a wider gap gets a
// straight connector.
constexpr double kJoinTol = 1e-6;

// A connector may pass this fraction of its distance nearer to the input vertex than the
// distance itself: rounding, not geometry.
constexpr double kClearanceSlack = 1e-9;

// At most this many loops are cut out of a self-crossing outline.
constexpr int kMaxLoopPasses = 100;

}  // namespace movepoly
