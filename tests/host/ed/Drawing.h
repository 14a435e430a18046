#pragma once
// Building drawings for the editor tests: layers and entities appended to model space.

#include <vector>

#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"

class AcDbDatabase;
class AcDbEntity;

namespace vqedtest {

AcDbObjectId AddLayer(AcDbDatabase* database, const wchar_t* name);
// Appends the entity to model space and closes it; null when the append fails (the entity
// is then deleted).
AcDbObjectId Append(AcDbDatabase* database, AcDbEntity* entity);
AcDbObjectId AddLine(AcDbDatabase* database, const AcGePoint3d& from, const AcGePoint3d& to,
                     const wchar_t* layer = nullptr);
// A closed lightweight polyline through the points, with the bulges (straight without).
AcDbObjectId AddPolyline(AcDbDatabase* database, const std::vector<AcGePoint2d>& points,
                         const std::vector<double>& bulges = {});
// Four lines round the box.
std::vector<AcDbObjectId> AddRectangleOfLines(AcDbDatabase* database, double x0, double y0,
                                              double x1, double y1);

}  // namespace vqedtest
