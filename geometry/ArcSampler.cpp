#include "geometry/ArcSampler.h"

#include <cmath>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeContext.h"

namespace vqgeo {
namespace {

// Steps turned from one point to the next before the radius is taken again from its angle.
constexpr int kStepsPerFreshTurn = 16;

bool IsFinite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Whether the host gives the arc a circle: else it is a point at its start.
bool HasCircle(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    return IsFinite(start) && IsFinite(end) && std::isfinite(bulge) && bulge != 0.0 &&
           start.distanceTo(end) > AcGeContext::gTol.equalPoint();
}

}  // namespace

void ArcSampler::SetTurn(double bulge) {
    if (bulge == m_bulge) return;
    m_bulge = bulge;
    // The arc's sweep is 4 atan(bulge), counter-clockwise for a positive bulge.
    m_step = 4.0 * std::atan(bulge) / (m_samples - 1);
    m_cos = std::cos(m_step);
    m_sin = std::sin(m_step);
}

bool ArcSampler::EndsExactly(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) const {
    return m_samples >= 2 && HasCircle(start, end, bulge);
}

void ArcSampler::Append(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                        ArcEnd first, ArcEnd last, AcGePoint2dArray& points) {
    if (m_samples <= 0) return;
    if (!HasCircle(start, end, bulge)) {
        AcGePoint2dArray along;
        AcGeCircArc2d(start, end, bulge).getSamplePoints(m_samples, along);
        for (int k = first == ArcEnd::kLeftOut ? 1 : 0; k < along.length(); ++k)
            points.append(along[k]);
        return;
    }
    if (first == ArcEnd::kAppended) points.append(start);
    if (m_samples == 1) return;
    SetTurn(bulge);
    // The centre lies on the chord's perpendicular bisector, (1 − b²) / 2b half-chords to the
    // left of the chord (to the right for a negative bulge).
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double toCentre = (1.0 - bulge * bulge) / (4.0 * bulge);
    const double cx = start.x + dx * 0.5 - dy * toCentre;
    const double cy = start.y + dy * 0.5 + dx * toCentre;
    const double radius =
        0.5 * start.distanceTo(end) * (1.0 + bulge * bulge) / (2.0 * std::fabs(bulge));
    double rx = start.x - cx, ry = start.y - cy;
    double startAngle = 0.0;
    if (m_samples - 1 > kStepsPerFreshTurn) startAngle = std::atan2(ry, rx);
    for (int k = 1; k < m_samples - 1; ++k) {
        if (k % kStepsPerFreshTurn == 0) {
            const double angle = startAngle + m_step * k;
            rx = radius * std::cos(angle);
            ry = radius * std::sin(angle);
        } else {
            const double turned = rx * m_cos - ry * m_sin;
            ry = rx * m_sin + ry * m_cos;
            rx = turned;
        }
        points.append(AcGePoint2d(cx + rx, cy + ry));
    }
    if (last == ArcEnd::kAppended) points.append(end);
}

}  // namespace vqgeo
