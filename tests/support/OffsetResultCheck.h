#pragma once
// A checker of offset results that knows no engine: it takes the input outline, one distance
// per input edge and the result outline, all as vertices with bulges, and says whether the
// result is a sound offset of the input:
//
//   - every result edge lies on the offset of its source edge at that edge's distance (the
//     parallel line, or the concentric circle); with kSameDirection it also runs the way of
//     its source (an arc: with the same sense, not the long way round);
//   - the result is simple: no two edges cross or touch, neighbours meet only at their
//     shared vertex, and no vertex turns straight back;
//   - a ring keeps the input's orientation and encloses some area;
//   - no point of the result lies closer to the input than the smallest distance minus the
//     tolerance.
//
// The geometry is its own (exact formulas for lines and circles, worked out about the
// input's first vertex so that site coordinates keep their precision), so that a fault of
// the host's geometry or of an engine cannot hide itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PolyVertex.h"

namespace vqtest {

// What an engine may do beyond the plain rules, or must do besides them.
enum OffsetCheckFlags : unsigned {
    // Straight result edges that lie on no source edge's offset are connectors between
    // moved edges; they are held to the clearance and simplicity rules only.
    kConnectorsAllowed = 1u,
    // The clearance rule is not applied (the polyline offset, once an edge has vanished).
    kNoClearance = 2u,
    // The simplicity rule is not applied (a result that the engine reports as crossing).
    kMayCross = 4u,
    // Every result edge runs the way of its source edge: no edge that the move turned round
    // is kept, not even where the outline still goes on through it.
    kSameDirection = 8u,
};

struct OffsetCheckCase {
    std::vector<PolyVertex> input;
    bool closed = true;
    // One per input edge; a positive distance moves the edge to the left of its direction.
    std::vector<double> distances;
    std::vector<PolyVertex> result;
    // The input edge that each result edge comes from, -1 for a connector; when empty, the
    // checker finds a source for every result edge itself.
    std::vector<int> sources;
    unsigned flags = 0;
};

struct OffsetCheckReport {
    // The first fault found, empty when the result is sound.
    std::string fault;
    // The largest distance of a result point from its source edge's offset curve.
    double worstDeviation = 0.0;
    // The tolerance of the case: a billionth of its size and distance from the origin.
    double tolerance = 0.0;
    // The smallest distance between the result and the input (not computed with
    // kNoClearance).
    double clearance = 0.0;

    // With kSameDirection: the fault is a result edge that lies on its source's offset but
    // runs against it, as where the move turned an edge round.
    bool turnedRound = false;
    // The fault is that the result crosses or touches itself.
    bool crossesItself = false;

    bool sound() const { return fault.empty(); }
};

OffsetCheckReport CheckOffsetResult(const OffsetCheckCase& c);

// The check as a test assertion; a fault writes `<svgName>.svg` with the input and the result.
::testing::AssertionResult SoundOffset(const OffsetCheckCase& c, const std::string& svgName);

// The distances of a ring given outwards positive, turned into distances to the left: a
// counter-clockwise ring's outside lies to the right of its edges.
std::vector<double> LeftDistances(const std::vector<PolyVertex>& ring,
                                  const std::vector<double>& outwardDistances);

// Signed area of a ring with arcs, positive counter-clockwise.
double SignedArea(const std::vector<PolyVertex>& ring);

}  // namespace vqtest
