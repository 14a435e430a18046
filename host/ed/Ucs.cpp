/*
 * Converts points and vectors between the working database's UCS and the world, and measures
 * directions in the XY plane. Both conversions use a matrix that UcsToWorld builds afresh for each
 * call, so a change of UCS takes effect at the next conversion; the way back uses the inverse.
 */
#include "host/ed/Ucs.h"

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/rx/adscodes.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

int Convert(const AcGeMatrix3d& matrix, const ads_point from, ads_point to, int isVector) {
    if (from == nullptr || to == nullptr) return RTERROR;
    // All three coordinates are read before the first is written, so `from` and `to` may be the
    // same array.
    double x = from[0];
    double y = from[1];
    double z = from[2];
    if (isVector != 0) {
        // A vector is turned by the axes only, while a point is also shifted by the UCS origin.
        AcGeVector3d v = matrix * AcGeVector3d(x, y, z);
        to[0] = v.x;
        to[1] = v.y;
        to[2] = v.z;
    } else {
        AcGePoint3d p = matrix * AcGePoint3d(x, y, z);
        to[0] = p.x;
        to[1] = p.y;
        to[2] = p.z;
    }
    return RTNORM;
}

}  // namespace

namespace vqed {

AcGeMatrix3d UcsToWorld() {
    AcGeMatrix3d matrix;
    const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return matrix;
    AcGeVector3d xAxis = database->ucsxdir();
    AcGeVector3d yAxis = database->ucsydir();
    matrix.setCoordSystem(database->ucsorg(), xAxis, yAxis, xAxis.crossProduct(yAxis));
    return matrix;
}

AcGePoint3d UcsPointToWorld(const AcGePoint3d& point) { return UcsToWorld() * point; }

}  // namespace vqed

int acdbUcs2Wcs(const ads_point from, ads_point to, int isVector) {
    return Convert(vqed::UcsToWorld(), from, to, isVector);
}

int acdbWcs2Ucs(const ads_point from, ads_point to, int isVector) {
    return Convert(vqed::UcsToWorld().inverse(), from, to, isVector);
}

double acutAngle(const ads_point p1, const ads_point p2) {
    double angle = std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
    // atan2 gives a negative angle below the x axis: straight down is -π/2 and becomes 3π/2.
    return angle < 0.0 ? angle + kTwoPi : angle;
}
