#pragma once
// Points evenly spaced along polyline arcs, as AcGeCircArc2d::getSamplePoints places them,
// found by turning the radius from one point to the next rather than by a sine and a cosine
// per point. The turn is taken afresh from the angle every few steps, so that the rounding
// of the turns stays within a few units of the last place of the coordinates.

#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGePoint2d.h"

namespace vqgeo {

// Whether a point at an end of an arc is appended with the others, or left out because the
// point beside it in the list is that same point.
enum class ArcEnd { kAppended, kLeftOut };

class ArcSampler {
  public:
    // `samples` points per arc, its two ends included.
    explicit ArcSampler(int samples) : m_samples(samples) {}

    // Whether the arc's points run from `start` to `end` exactly: true unless the host gives
    // the arc no circle (its chord too short, a number not finite) or it has fewer than two
    // points.
    bool EndsExactly(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) const;

    // Appends the points of the arc from `start` to `end` with the (nonzero) bulge. When the
    // host gives the arc a circle they run from `start` to `end` exactly, and either end may
    // be left out; else they are the host's, all at `start`, and only the first may be.
    void Append(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, ArcEnd first,
                ArcEnd last, AcGePoint2dArray& points);

  private:
    // The turn from one point to the next of arcs of `bulge`, kept for the next arc: the
    // segments of a polyline often share their bulge.
    void SetTurn(double bulge);

    int m_samples;
    double m_bulge = 0.0;
    double m_step = 0.0;
    double m_cos = 1.0;
    double m_sin = 0.0;
};

}  // namespace vqgeo
