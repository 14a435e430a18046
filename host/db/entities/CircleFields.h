#pragma once
// What arcs and circles share: centre (world coordinates), radius, normal and thickness,
// their filing (DWG, and the DXF subclass AcDbCircle with the centre in the object
// coordinates of the normal) and their transformation.
//
// Angles run counter-clockwise about the normal from the normal's reference axis (the
// arbitrary-axis rule of drawing files, AcGeVector3d::perpVector): +X for (0,0,1), −X for
// (0,0,−1).

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/entities/CurveGeometry.h"

namespace vqdb {

struct CircleFields {
    AcGePoint3d centre;
    double radius = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double thickness = 0.0;

    AcGeVector3d referenceAxis() const { return normal.perpVector(); }
    AcGePoint3d pointAtAngle(double angle) const;
    // The angle of the direction from the centre to p, in [0, 2π).
    double angleOf(const AcGePoint3d& p) const;
    // The arc from `start` sweeping `sweep` (> 0) counter-clockwise.
    CurvePiece arcPiece(double start, double sweep) const;

    // False (fields unchanged) when the matrix does not map circles of this plane to
    // circles (it scales the plane unevenly or flattens it); `reversed` tells whether
    // curves of the plane now run the other way about the new normal (a mirror).
    bool transformBy(const AcGeMatrix3d& m, bool& reversed);

    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    // Reads into a copy and refuses non-finite values, a negative radius or a zero normal.
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    // The AcDbCircle subclass: marker, thickness (when set), centre, radius, normal (when
    // not +Z).
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer);
};

}  // namespace vqdb
