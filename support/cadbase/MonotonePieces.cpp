/*
 * Cuts an edge into pieces that do not turn back in x, then gives a piece's height, direction and
 * bending at a given x. A line stays whole; an arc is cut where it passes its circle's leftmost
 * and rightmost points. Ends are stored in PointBefore order, so a piece does not tell which way
 * its edge runs.
 */
#include "support/cadbase/MonotonePieces.h"

#include <algorithm>
#include <cmath>

#include "host/ge/GeMath.h"

namespace cadbase {
namespace {

MonotonePiece LinePiece(int index, const AcGePoint2d& a, const AcGePoint2d& b) {
    MonotonePiece piece;
    piece.edge = index;
    piece.left = PointBefore(a, b) ? a : b;
    piece.right = PointBefore(a, b) ? b : a;
    return piece;
}

// The turns along the arc (from its start) at which it passes its rightmost and leftmost
// points, when it passes them between its ends.
std::vector<double> TurnsAtExtremes(const BulgeArc& circle) {
    std::vector<double> turns;
    const double sweep = std::fabs(circle.sweep);
    for (double extreme : {0.0, gemath::kPi}) {
        // An arc from 90 degrees sweeping 180 counter-clockwise reaches angle pi after 90, which
        // is kept, and angle 0 after 270, which is beyond its end.
        const double turn = SweepBetween(circle.startAngle, extreme, circle.sweep > 0.0);
        if (turn > 0.0 && turn < sweep) turns.push_back(turn);
    }
    std::sort(turns.begin(), turns.end());
    return turns;
}

}  // namespace

double MonotonePiece::YAt(double x, double sweepY) const {
    // A vertical piece has no single height, so the sweep's y is brought into its span. The clamp
    // needs left.y to be no greater than right.y.
    if (left.x == right.x) return std::clamp(sweepY, left.y, right.y);
    if (x <= left.x) return left.y;
    if (x >= right.x) return right.y;
    if (!isArc) return left.y + (right.y - left.y) * ((x - left.x) / (right.x - left.x));
    const double dx = x - centre.x;
    // For radius 5 and dx 3 this is the root of 2 * 8, which is 4. The max keeps rounding near the
    // extremes from giving a negative root.
    const double height = std::sqrt(std::max(0.0, (radius - dx) * (radius + dx)));
    return upper ? centre.y + height : centre.y - height;
}

double MonotonePiece::RightwardAngle(double x, double sweepY) const {
    if (!isArc) return std::atan2(right.y - left.y, right.x - left.x);
    const double y = YAt(x, sweepY);
    const double dx = x - centre.x;
    const double dy = y - centre.y;
    // The tangent turned so that it points to the right: clockwise on the upper half.
    return upper ? std::atan2(-dx, dy) : std::atan2(dx, -dy);
}

double MonotonePiece::LeftwardCurvature() const {
    if (!isArc) return 0.0;
    // Travelling right, the upper half bends clockwise, hence the minus sign.
    return upper ? -1.0 / radius : 1.0 / radius;
}

void AppendMonotonePieces(const EdgeCurve& edge, int index, std::vector<MonotonePiece>& pieces) {
    if (!edge.IsArc()) {
        pieces.push_back(LinePiece(index, edge.Start(), edge.End()));
        return;
    }
    const BulgeArc& circle = edge.Circle();
    const double direction = circle.sweep > 0.0 ? 1.0 : -1.0;
    std::vector<double> turns = TurnsAtExtremes(circle);
    turns.insert(turns.begin(), 0.0);
    turns.push_back(std::fabs(circle.sweep));
    AcGePoint2d from = edge.Start();
    for (size_t k = 1; k < turns.size(); ++k) {
        const bool last = k + 1 == turns.size();
        const double angle = circle.startAngle + direction * turns[k];
        // At the extremes the sine is zero, so 0.0 is written to put the cut exactly at the
        // centre's height. The last piece takes the edge's own end, free of rounding.
        const AcGePoint2d to =
            last ? edge.End() : circle.centre + AcGeVector2d(std::cos(angle), 0.0) * circle.radius;
        const double middle = circle.startAngle + direction * 0.5 * (turns[k - 1] + turns[k]);
        MonotonePiece piece = LinePiece(index, from, to);
        piece.isArc = true;
        // No piece crosses an extreme, so its middle angle tells the half for the whole piece.
        piece.upper = std::sin(middle) > 0.0;
        piece.centre = circle.centre;
        piece.radius = circle.radius;
        if (piece.left.x != piece.right.x || piece.left.y != piece.right.y) pieces.push_back(piece);
        from = to;
    }
}

}  // namespace cadbase
