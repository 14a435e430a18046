#include "editing/CDrawLXLine.h"

#include <cmath>

#include "host/db/entities/AcDbArc.h"
#include "host/ge/AcGeCircArc2d.h"
#include "support/arxbase/GUtilDb.h"

VQE::EDrawRet_T CDrawLXLine::DrawArcSeg(const AcGePoint3d& start, const AcGePoint3d& end,
                                        double bulge, AcDbObjectId& id) {
    if (IsStraight(bulge)) return VQE::kDrawNothing;
    const bool counterClockwise = bulge > 0.0;
    if (!counterClockwise && !(bulge < 0.0)) return VQE::kDrawNothing;  // not a number

    const AcGeCircArc2d curve(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y), bulge);
    const double radius = curve.radius();
    if (!(radius > 0.0) || !std::isfinite(radius)) return VQE::kDrawNothing;
    const AcGePoint3d centre(curve.center().x, curve.center().y, 0.0);
    const AcGeVector3d toStart(start.x - centre.x, start.y - centre.y, 0.0);
    const AcGeVector3d toEnd(end.x - centre.x, end.y - centre.y, 0.0);

    // The arc's angles run counter-clockwise about its normal from its reference axis:
    // +x for the normal +z, -x for the normal -z.
    const AcGeVector3d normal = counterClockwise ? AcGeVector3d::kZAxis : -AcGeVector3d::kZAxis;
    const AcGeVector3d reference = counterClockwise ? AcGeVector3d::kXAxis : -AcGeVector3d::kXAxis;
    auto* arc = new AcDbArc(centre, normal, radius, reference.angleTo(toStart, normal),
                            reference.angleTo(toEnd, normal));
    if (CGUtilDb::append(arc, id) == 0) {
        delete arc;
        return VQE::kDrawNothing;
    }
    arc->close();
    return VQE::kDrawDone;
}
