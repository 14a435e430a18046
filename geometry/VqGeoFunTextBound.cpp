// An outline around the lines of a text block, from an estimate of the characters' width.

#include "geometry/GeoAngles.h"
#include "geometry/VqGeoFun.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/baseclass/TextSplit.h"

namespace VqFun {
namespace geo {

namespace {

// The width the outline allows per character of a text of the given height: a wide estimate
// that also covers full-width characters at the small heights of drawing annotations.
double CharacterWidth(double height) { return (height + 50.0) / 2.0; }

// A later line whose right end lies within this distance of the previous line's lower right
// corner continues that corner's edge instead of adding a step. Drawing units (millimetres).
constexpr double kStepGap = 10.0;

void AddVertex(AcDbPolyline& out, const AcGePoint3d& point) {
    out.addVertexAt(out.numVerts(), point.convert2d());
}

}  // namespace

int GetTextBound(CString text, AcGePoint3d base, AcGeVector3d dir, double height, double gap,
                 AcDbPolyline& out) {
    CStringArray lines;
    vqcommon::Split(text, L"\n", lines);
    if (lines.GetSize() == 0) return 0;

    dir.normalize();
    AcGeVector3d up = dir;
    up.rotateBy(kHalfPi, AcGeVector3d::kZAxis);
    const AcGePoint3d topLeft = base + up * height;
    out.reset(false, 0);
    AddVertex(out, topLeft);

    const double pitch = height + gap;
    AcGePoint3d previousLowerEnd;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const int characters = lines[i].GetLength() + 1;
        const AcGePoint3d lineStart = topLeft - up * (pitch * i);
        const AcGePoint3d upperEnd = lineStart + dir * (CharacterWidth(height) * characters);
        const AcGePoint3d lowerEnd = upperEnd - up * pitch;
        if (i == 0 || upperEnd.distanceTo(previousLowerEnd) > kStepGap) AddVertex(out, upperEnd);
        AddVertex(out, lowerEnd);
        previousLowerEnd = lowerEnd;
    }
    AddVertex(out, AcGeLine3d(previousLowerEnd, dir).closestPointTo(base));
    out.setClosed(true);
    return 1;
}

}  // namespace geo
}  // namespace VqFun
