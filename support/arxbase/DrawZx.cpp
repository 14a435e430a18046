#include "support/arxbase/DrawZx.h"

#include "host/db/entities/AcDbLine.h"
#include "support/arxbase/GUtilDb.h"
#include "support/cadbase/VqCommonGeometry.h"

int CDrawZx::Draw(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, bool closed,
                  AcDbObjectIdArray& ids) {
    const int count = points.length();
    const int segments = closed && count >= 2 ? count : count - 1;
    int drawn = 0;
    for (int i = 0; i < segments; ++i) {
        const AcGePoint3d& start = points[i];
        const AcGePoint3d& end = points[(i + 1) % count];
        const double bulge = i < bulges.length() ? bulges[i] : 0.0;
        AcDbObjectId id;
        const VQE::EDrawRet_T result =
            IsStraight(bulge) ? DrawLineSeg(start, end, id) : DrawArcSeg(start, end, bulge, id);
        if (result == VQE::kDrawDone) {
            ids.append(id);
            ++drawn;
        }
    }
    return drawn;
}

bool CDrawZx::IsStraight(double bulge) { return vqcommon::CompareDbl(bulge, 0.0) == 0; }

VQE::EDrawRet_T CDrawZx::DrawArcSeg(const AcGePoint3d&, const AcGePoint3d&, double, AcDbObjectId&) {
    return VQE::kDrawNothing;
}

VQE::EDrawRet_T CDrawZx::DrawLineSeg(const AcGePoint3d& start, const AcGePoint3d& end,
                                     AcDbObjectId& id) {
    auto* line = new AcDbLine(start, end);
    if (CGUtilDb::append(line, id) == 0) {
        delete line;
        return VQE::kDrawNothing;
    }
    line->close();
    return VQE::kDrawDone;
}
