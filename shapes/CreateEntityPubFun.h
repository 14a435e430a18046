#pragma once
// CreateEntityPubFun: section outlines from the product's parametric shape descriptions.
//
// A component's description (CSLComponentManager) lists shape entries; outline entries are
// made of edges whose point coordinates are expression texts, evaluated with
// vqcommon::Calc (a text that does not evaluate counts as 0). Points of repeated edges may
// use the variables "N" (the repeat count), ">N" (the copy, from 1) and "<N" (the copy
// counted from the other end). Functions give 1 on success and 0 on failure; outputs
// filled before a failure are not rolled back unless said otherwise.

#include "frame/VqExport.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/mfc/CArray.h"
#include "host/mfc/CString.h"
#include "host/rx/AcArray.h"
#include "shapes/CEntityinfo.h"
#include "shapes/CSectioninfo.h"

class AcDbPolyline;
class CParms;
class CVQVectorEntityInfo_Bian;
class CVQVectorEntityInfo_Pt;

namespace CreateEntityPubFun {

// The point of the three coordinate texts; 0 for a null point.
VQ_EXPORT int GetPoint3d_PtInfo(const CVQVectorEntityInfo_Pt* pt, AcGePoint3d& out);
// The same after every "<N" is replaced by j, then every ">N" by i, then every "N" by n.
VQ_EXPORT int GetPoint3d_XHBPtInfo(const CVQVectorEntityInfo_Pt* pt, const CString& n,
                                   const CString& i, const CString& j, AcGePoint3d& out);

// Appends one outline loop of the edges to `pts` and `bulges`: a line edge gives its start
// (bulge 0); a circle two opposite points (bulge 1 each) and sets `normal` to its normal;
// an arc through three points its start with its bulge in XY and sets `normal` to the
// normal of its plane; a repeated edge its points for every copy r = 0 … count − 1 (n =
// count, i = r + 1, j = count − r), without a point equal to the one after it. A `normal`
// still zero then becomes the normal of the plane through the first three points. 0 for
// a null list, a null edge or a missing point, a repeated edge without a bulge per point
// or of more than kMaxRepeatedPoints points, and (after a message box) an edge of an
// unknown kind.
VQ_EXPORT int GetSectionInfo(const CArray<CVQVectorEntityInfo_Bian*>* edges, int count,
                             AcArray<AcGePoint3d>& pts, AcArray<double>& bulges,
                             AcGeVector3d& normal);

// The closed 2D outline (x, y and bulges of the loop) of the component's first section
// entry, repeated by its DTBL count. `pl` is changed only on success.
VQ_EXPORT int GetSectionPolyLine(int comId, AcDbPolyline& pl);

// Places the polyline in the frame at `origin` whose Z axis is `z` and whose X axis is
// ref × z. 0 when the host cannot transform the polyline (no such frame).
VQ_EXPORT int Get3DPolyline(AcDbPolyline& pl, AcGePoint3d origin, AcGeVector3d z, AcGeVector3d ref);
// Turns the polyline so that its Z axis becomes `z` (the X axis z × (0,0,−1)), about the
// world origin; `pt` is not used. 0 when the host cannot transform the polyline.
VQ_EXPORT int TransformPolyLine(AcDbPolyline& pl, AcGePoint3d pt, AcGeVector3d z);
// GetSectionPolyLine, then Get3DPolyline.
VQ_EXPORT int GetJM(int comId, AcGePoint3d origin, AcGeVector3d z, AcGeVector3d ref,
                    AcDbPolyline& pl);

// Every outline loop of the component's entries (outlines, round columns, balls and box
// faces), placed at `at` along the direction `dir`; `out` is emptied first. Components of
// the mirrored types run the other way with their bulges negated, and so do sections
// looked at along (0,0,−1). The form with `up` repeats outlines by their GD count and
// places them with `up` as their Y axis; the other by their DTBL count.
VQ_EXPORT int GetSectionPolyLine(int comId, AcGePoint3d at, AcGeVector3d dir,
                                 AcArray<CSectioninfo>& out);
VQ_EXPORT int GetSectionPolyLine(int comId, AcGePoint3d at, AcGeVector3d dir, AcGeVector3d up,
                                 AcArray<CSectioninfo>& out);

// Points from "x,y,z;x,y,z;…" (each part evaluated with vqcommon::Calc), appended to `pts`;
// 0 for a text that is no such list or a part of other than 3 pieces.
VQ_EXPORT int GetPoint3dArray(CString text, AcArray<AcGePoint3d>& pts);
// The same with a fourth piece per part, the bulge, appended to `bulges`.
VQ_EXPORT int GetPoint3d_BulgeArray(CString text, AcArray<AcGePoint3d>& pts,
                                    AcArray<double>& bulges);

// Appends the component's named parameters (type 1) to `parms`; 0 when the project has no
// parameter table of the component.
VQ_EXPORT int GetGraphInfo(int comId, CParms& parms);

}  // namespace CreateEntityPubFun
