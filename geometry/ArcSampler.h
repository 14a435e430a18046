#pragma once
// Points evenly spaced along polyline arcs, as AcGeCircArc2d::getSamplePoints places them,
// found by turning the radius from one point to the next rather than by a sine and a cosine
// per point. The turn is taken afresh from the angle every few steps, so that the rounding
// of the turns stays within a few units of the last place of the coordinates.

#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGePoint2d.h"

namespace vqgeo {

// Whether an arc's last point, its end, is appended with the others, or left to the point
// that follows, which is the end itself.
enum class ArcEnd { kAppended, kLeftToNext };

class ArcSampler {
  public:
    // `samples` points per arc, its two ends included.
    explicit ArcSampler(int samples) : m_samples(samples) {}

    // Appends the points of the arc from `start` to `end` with the (nonzero) bulge: the first
    // is `start` and the last `end` exactly, unless left to the next point. An arc too short
    // for the host to give it a circle has all its points from the host.
    void Append(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, ArcEnd last,
                AcGePoint2dArray& points);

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
