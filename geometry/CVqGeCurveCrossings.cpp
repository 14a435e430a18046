// CVqGeCurve: shared end points and crossings of two edges.

#include <memory>

#include "geometry/CVQGeoOpr.h"
#include "geometry/CVqGeCurve.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

// How far the temporary entities of IntersectPoints reach past the edge, so that crossings
// at an edge's very end are not lost to rounding: arcs by an angle (radians), segments and
// lines by a length in drawing units (millimetres).
constexpr double kArcWidening = 1e-4;
constexpr double kLineLengthening = 1.0;
// An unbounded line becomes a segment of this many direction lengths before lengthening.
constexpr double kUnboundedLineReach = 100.0;

AcGePoint3d OnXY(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

std::unique_ptr<AcDbLine> LengthenedLine(const AcGePoint2d& start, const AcGePoint2d& end) {
    const AcGeVector2d reach = (end - start).normal() * kLineLengthening;
    return std::make_unique<AcDbLine>(OnXY(start - reach), OnXY(end + reach));
}

// A host entity in the XY plane slightly larger than the edge; null for an empty edge.
std::unique_ptr<AcDbEntity> WidenedEntity(const AcGeCurve2d* curve) {
    if (curve == nullptr) return nullptr;
    switch (curve->type()) {
        case AcGe::kCircArc2d: {
            const auto* arc = static_cast<const AcGeCircArc2d*>(curve);
            const AcGePoint2d centre = arc->center();
            const double startAngle = (arc->startPoint() - centre).angle() - kArcWidening;
            const double endAngle = (arc->endPoint() - centre).angle() + kArcWidening;
            return std::make_unique<AcDbArc>(OnXY(centre), arc->radius(), startAngle, endAngle);
        }
        case AcGe::kLineSeg2d: {
            const auto* segment = static_cast<const AcGeLineSeg2d*>(curve);
            return LengthenedLine(segment->startPoint(), segment->endPoint());
        }
        case AcGe::kLine2d: {
            const auto* line = static_cast<const AcGeLinearEnt2d*>(curve);
            const AcGePoint2d base = line->pointOnLine();
            return LengthenedLine(base, base + line->direction() * kUnboundedLineReach);
        }
        default:
            return nullptr;
    }
}

// The extension code of a reversed arc's edge in terms of its stored arc: the edge's start
// is the stored end and the other way round.
int StoredCode(const CVqGeCurve& edge, int code) {
    if (edge.m_nReverse == 0 || !edge.IsArc()) return code;
    if (code == 1) return 2;
    if (code == 2) return 1;
    return code;
}

}  // namespace

int CVqGeCurve::GetJoinPoints(const CVqGeCurve& other, AcGePoint2dArray& points) const {
    if (m_pCurve == nullptr || other.m_pCurve == nullptr || !m_pCurve->isBounded() ||
        !other.m_pCurve->isBounded()) {
        return 0;
    }
    const AcGePoint2d start = GetStartPoint();
    const AcGePoint2d end = GetEndPoint();
    const AcGePoint2d otherStart = other.GetStartPoint();
    const AcGePoint2d otherEnd = other.GetEndPoint();
    int found = 0;
    if (vqcommon::Compare(otherStart, start) || vqcommon::Compare(otherStart, end)) {
        points.append(otherStart);
        found = 1;
    }
    if (vqcommon::Compare(otherEnd, end) || vqcommon::Compare(otherEnd, start)) {
        points.append(otherEnd);
        found = 1;
    }
    return found;
}

void CVqGeCurve::IntersectPoints(const CVqGeCurve& other, AcDb::Intersect type,
                                 AcGePoint2dArray& points) const {
    const std::unique_ptr<AcDbEntity> mine = WidenedEntity(m_pCurve);
    const std::unique_ptr<AcDbEntity> theirs = WidenedEntity(other.m_pCurve);
    if (mine == nullptr || theirs == nullptr) return;
    AcGePoint3dArray crossings;
    if (mine->intersectWith(theirs.get(), type, crossings) != Acad::eOk) return;
    for (int i = 0; i < crossings.length(); ++i) points.append(crossings[i].convert2d());
}

void CVqGeCurve::IntersectExtend(const CVqGeCurve& other, int endThis, int endOther,
                                 AcGePoint2dArray& points) const {
    const int codeThis = StoredCode(*this, endThis);
    const int codeOther = StoredCode(other, endOther);
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    const AcGeCircArc2d* arcThis = GetArc();
    const AcGeCircArc2d* arcOther = other.GetArc();
    const AcGeLineSeg2d* segThis = GetSegment();
    const AcGeLineSeg2d* segOther = other.GetSegment();
    if (segThis != nullptr && segOther != nullptr) {
        geo->IntersectExtend(segThis, segOther, codeThis, codeOther, points);
    } else if (arcThis != nullptr && arcOther != nullptr) {
        geo->IntersectExtend(arcThis, arcOther, codeThis, codeOther, points);
    } else if (arcThis != nullptr && segOther != nullptr) {
        geo->IntersectExtend(arcThis, segOther, codeThis, codeOther, points);
    } else if (segThis != nullptr && arcOther != nullptr) {
        geo->IntersectExtend(arcOther, segThis, codeOther, codeThis, points);
    }
}
