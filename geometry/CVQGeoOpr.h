#pragma once
// CVQGeoOpr: the stateless holder of the polyline geometry operations, reached through
// its singleton so that callers write CVQGeoOpr::Instance()->Operation(...).

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGeArrays.h"
#include "host/mfc/CArray.h"
#include "host/mfc/CString.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbObject;
class AcDbPolyline;
class AcGeCircArc2d;
class AcGeLinearEnt2d;
class AcGeLineSeg2d;
class CGeBorder;
class CVqGeCurve;

class VQ_EXPORT CVQGeoOpr {
  public:
    static CVQGeoOpr* Instance();
    static void Release();
    virtual ~CVQGeoOpr();

    // Point and polygon predicates
    //
    // Polylines are taken in world coordinates; points, extents and ray crossings use x and
    // y, while the host's own crossings and distances also see z. The forms that take an
    // id open the object for read (for write in RemoveVertexNotNeed) and close it again;
    // an id that does not open, or opens as the wrong kind, gives 0.

    // 1 when the polyline (at least one vertex) meets the other entity as they stand; the
    // meeting points are appended to `points`.
    int IntersectPoly(AcDbObjectId polylineId, AcDbObjectId otherId, AcGePoint3dArray& points);
    int IntersectPoly(const AcDbPolyline* polyline, AcDbObjectId otherId, AcGePoint3dArray& points);
    int IntersectPoly(const AcDbPolyline* polyline, const AcDbPolyline* other,
                      AcGePoint3dArray& points);
    // 1 when the point lies strictly inside the polyline; points on it are not inside.
    int IsPtIn(const AcGePoint3d& point, AcDbObjectId polylineId);
    int IsPtIn(const AcGePoint3d& point, const AcDbPolyline* polyline);
    // 1 when the point lies outside the polyline by at least `tol`.
    int IsPtOut(const AcGePoint3d& point, AcDbObjectId polylineId, double tol);
    int IsPtOut(const AcGePoint3d& point, const AcDbPolyline* polyline, double tol);
    // 1 when the two polylines cross, or one has its first vertex within `tol` of the other
    // or inside it.
    int IsIntersectOrCover(AcDbObjectId firstId, AcDbObjectId secondId, double tol);
    int IsIntersectOrCover(const AcDbPolyline* first, const AcDbPolyline* second, double tol);
    // Where the polyline lies against a line or arc:
    //   -1 / 1   no crossing even with the entity extended: the first vertex lies left /
    //            right of the line run from start to end, inside / outside the arc's circle
    //            (1 also for other entities);
    //   10 / -10 a crossing, but none once the entity is moved one unit to its left / right;
    //   100      crossings, the first two of them on the polyline (VqPoly::GetPtIndex 1 or 3);
    //   0        any other crossing, an entity of another kind that crosses, a line or arc
    //            whose ends meet, or a null argument.
    // The entity is moved during the test and stays where the last move left it.
    int GetPolyPosition(const AcDbPolyline* polyline, AcDbEntity* entity);
    // The same on a copy of the entity, so the drawing's entity never moves. 0 when the id
    // does not open.
    int GetPolyPosition(const AcDbPolyline* polyline, AcDbObjectId entityId);
    // VqPoly::RemoveVertexNotNeed on the polyline, opened for write.
    int RemoveVertexNotNeed(AcDbObjectId polylineId, int mode);
    // The header of a polyline trace.
    CString TracePoly(const AcDbPolyline* polyline);
    // VqPoly::IsSelfIntersect of the polyline.
    int IsSelfIntersect(AcDbObjectId polylineId);
    // The signed shoelace area of the ring (positive when counter-clockwise); 0 below three
    // points. z is ignored.
    static double AreaOfPolygon(const AcGePoint2dArray& points);
    static double AreaOfPolygon(const AcGePoint3dArray& points);
    // Whether the ring runs counter-clockwise. A null or open polyline is not.
    static bool IsConterClock(const AcGePoint2dArray& points);
    static bool IsConterClock(const AcGePoint3dArray& points);
    static bool IsConterClock(const AcDbPolyline* polyline);
    // The negation of IsConterClock.
    static bool IsClockWise(const AcGePoint2dArray& points);
    static bool IsClockWise(const AcGePoint3dArray& points);
    static bool IsClockWise(const AcDbPolyline* polyline);

    // Offsetting
    //
    // Distances hold one value per edge, edge i running from vertex i to vertex i + 1 (and
    // from the last vertex back to vertex 0 on a closed polyline). The output polyline is
    // written only when an operation succeeds, unless an operation says otherwise.

    // Moves every edge parallel to itself by its distance, to the left of its direction for a
    // positive one (a counter-clockwise ring shrinks), and joins neighbouring moved edges at
    // their crossing found with the edges extended, or with a straight connector where two
    // straight neighbours no longer meet. Needless vertices are removed first, with the
    // distances of the edges they end; an edge that replaces a merged run keeps the distance
    // of its first edge. No edge is ever removed from the result. 1 on success.
    int MovePoly(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                 AcDbPolyline& output);
    // MovePoly with a positive distance moving a ring outwards: the distances are negated for
    // a counter-clockwise ring and kept for a clockwise one; 0 for an open polyline, a ring
    // that encloses no area or one whose normal is not ±Z.
    int MovePoly_Spec(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                      AcDbPolyline& output);
    // MovePoly with the same distance for every edge; 0 below two vertices.
    int MoveSimplePoly(const AcDbPolyline& polyline, double distance, AcDbPolyline& output);
    // MoveSimplePoly with the distance negated for a counter-clockwise ring, so that a
    // positive distance moves a ring outwards; an open polyline keeps the sign.
    int MoveSimplePoly_Spec(const AcDbPolyline& polyline, double distance, AcDbPolyline& output);
    // A closed outline of straight edges made of a strip along every edge of a polyline of
    // three or four vertices (the last one paired with vertex 0 even when the polyline is
    // open): the edge's start, its start and end moved by the edge's distance (outwards on a
    // closed ring, to the left on an open polyline), its end; arcs become chords. Points
    // closer than a nanometre to a later one are dropped. Exactly four distances are needed;
    // 0 otherwise, also when an edge cannot be moved by its distance.
    int MovePolyMYC(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                    AcDbPolyline& output);

    // The outward engine works on the edges of the polyline: every edge is moved, re-trimmed
    // between its corners with its neighbours and traced back to the input edge it comes
    // from. In mode 0 an edge that shrinks to nothing stays as a straight edge of length 0;
    // in any other mode it is dropped.

    // The same distance for every edge, in mode 1: a ring goes to MovePolyOut_Close, an open
    // polyline to MovePolyOut_NotClose. 0 below two vertices.
    int MoveSimplePolyOut(const AcDbPolyline& polyline, double distance, AcDbPolyline& output);
    // MoveSimplePolyOut with the distance negated for a counter-clockwise ring: a positive
    // distance moves every edge to its left.
    int MoveSimplePolyOut_Spec(const AcDbPolyline& polyline, double distance, AcDbPolyline& output);
    // Offsets a ring outwards by positive distances, whatever its orientation. `map` gets,
    // for every output vertex, the input edge that the output edge starting there comes from.
    int MovePolyOut_Close(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                          AcDbPolyline& output, AcGeIntArray& map, int mode);
    // Offsets an open polyline to the left by positive distances.
    int MovePolyOut_NotClose(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                             AcDbPolyline& output, int mode);
    // The outward offset with checks. Missing distances count as 0; more distances than
    // edges fail. Flags: 1 skips the self-crossing checks and the matching, 2 the
    // self-crossing check of the output, 4 the matching of a ring's result against its
    // input; 8 removes needless vertices (with their distances) before and after, and runs
    // the engine and the matching in mode 1. Without 8 the result must keep the input's
    // vertex count. 1 on success; after a failed match or check the output may already hold
    // the unchecked offset.
    int MovePolyOut_Spec(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                         AcDbPolyline& output, int flags);

  protected:
    // The first vertex equal to the point (vqcommon::Compare), -1 when none.
    int FindPtOnPoly(const AcDbPolyline& polyline, const AcGePoint2d& point);
    // The joining offset of a cleaned ring (one distance per vertex) and of a cleaned open
    // polyline (one distance per edge). Vertex k of a ring's result is where its moved
    // edge k starts.
    int MovePoly_Close(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                       AcDbPolyline& output);
    int MovePoly_NotClose(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                          AcDbPolyline& output);
    // The outward offset of an edge list: a ring's edges moved to their right, an open
    // chain's to their left, by their distances.
    int GeneratePoly_Close(const CArray<CGeBorder>& edges, const AcGeDoubleArray& distances,
                           AcDbPolyline& output, AcGeIntArray& map, int mode);
    int GeneratePoly_NotClose(const CArray<CGeBorder>& edges, const AcGeDoubleArray& distances,
                              AcDbPolyline& output, int mode);
    // The corner of the moved edge and the moved edge before it, from the crossings of their
    // lines or circles: of two, the one nearer to `reference`. 0 when there is none or the
    // two edges start or end at one point.
    int GetIntersection(const CGeBorder& edge, const CGeBorder& previous, AcGePoint2d& corner,
                        AcGePoint2d reference);
    // 1 when every output edge of a ring runs as the input edge that `map` traces it to. In a
    // mode other than 0 an edge that does not is accepted where the outline turns on through
    // it, or the loop it forms is cut away; the output is then rewritten.
    int MatchPoly_Close(const AcDbPolyline& input, AcDbPolyline& output, AcGeIntArray map,
                        int mode);

  public:
    // Extended-data tags and 3D layers
    //
    // A tag is one application's extended data on an object, a stored record read by
    // sibling modules: 1001 the application name, 1070 the first integer (its low 16 bits),
    // 1071 the second integer, 1000 the text.

    // Registers the name in the object's database and writes the tag, replacing the
    // object's data of that name. 1 when written.
    int AppendAppName(AcDbObjectId id, const CString& appName, int first, int second,
                      const CString& text);
    // The same on an object open for write, whose database has the name registered; prints
    // "\nERROR: could not set Xdata " when the host refuses the tag.
    int AppendAppName(AcDbObject* object, const CString& appName, int first, int second,
                      const CString& text);
    // Reads the tag: without one, 0 and the outputs untouched; otherwise the outputs start
    // as −1, −1 and "", take the three items after the name by position, and the result is
    // 1 only when all three are there. An integer item of either width gives its value (the
    // first cut to 16 bits); an item of another kind counts as missing.
    int GetSimpleInfo(AcDbObjectId id, const CString& appName, CString& text);
    int GetSimpleInfo(AcDbObjectId id, const CString& appName, int& first, int& second,
                      CString& text);
    int GetSimpleInfo(const AcDbObject* object, const CString& appName, int& first, int& second,
                      CString& text);
    // The layer of the component type's 3D drawing, found by its name or created with the
    // type's 3D colour (colour index 7 when it has none). Always 1.
    static int Create3dLayer(int comType, AcDbObjectId& layer, AcDbDatabase* database);

    // Intersection, extension, approximation and joining
    //
    // Extension codes of one curve: 0 none, 1 beyond its start, 2 beyond its end, 3 both
    // ways. Where the nearer of two points to a reference is taken, the first wins only when
    // strictly nearer.

    // A new curve owned by the caller: a ray from the end through the start (type 1), a ray
    // from the start through the end (2), the unbounded line (3), else a copy of the segment.
    // Null for a null segment.
    AcGeLinearEnt2d* GetLineExtend(const AcGeLineSeg2d* seg, int type);
    // The nearer of p1 and p2 to the curve's end, or to its start when useStart is nonzero.
    AcGePoint2d GetFirstIntersectPoints(const AcGeLineSeg2d* curve, int useStart,
                                        const AcGePoint2d& p1, const AcGePoint2d& p2);
    AcGePoint2d GetFirstIntersectPoints(const AcGeCircArc2d* curve, int useStart,
                                        const AcGePoint2d& p1, const AcGePoint2d& p2);
    // Appends the crossings of two curves, extended as their codes say where they do not
    // cross as they stand.
    void IntersectExtend(const AcGeLineSeg2d* a, const AcGeLineSeg2d* b, int ext1, int ext2,
                         AcGePoint2dArray& pts);
    void IntersectExtend(const AcGeCircArc2d* a, const AcGeCircArc2d* b, int ext1, int ext2,
                         AcGePoint2dArray& pts);
    void IntersectExtend(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg, int extArc, int extSeg,
                         AcGePoint2dArray& pts);
    // Empties pts, then fills it with the crossings of the unbounded supporting lines and
    // full circles of the two curves.
    void IntersectAll(const AcGeLineSeg2d* a, const AcGeLineSeg2d* b, AcGePoint2dArray& pts);
    void IntersectAll(const AcGeCircArc2d* a, const AcGeCircArc2d* b, AcGePoint2dArray& pts);
    void IntersectAll(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg, AcGePoint2dArray& pts);
    void IntersectAll(const CGeBorder& a, const CGeBorder& b, AcGePoint2dArray& pts);
    // The crossings of `border` with every edge of `borders` (tolerance 1.0), duplicates
    // removed: 1, their number in count and the points appended; 0 and count 0 when none.
    int IntersectWith(const CArray<CGeBorder>& borders, CGeBorder border, int& count,
                      AcGePoint3dArray& pts);
    // The shared end points and crossings of two line, arc or polyline entities, appended;
    // 1 when any. 0 for the same id twice.
    int GetIntersectPoints(AcDbObjectId& id, AcDbObjectId other, AcGePoint3dArray& pts);
    // The same against each entity of the list; duplicates are then removed from all of pts.
    // 1 when pts is not empty afterwards.
    int GetIntersectPoints(AcDbObjectId& id, const AcDbObjectIdArray& ids, AcGePoint3dArray& pts);
    // Lengthen a polyline (by the CAD base library's rule for `which`), or a line or arc at
    // its start (which = 1) or end (which = 0), by dist > 0. 1 on success.
    int ExtendPoly(AcDbObjectId id, int which, double dist);
    int ExtendLineOrArc(AcDbObjectId id, int which, double dist);
    int Extend(AcDbObjectId id, int which, double dist);
    // The polyline's points with each arc replaced by `samples` points along it, duplicates
    // removed, appended to pts; or added as straight vertices to `out`. 1 on success.
    int GetNearVertex(const AcDbPolyline& pl, AcGePoint2dArray& pts, int samples);
    int GetNearVertex(const AcDbObjectId& id, AcGePoint2dArray& pts, int samples);
    int GetNearPoly(const AcDbPolyline& pl, AcDbPolyline& out, int samples);
    // Replaces an ellipse by `count` arcs (at least 3) through its points, appended to the
    // drawing on the layer "tempLayerName"; their ids are added to `arcs`. 1 when made.
    int ExplodeEllipse(AcDbObjectId id, AcDbObjectIdArray& arcs, int count);
    // A two-vertex arch profile from p1 to p2 (x along the span, y the height) whose top lies
    // `rise` above p1. 1 when the arch exists.
    int GetGongPoly(AcGePoint3d p1, AcGePoint3d p2, double rise, AcDbPolyline& out);
    // The relation code of segment AB to segment CD; the points of an overlap are appended
    // in order along the common line.
    int GetPointsRelation(AcGePoint3d A, AcGePoint3d B, AcGePoint3d C, AcGePoint3d D,
                          AcGePoint3dArray& pts);
    // Joins two collinear overlapping or touching straight edges into one. 1 when joined.
    int CombineLine(CVqGeCurve c1, CVqGeCurve c2, CVqGeCurve& out);
    int CombineLine(AcDbObjectId id1, AcDbObjectId id2, CVqGeCurve& out);
    // Joins the edges of the entities until no two join any more; `out` gets the result.
    // Always 1.
    int CombineLine(const AcDbObjectIdArray& ids, CArray<CVqGeCurve>& out);

  protected:
    CVQGeoOpr();
    // One owned edge per line, arc or polyline segment of the entity (none for other kinds),
    // appended; 0 only when the entity cannot be opened.
    int SplitPolyToCurve(AcDbObjectId id, CArray<CVqGeCurve*>& curves);

    static CVQGeoOpr* m_pInstance;
};
