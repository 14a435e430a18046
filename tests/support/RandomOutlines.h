#pragma once
// Random outlines for offset campaigns: simple counter-clockwise rings of lines and arcs about
// a centre far from the origin or near it, with fillets (some smaller than the cover), arcs
// on straight runs, and some short edges; and one cover per edge about a base cover.

#include <random>
#include <vector>

#include "tests/support/PolyVertex.h"

namespace vqtest {

struct OutlineScale {
    double centre;  // the centre lies this far from the origin along each axis, at most
    double radius;  // the outline's vertices lie between half of this and this from its centre
    double cover;   // the base cover
};

// The three scales of the campaigns: coordinates about 10^2, 10^4 and 10^6 millimetres.
const std::vector<OutlineScale>& CampaignScales();

struct RandomOutline {
    std::vector<PolyVertex> ring;  // counter-clockwise and simple
    // One per edge, between 0.6 and 1.4 base covers; edges that join tangentially (a fillet
    // and its neighbours) share one.
    std::vector<double> covers;
};

// A ring of 4 to 14 corners; tries again until the ring is simple.
RandomOutline MakeRandomOutline(std::mt19937_64& random, const OutlineScale& scale);

}  // namespace vqtest
