#include "host/db/entities/ObjectFrame.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"

namespace vqdb {

bool changeFrame(const AcGeMatrix3d& m, const AcGeVector3d& normal, FrameChange& change) {
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal);
    const AcGeVector3d x = m * (toWorld * AcGeVector3d::kXAxis);
    const AcGeVector3d y = m * (toWorld * AcGeVector3d::kYAxis);
    const AcGeVector3d image = x.crossProduct(y);
    if (!isUsableDirection(image)) return false;
    change.normal = unitOf(image);
    change.map = AcGeMatrix3d::worldToPlane(change.normal) * m * toWorld;
    return true;
}

double angleInFrame(const AcGeVector3d& normal, const AcGeVector3d& direction) {
    const AcGeVector3d local = AcGeMatrix3d::worldToPlane(normal) * direction;
    return std::atan2(local.y, local.x);
}

}  // namespace vqdb
