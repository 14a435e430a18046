#pragma once
// Cutting a closed chain of edges that crosses itself into loops, as the border engine does:
// each pass walks the chain from its first remaining edge, and where an edge crosses a later
// one (the latest in chain order that it crosses, at a point where both edges' curves meet),
// both are split at the crossing, the walk
// takes the first half and jumps to the later edge's second half. A pass ends where the walk
// closes on its first start or finds no edge to go on with; at most kMaxLoopPasses passes.
//
// Every edge carries flags that its pieces keep: the border engine marks the offset edges that
// are no part of a sound ring as a whole, or only at one end.

#include <vector>

#include "support/cadbase/GeBorder.h"

namespace movepoly {

enum UnsoundFlags : unsigned char {
    kUnsoundWhole = 1,
    kUnsoundStart = 2,  // the start point and what lies next to it
    kUnsoundEnd = 4,
};

struct Piece {
    CGeBorder edge;
    unsigned char unsound = 0;
};

// How a pass finds the latest edge that crosses the current one: by testing every later edge
// from the end of the chain, or through a grid of the edges' bounding boxes, testing only the
// edges whose boxes come within the crossing tolerance. Both find the same edge.
enum class CrossingSearch { kEveryEdge, kGrid };

struct LoopCut {
    std::vector<std::vector<Piece>> loops;
    // False when the pass limit left edges that no loop took.
    bool complete = true;
};

LoopCut CutIntoLoops(const std::vector<Piece>& chain, CrossingSearch search);

}  // namespace movepoly
