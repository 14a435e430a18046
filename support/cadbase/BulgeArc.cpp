/*
 * Derives the circle, sweep, area, length and middle point of an edge from its chord and bulge.
 * The formulas rest on the included angle being 4·atan(bulge), whose sign carries the turning
 * direction into the sweep and the area.
 */
#include "support/cadbase/BulgeArc.h"

#include <cmath>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/GeMath.h"

namespace cadbase {

bool MakeBulgeArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, BulgeArc& arc) {
    const AcGeCircArc2d hostArc(start, end, bulge);
    if (hostArc.isDegenerate()) return false;
    arc.centre = hostArc.center();
    arc.radius = hostArc.radius();
    arc.startAngle = (start - arc.centre).angle();
    arc.sweep = 4.0 * std::atan(bulge);
    return true;
}

double BulgeFromSweep(double sweep) { return std::tan(sweep / 4.0); }

// Normalizing wraps the difference past zero: from 350° to 10° is 20° counter-clockwise and 340°
// clockwise.
double SweepBetween(double fromAngle, double toAngle, bool counterClockwise) {
    return gemath::normalizedAngle(counterClockwise ? toAngle - fromAngle : fromAngle - toAngle);
}

// The circle sector less its triangle, R²(θ - sin θ)/2. A chord of 2 with bulge 1 has θ = π and R
// = 1, which gives π/2; bulge -1 gives -π/2.
double ArcSegmentArea(double chordLength, double bulge) {
    if (bulge == 0.0 || !(chordLength > 0.0)) return 0.0;
    const double theta = 4.0 * std::atan(std::fabs(bulge));
    const double radius = chordLength * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    const double area = 0.5 * radius * radius * (theta - std::sin(theta));
    return bulge > 0.0 ? area : -area;
}

double ArcLength(double chordLength, double bulge) {
    // A zero bulge would divide zero by zero below.
    if (bulge == 0.0) return chordLength;
    const double b = std::fabs(bulge);
    // radius · included angle, with radius = L(1 + b²) / 4b and angle = 4 atan b.
    return chordLength * (1.0 + b * b) * std::atan(b) / b;
}

AcGePoint2d EdgeMiddle(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    const AcGeVector2d chord = end - start;
    const AcGePoint2d middle = start + chord * 0.5;
    // The chord turned clockwise by a quarter turn, of the chord's length.
    const AcGeVector2d right(chord.y, -chord.x);
    // From (0,0) to (2,0) with bulge 1, `right` is (0,-2) and the result (1,-1), the lowest point
    // of the half circle.
    return middle + right * (bulge * 0.5);
}

}  // namespace cadbase
