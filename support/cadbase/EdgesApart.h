#pragma once
// A quick proof that the edges of a polyline keep apart: neighbours meet only at their joint,
// and other pairs either have boxes farther apart than the library tolerance or do not meet,
// each pair asked as the sweep would ask it. Pairs are found through the runs of edges that
// keep on in one direction in x and in y, few on outlines drawn with many vertices, or else
// through a grid of cells about four edges wide, so the work is linear for outlines of edges
// of like size. The vertices are read where the polyline keeps them, and the edges' boxes
// worked out as they are needed: nothing is stored per edge but, where some edges are null,
// the numbers of the others.

#include "support/cadbase/PolyVertices.h"
#include "support/cadbase/VertexSpan.h"

namespace cadbase {

// True only when the polyline does not meet itself by the rules of PolyMeetsItself; false
// also when the proof does not go through (an edge over many cells, many boxes that come
// close, a pair that meets), and the sweep then has to decide.
bool EdgesShownApart(const VertexSpan& span);
bool EdgesShownApart(const PolyVertices& poly);

}  // namespace cadbase
