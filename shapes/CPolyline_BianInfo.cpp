#include "shapes/CPolyline_BianInfo.h"

#include <cmath>

#include "geometry/GeoAngles.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "shapes/RepairTolerances.h"
#include "shapes/StraightEdge.h"
#include "support/baseclass/NumberHelpers.h"

namespace {

using VqFun::geo::kPi;
using VqFun::geo::kTwoPi;

// Appends the first `count` of the two points.
void AppendCrossings(int count, const AcGePoint3d& p1, const AcGePoint3d& p2,
                     AcGePoint3dArray& points) {
    if (count >= 1) points.append(p1);
    if (count >= 2) points.append(p2);
}

}  // namespace

CPolyline_BianInfo::CPolyline_BianInfo()
    : m_start(new CPolyline_VertexInfo), m_end(new CPolyline_VertexInfo) {}

CPolyline_BianInfo::CPolyline_BianInfo(const AcGePoint3d& start, const AcGePoint3d& end,
                                       double bulge, const AcGeVector3d& planeVector)
    : m_planeVector(planeVector),
      m_start(new CPolyline_VertexInfo),
      m_end(new CPolyline_VertexInfo),
      m_bulge(bulge) {
    m_start->SetPointPt3d(start);
    m_end->SetPointPt3d(end);
}

CPolyline_BianInfo::CPolyline_BianInfo(const CPolyline_BianInfo& other)
    : m_planeVector(other.m_planeVector),
      m_start(new CPolyline_VertexInfo(*other.m_start)),
      m_end(new CPolyline_VertexInfo(*other.m_end)),
      m_bulge(other.m_bulge),
      m_data(other.m_data) {}

CPolyline_BianInfo& CPolyline_BianInfo::operator=(const CPolyline_BianInfo& other) {
    if (this == &other) return *this;
    ClearCurve3d();
    m_planeVector = other.m_planeVector;
    *m_start = *other.m_start;
    *m_end = *other.m_end;
    m_bulge = other.m_bulge;
    m_data = other.m_data;
    return *this;
}

CPolyline_BianInfo::~CPolyline_BianInfo() {
    delete m_curve;
    delete m_start;
    delete m_end;
}

AcGePoint3d CPolyline_BianInfo::StartPoint() const { return m_start->GetPointPt3d(); }

AcGePoint3d CPolyline_BianInfo::EndPoint() const { return m_end->GetPointPt3d(); }

const AcGeCurve3d* CPolyline_BianInfo::GetCurve3d() const {
    if (m_curve == nullptr) m_curve = BuildCurve();
    return m_curve;
}

void CPolyline_BianInfo::ClearCurve3d() {
    delete m_curve;
    m_curve = nullptr;
}

AcGeCurve3d* CPolyline_BianInfo::BuildCurve() const {
    const AcGePoint3d s = StartPoint();
    const AcGePoint3d e = EndPoint();
    if (vqcommon::GetAbs(m_bulge) <= vqshapes::kStraightBulge) {
        const AcGeVector3d reach = (e - s).normal() * vqshapes::kLineReach;
        return new AcGeLineSeg3d(s - reach, e + reach);
    }
    // The arc through its ends and the middle of the arc, which stands the sagitta
    // (half-chord times bulge) off the chord's midpoint: to the right of the direction of
    // travel for a counter-clockwise arc, to the left for a clockwise one.
    const AcGePoint3d middle = s + (e - s) * 0.5;
    double sagitta = vqcommon::GetAbs(s.distanceTo(middle) * m_bulge);
    if (m_bulge > 0.0) sagitta = -sagitta;
    const AcGeVector3d left = m_planeVector.crossProduct(e - s).normal();
    auto* arc = new AcGeCircArc3d(s, middle + left * sagitta, e);
    if (arc->isDegenerate()) return arc;
    // A three-point arc runs counter-clockwise about its own normal from angle 0, whichever
    // way the edge turns, so widening it means lowering the start and raising the end.
    // Past a full turn it stays the full circle.
    const double sweep = arc->endAng() - arc->startAng();
    if (sweep + 2.0 * vqshapes::kArcReach >= kTwoPi) {
        arc->setAngles(0.0, kTwoPi);
    } else {
        arc->setAngles(arc->startAng() - vqshapes::kArcReach, arc->endAng() + vqshapes::kArcReach);
    }
    return arc;
}

void CPolyline_BianInfo::intersectWith(const CPolyline_BianInfo* other, AcGePoint3dArray& points,
                                       const AcGeTol& tol) const {
    if (other == nullptr) return;
    const AcGeCurve3d* mine = GetCurve3d();
    const AcGeCurve3d* theirs = other->GetCurve3d();
    const auto* myArc =
        mine->isKindOf(AcGe::kCircArc3d) ? static_cast<const AcGeCircArc3d*>(mine) : nullptr;
    const auto* theirArc =
        theirs->isKindOf(AcGe::kCircArc3d) ? static_cast<const AcGeCircArc3d*>(theirs) : nullptr;
    int count = 0;
    AcGePoint3d p1, p2;
    if (myArc != nullptr && theirArc != nullptr) {
        myArc->intersectWith(*theirArc, count, p1, p2, tol);
    } else if (myArc != nullptr) {
        myArc->intersectWith(*static_cast<const AcGeLinearEnt3d*>(theirs), count, p1, p2, tol);
    } else if (theirArc != nullptr) {
        theirArc->intersectWith(*static_cast<const AcGeLinearEnt3d*>(mine), count, p1, p2, tol);
    } else if (static_cast<const AcGeLinearEnt3d*>(mine)->intersectWith(
                   *static_cast<const AcGeLinearEnt3d*>(theirs), p1, tol)) {
        count = 1;
    }
    AppendCrossings(count, p1, p2, points);
}

int CPolyline_BianInfo::IsOverlap(const CPolyline_BianInfo* other) const {
    if (other == nullptr || !vqshapes::HasDirection(*this) || !vqshapes::HasDirection(*other))
        return 0;
    const AcGePoint3d myStart = StartPoint(), myEnd = EndPoint();
    const AcGePoint3d theirStart = other->StartPoint(), theirEnd = other->EndPoint();
    const double angle = (myEnd - myStart).angleTo(theirEnd - theirStart);
    if (angle > vqshapes::kParallelAngle && std::fabs(angle - kPi) > vqshapes::kParallelAngle)
        return 0;

    const AcGeCurve3d* mine = GetCurve3d();
    const AcGeCurve3d* theirs = other->GetCurve3d();
    const bool startOn = theirs->isOn(myStart, AcGeContext::gTol);
    const bool anyOn = startOn || theirs->isOn(myEnd, AcGeContext::gTol) ||
                       mine->isOn(theirStart, AcGeContext::gTol) ||
                       mine->isOn(theirEnd, AcGeContext::gTol);
    if (!anyOn) return 0;
    const auto meets = [](const AcGePoint3d& a, const AcGePoint3d& b) {
        return a.distanceTo(b) <= vqshapes::kShortEdge;
    };
    if (startOn) {
        if (meets(theirStart, myStart)) return 4;
        if (meets(theirEnd, myStart)) return 3;
        return 1;
    }
    if (meets(theirStart, myEnd)) return 6;
    if (meets(theirEnd, myEnd)) return 5;
    return 2;
}
