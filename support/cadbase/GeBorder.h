#pragma once
// CGeBorder: one straight or circular edge of an outline, given by its start point, end
// point and bulge (tan of a quarter of the included angle, positive counter-clockwise,
// 0 for a straight edge).
//
// All geometry lies in the XY plane: z is carried along but never compared; points that an
// operation computes take the z of the edge's start point. An edge is an arc when its bulge
// differs from 0 by more than the library tolerance, and null when its end points are
// within the library tolerance (vqcommon::Compare). Int results are nonzero for yes or
// success. Operations that need a direction or a circle fail (0) on a null edge.
//
// Choices where callers leave the meaning open:
// - The left vector of an arc is taken at its start point (towards the centre for a
//   counter-clockwise arc, away from it for a clockwise one).
// - MoveByZoom(dir, d) offsets the edge by d to the side of the edge that `dir` points to,
//   judged at the start point: dir·GetLeftVector() > 0 is the left side. A line moves
//   perpendicular to itself; an arc keeps its centre and bulge, its signed radius becoming
//   r − d (left of a counter-clockwise arc) or r + d. A signed radius below zero turns the
//   arc through its centre, so moving by d and then by −d along the same `dir` gives the
//   edge back; a radius that becomes zero fails, and so does a `dir` along the edge.
// - GetRecogniseVct() is (ux, uy, s): the unit direction from start to end and s = the sign
//   of the bulge (0 for a line). Parallel copies share it; a move that reverses the edge
//   (an arc turned through its centre, corners that crossed over) negates the direction.
// - Re-bounding (Extend, ResetOnExtend, ReSetInTrack) takes the given points as they are and
//   keeps the circle's centre to measure the new included angle, so neighbouring edges stay
//   joined exactly.
// - IsLeft(pt) of an arc: pt is inside the circle for a counter-clockwise arc, outside for a
//   clockwise one.
// - IsParallelTo: two lines whose directions differ by less than angTol (either way round),
//   or two arcs whose centres are less than distTol apart. No offsets of such edges meet at a
//   corner. A line and an arc are never parallel.

#include "host/ge/AcGeArrays.h"

class AcGeCurve2d;

class CGeBorder {
  public:
    CGeBorder() = default;
    CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);

    AcGePoint3d GetPointBegin() const { return m_begin; }
    AcGePoint3d GetPointEnd() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetPointBegin(const AcGePoint3d& point) { m_begin = point; }
    void SetPointEnd(const AcGePoint3d& point) { m_end = point; }
    void SetBulge(double bulge) { m_bulge = bulge; }

    int IsArc() const;
    int IsNull() const;
    // The length along the edge (the arc length for an arc).
    double GetLength() const;

    // Unit vector to the left of the direction of travel (at the start for an arc).
    AcGeVector3d GetLeftVector() const;
    int MoveByZoom(const AcGeVector3d& dir, double d);

    // Unit direction from start to end.
    AcGeVector3d GetDirectVct() const;
    // Unit tangent at the start, in the direction of travel.
    AcGeVector3d GetVectorBegin() const;
    // Unit tangent at the point of the edge's line or circle nearest to pt.
    AcGeVector3d GetTanVct(const AcGePoint3d& pt) const;
    AcGeVector3d GetRecogniseVct() const;

    // The arc's centre and radius; 0 (and the argument untouched) for a line.
    int GetPointCent(AcGePoint3d& centre) const;
    int GetRadius(double& radius) const;
    // The middle point of the edge, along the arc for an arc.
    AcGePoint3d GetPointLCent() const;

    // pt lies strictly (by more than the library tolerance) to the left of the edge.
    int IsLeft(const AcGePoint3d& pt) const;
    // pt is within tol of the bounded edge.
    int IsPtOn(const AcGePoint3d& pt, double tol) const;
    // This edge's end is within tol of `other`'s start.
    int IsJoinWith(const CGeBorder& other, double tol) const;

    // Appends to `points` the common points of the two edges as they stand: crossings and
    // touches within tol, and the ends of a stretch they share. Nonzero when any was found;
    // `count` is set to their number.
    int IntersectWith(const CGeBorder& other, int& count, AcGePoint3dArray& points,
                      double tol) const;
    // The same, the first two points in p1 then p2; count is 0, 1 or 2.
    int IntersectWith(const CGeBorder& other, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                      double tol) const;
    int IsParallelTo(const CGeBorder& other, double angTol = 0.087, double distTol = 1.0) const;

    // Moves the start (which = 1) or the end (which = 0) to pt, a point of the edge's line or
    // circle. An arc keeps its centre and its sense. A point that meets the other end leaves
    // a null straight edge.
    int Extend(int which, const AcGePoint3d& pt);
    // The parameter of pt on the unbounded line or circle: 0 at the start, 1 at the end,
    // proportional to the length between. A circle offers two values for each point (one
    // before the start); the one nearer to `hint` is taken. With extend = 0 the value is
    // brought into [0, 1].
    double GetParamAtExtend(const AcGePoint3d& pt, double hint, int extend = 1) const;
    // Re-bounds the edge from `begin` to `end`; an arc stays on its circle and runs clockwise
    // when cw = 1, else counter-clockwise. Fails (edge unchanged) when the points meet or an
    // arc's point lies at its centre.
    int ResetOnExtend(const AcGePoint3d& begin, const AcGePoint3d& end, int cw);
    // Re-bounds the edge from `begin` to `end` on its own line or circle, an arc keeping its
    // sense. Fails as ResetOnExtend.
    int ReSetInTrack(const AcGePoint3d& begin, const AcGePoint3d& end);
    // The nearest point of the unbounded line or circle (extend = 1) or of the edge itself
    // (extend = 0). The centre of an arc gives the start point.
    AcGePoint3d GetClosestPoint(const AcGePoint3d& pt, int extend = 1) const;
    // The parameter in [0, 1] of a point on the edge (within the library tolerance), growing
    // from start to end; 0 when pt is off the edge.
    int GetParamAtPoint(const AcGePoint3d& pt, double& param) const;
    // Takes the geometry of a line segment or circular arc of the plane (z = 0); 0 for any
    // other curve or a degenerate one.
    int SetFromCurve(const AcGeCurve2d& curve);

  private:
    int Rebound(const AcGePoint3d& begin, const AcGePoint3d& end, bool counterClockwise,
                bool allowMeeting);

    AcGePoint3d m_begin;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
};
