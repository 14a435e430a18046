/*
 * Turns a direction into a clean axis, that axis into X and Y axes and those into a placing
 * matrix, cuts count expressions to ints and writes circles as bulge pairs. No function here keeps
 * state. To build a frame from a direction alone, the order is CleanDirection, AxesAlong, FrameAt,
 * since AxesAlong expects a unit Z and FrameAt passes z on as it is.
 */
#include "shapes/SectionGeometry.h"

#include <climits>
#include <cmath>

#include "host/db/entities/AcDbCircle.h"
#include "support/baseclass/Calc.h"
#include "support/logicdata/VQVectorEntityInfo.h"
#include "support/projectdb/SLComponentManager.h"

namespace vqshapes {

AcGeVector3d CleanDirection(const AcGeVector3d& v) {
    AcGeVector3d unit = v.normal();
    for (double* c : {&unit.x, &unit.y, &unit.z}) {
        // For example (1e-11, 0, −1) becomes exactly (0, 0, −1).
        if (std::fabs(*c) < kNegligibleComponent) *c = 0.0;
    }
    return unit.normal();
}

void AxesAlong(const AcGeVector3d& z, AcGeVector3d& x, AcGeVector3d& y) {
    const AcGeVector3d down(0, 0, -1);
    // Along the vertical the cross product below would be zero, so both senses get fixed axes.
    // Otherwise z = (1,0,0) gives x = (0,1,0) and y = (0,0,1).
    if (z.isEqualTo(down)) {
        x.set(-1, 0, 0);
        y.set(0, -1, 0);
    } else if (z.isEqualTo(AcGeVector3d::kZAxis)) {
        x = AcGeVector3d::kXAxis;
        y = AcGeVector3d::kYAxis;
    } else {
        x = z.crossProduct(down);
        y = z.crossProduct(x);
    }
}

AcGeMatrix3d FrameAt(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y,
                     const AcGeVector3d& z) {
    AcGeMatrix3d frame;
    frame.setCoordSystem(origin, x.normal(), y.normal(), z);
    return frame;
}

int CountOf(const CString& text) {
    const double value = std::trunc(vqcommon::Calc(text));
    // A cast of NaN or of a value beyond the int range is undefined, so these cases return before
    // it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

CString DecimalText(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

void AppendCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                  AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
    AcGePoint3d start;
    AcDbCircle(centre, normal, radius).getStartPoint(start);
    points.append(start);
    // Mirrors the start through the centre; a bulge of 1 is tan(180°/4), a half circle.
    points.append(centre + (centre - start));
    bulges.append(1.0);
    bulges.append(1.0);
}

const CArray<CVQVectorEntityInfo_SimEnt*>* EntriesOf(int comId) {
    const CVQVectorEntityInfo* info = CSLComponentManager::Instance()->GetVectorEntityInfo(comId);
    return info != nullptr ? info->GetVectorDrawInfo() : nullptr;
}

}  // namespace vqshapes
