#pragma once
// Tolerances shared by the plane geometry operations. The drawings are millimetre drawings
// of buildings with coordinates up to 10^6.

namespace VqFun {
namespace geo {

// Points closer than this are one point: a nanometre, far below anything drawn and three
// orders above the rounding of computed points at 10^6.
constexpr double kSamePointTol = 1e-6;

// Directions closer than this to one line (radians, about 0.09°) count as parallel: the
// angle at which two drawn lines of a few metres drift apart by a few millimetres.
constexpr double kParallelAngle = 0.0015;

}  // namespace geo
}  // namespace VqFun
