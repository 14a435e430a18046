#pragma once
// Edges cut into pieces that run from left to right, for a sweep over the plane.
//
// Points are ordered by x, then by y; a piece runs from its smaller end `left` to its greater
// end `right`. A line is one piece (a vertical one too); an arc is cut at its leftmost and
// rightmost points, so each piece lies on the upper or the lower half of its circle.

#include <vector>

#include "support/cadbase/EdgeCurve.h"

namespace cadbase {

inline bool PointBefore(const AcGePoint2d& a, const AcGePoint2d& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

struct MonotonePiece {
    int edge = 0;  // the index of the edge it was cut from
    AcGePoint2d left;
    AcGePoint2d right;
    bool isArc = false;
    bool upper = false;  // on the upper half of the circle
    AcGePoint2d centre;
    double radius = 0.0;

    // The piece's height at x (its end's height beyond an end). A vertical line has no single
    // height: it gives `sweepY` brought into its span.
    double YAt(double x, double sweepY) const;
    // The direction angle, in [-π/2, π/2], in which the piece leaves the point (x, YAt(x))
    // towards the right.
    double RightwardAngle(double x, double sweepY) const;
    // How fast it turns to the left while running right: 0 for a line, 1/r on the lower
    // half of a circle, -1/r on the upper half.
    double LeftwardCurvature() const;
};

// Appends the pieces of a non-null edge; pieces whose ends coincide are left out.
void AppendMonotonePieces(const EdgeCurve& edge, int index, std::vector<MonotonePiece>& pieces);

}  // namespace cadbase
