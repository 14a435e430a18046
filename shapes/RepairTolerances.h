#pragma once
// Tolerances of the edge-list outline and its repair. Outlines are section outlines of
// millimetre drawings of buildings, coordinates up to 10^6.

namespace vqshapes {

// A bulge at most this large (in size) is a straight edge: over a 10 m chord the arc would
// stand off the chord by a quarter of a millimetre.
constexpr double kStraightBulge = 1e-4;

// Straight edge curves reach this far (mm) beyond both ends, so that edges that end a
// fraction of a millimetre short of each other still meet.
constexpr double kLineReach = 0.5;

// Arc edge curves are widened by this angle (radians) at both ends, for the same reason.
constexpr double kArcReach = 1e-4;

// Edges shorter than this (mm) are too short for a direction; end points closer than this
// are one point in the overlap codes and the zero-length pass.
constexpr double kShortEdge = 1e-4;

// Directions that differ by no more than this angle (radians) from 0 or π are parallel.
constexpr double kParallelAngle = 1e-4;

// The equal-point tolerance (mm) of the crossings that re-join an outline after a cut.
constexpr double kJoinPointTol = 0.001;

}  // namespace vqshapes
