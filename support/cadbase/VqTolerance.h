#pragma once
// The CAD base library's own tolerance.
//
// The drawings are millimetre drawings of buildings with coordinates up to 10^6. There a
// double resolves about 1.2e-10 and computed points (crossings, feet of perpendiculars,
// arc centres) carry rounding errors of some 10^-9. One nanometre (1e-6 mm) sits three
// orders of magnitude above that error and far below anything that is drawn, so it serves
// every comparison of this library: point distances, vector components, lengths, angles
// (radians) and bulges alike.

namespace vqcommon {

constexpr double kLibraryTolerance = 1e-6;

}  // namespace vqcommon
