#include "display/CreateVqDbVertex.h"

#include "display/CVqDbVertex.h"
#include "support/arxbase/GUtilDb.h"

namespace VqFun {
namespace ent {

namespace {
constexpr double kPlacedMarkerRadius = 400.0;
}

int CreateVqDbVertex(const AcGePoint3d& point, AcDbObjectId& id) {
    auto* marker = new CVqDbVertex(point, kPlacedMarkerRadius);
    const int appended = CGUtilDb::append(marker, id);
    if (appended)
        marker->close();
    else
        delete marker;
    return appended;
}

}  // namespace ent
}  // namespace VqFun
