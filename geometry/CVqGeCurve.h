#pragma once
// CVqGeCurve: one edge of a polyline in the plane, a straight segment or a circular arc,
// held as an owned host curve together with the direction in which the edge runs.
//
// Stored arcs always run counter-clockwise, so an edge that runs clockwise (negative bulge)
// keeps its arc from its end point to its start point and has m_nReverse = 1; segments have
// 0. "Start" and "end" below mean those of the stored curve unless said otherwise. An empty
// edge (no stored curve) comes from two equal points or an entity of another kind; every
// operation takes it safely: queries give 0, the origin or the zero vector, changes do
// nothing. Offset, IntersectPoints and GetClosestPoint also take an unbounded AcGeLine2d as
// the stored curve.

#include "frame/VqExport.h"
#include "host/db/core/AcDb.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGeArrays.h"

class AcDbEntity;
class AcGeCircArc2d;
class AcGeCurve2d;
class AcGeLineSeg2d;

class VQ_EXPORT CVqGeCurve {
  public:
    // An empty edge.
    CVqGeCurve() = default;
    // The edge from `start` to `end` with `bulge`: a segment for a bulge of 0 (within the
    // library tolerance), else an arc; empty when the points are equal.
    CVqGeCurve(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
    // The edge of a line or arc entity, opened for read and closed again; empty for an
    // entity of any other kind or one that cannot be opened.
    explicit CVqGeCurve(AcDbObjectId entityId);
    // The same from an entity the caller holds open.
    explicit CVqGeCurve(const AcDbEntity* entity);
    // Takes over `curve` (owned from now on) with the given direction flag.
    CVqGeCurve(AcGeCurve2d* curve, int reverse);

    CVqGeCurve(const CVqGeCurve& other);
    CVqGeCurve& operator=(const CVqGeCurve& other);
    CVqGeCurve(CVqGeCurve&& other) noexcept;
    CVqGeCurve& operator=(CVqGeCurve&& other) noexcept;
    ~CVqGeCurve();

    int IsArc() const;
    int IsSegment() const;
    // The stored curve as an arc or a segment; null when it is of another kind or missing.
    const AcGeCircArc2d* GetArc() const;
    const AcGeLineSeg2d* GetSegment() const;
    AcGePoint2d GetStartPoint() const;
    AcGePoint2d GetEndPoint() const;
    // tan(sweep / 4) of an arc, the sweep brought into [0, 2π): never negative, the flag is
    // not applied. 0 for a segment.
    double GetBulge() const;

    // Moves the edge `d` to the left of the direction in which it runs: an arc keeps its
    // centre and angles, its radius becoming r − d (r + d when reversed); a segment or line
    // moves by d times its unit left normal. No check that a radius stays positive.
    void Offset(double d);

    // Appends the end points the two edges share (one or two); 1 when any. 0 when either
    // edge is empty or lacks an end point.
    int GetJoinPoints(const CVqGeCurve& other, AcGePoint2dArray& points) const;
    // Appends the crossings of slightly extended copies of the two edges (arcs widened by
    // 1e-4 radians at both ends, segments and lines lengthened by 1.0), found by the host's
    // entity intersection of the given type.
    void IntersectPoints(const CVqGeCurve& other, AcDb::Intersect type,
                         AcGePoint2dArray& points) const;
    // Appends the crossings found with the edges extended: `endThis` and `endOther` are
    // extension codes in each edge's own direction (1 beyond its start, 2 beyond its end,
    // 3 both ways, 0 none). Nothing for empty edges or unbounded lines.
    void IntersectExtend(const CVqGeCurve& other, int endThis, int endOther,
                         AcGePoint2dArray& points) const;

    // 1 and the nearest point of the stored curve; 0 for an empty edge or another kind.
    int GetClosestPoint(const AcGePoint2d& point, AcGePoint2d& closest) const;
    // The bulge of the part of an arc edge from P to Q, two of its points: positive when Q
    // follows P along the stored arc. 0 (and a bulge of 0) for a segment; 0 and the bulge
    // untouched for an empty edge.
    int GetSubBulge(const AcGePoint2d& P, const AcGePoint2d& Q, double& bulge) const;
    // Lengthens the edge by `length` at its start (which = 0) or its end (which = 1), both in
    // the edge's own direction: a segment along its line, an arc along its circle by that arc
    // length. 1 and the moved end point in `newEnd`; 0, unchanged, for an empty edge, a length
    // not above 0, another `which`, another kind, or an arc that would close into a full
    // circle.
    int ExtendByLength(double length, int which, AcGePoint2d& newEnd);
    // The unit tangent at the middle of the edge, in the edge's direction; zero for an empty
    // edge.
    AcGeVector2d GetMidTangent() const;

    AcGeCurve2d* m_pCurve = nullptr;
    int m_nReverse = 0;
};
