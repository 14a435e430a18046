#pragma once
// VqPoly: functions over lightweight polylines.
//
// Geometry is read in the polyline's own plane, where its bulges hold; points and directions
// given in the drawing are brought into that plane (their height above it dropped) and
// results are given back in the drawing. Tolerances are the library tolerance unless stated.
// Int results are 1 for success or yes, 0 for failure or no, unless stated. Functions that
// write given vertices fail, changing nothing, when a coordinate or bulge is not a finite
// number, which a polyline cannot hold.

#include "host/db/core/AcDbObjectId.h"
#include "host/db/entities/AcDbPolyline.h"

namespace VqPoly {

// Copies the vertices with their bulges and widths, the closed flag, normal, elevation,
// thickness and linetype generation. The target's other properties stay.
int AssignPoly(const AcDbPolyline& source, AcDbPolyline& target);
// Replaces the target's vertices with the points, vertex i taking bulge i. As many bulges as
// points make a closed polyline, one bulge fewer an open one (its last vertex gets bulge 0);
// other counts fail and change nothing.
int AssignPoly(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, AcDbPolyline& target);
// Replaces the target's vertices with the x and y of the points and the bulges (one per point,
// else it fails); the closed flag, normal and elevation stay.
int ResetPlPtAndBugle(AcDbPolyline& target, const AcGePoint3dArray& points,
                      const AcGeDoubleArray& bulges);
// The vertices in the polyline's plane, one bulge per vertex, and the closed flag; the arrays
// are replaced.
int GetPlPtAndBugle(const AcDbPolyline& polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges,
                    bool& closed);
// Replaces the polyline's vertices with the x and y of the points, one bulge per point (else
// it fails), sets the closed flag and takes the elevation from the first point's z.
int CreatePoly(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, bool closed,
               AcDbPolyline& polyline);

// Removes needless vertices in place; every vertex that remains is one of the input's,
// unmoved, with its widths. Mode bits (see NeedlessVertices.h): 1 merges collinear straight
// runs and arcs that go on along one circle, 2 drops edges shorter than a micrometre; edges
// whose ends meet always go. Returns 1.
int RemoveVertexNotNeed(AcDbPolyline& polyline, int mode);
// The same in mode 1, removing the distances of the edges that go: one distance per edge
// (as many as vertices for a closed polyline, one fewer for an open one), else 0 and nothing
// changes. A merged run keeps the distance of its first edge.
int RemoveVertexNotNeedWithWidth(AcDbPolyline& polyline, AcGeDoubleArray& distances);

// The normal of a closed ring by the right-hand rule about the polyline's own normal:
// (0,0,1) for a ring that runs counter-clockwise seen from above, (0,0,-1) clockwise. Fails,
// leaving `normal` as it was, for an open polyline and a ring that encloses no area.
int GetPolyDirc(const AcDbPolyline& polyline, AcGeVector3d& normal);

// 1 when the polyline meets itself anywhere but where consecutive edges join (crossings,
// touches and overlaps count; see ChainCrossing.h). An open polyline that ends on its start
// is taken as a ring.
int IsSelfIntersect(const AcDbPolyline& polyline);

// Where a point lies: 3 on a vertex, 1 on an edge elsewhere, 0 off the polyline. `found`
// becomes that vertex or the polyline's nearest point (unchanged without vertices).
int GetPtIndex(const AcDbPolyline& polyline, const AcGePoint3d& point, AcGePoint3d& found);

// Lengthens an open polyline by `dist` at its start (which = 1) or its end (which = 0): the
// end vertex moves on along its line, or along its circle for an arc. Fails for other values
// of `which`, a closed polyline, a null end edge, dist <= 0 and an arc that would close.
int ExtendPoly(AcDbPolyline& polyline, int which, double dist);

// The polyline's farthest point in `direction`: a vertex or the outermost point of an arc; of
// points equally far, the first one along the polyline. The first vertex when the direction
// has no part in the polyline's plane; the origin for a polyline without vertices.
AcGePoint3d GetFarPoint(const AcDbPolyline& polyline, const AcGeVector3d& direction);

// Adds a line or arc entity for every segment of the polyline `polyId` (segments whose ends
// meet give none) to the block that holds it, with the polyline's layer, colour and linetype,
// and appends their ids to `ids`. With `eraseSource` the polyline is erased afterwards. 0 when
// the id is no polyline that can be opened.
int BreakPlToLineAndArc(AcDbObjectId polyId, AcDbObjectIdArray& ids, bool eraseSource);
// The same without erasing, one entity for every segment in segment order (a zero-length line
// for a segment whose ends meet), so that edge i is segment i; `edges` is replaced.
int ExplorePoly(AcDbObjectId polyId, AcDbObjectIdArray& edges);
// The index of the segment nearest the point (the first of two at a vertex) when the point
// lies within the host's pick aperture of the polyline (the pick box at the current view's
// scale, at least the library tolerance), as a pick does; -1 when it lies farther off or
// `polyId` is no polyline. `closest` becomes the nearest point of the polyline.
int GetPtIndex(AcDbObjectId polyId, const AcGePoint3d& point, AcGePoint3d& closest);

}  // namespace VqPoly
