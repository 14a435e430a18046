/*
 * Answers point and box picks by scanning the shown model space entities, opening each for reading
 * and closing it before going on. A point pick turns the pick box into a distance in drawing units
 * and searches from the end of the list, stopping at the first hit. A box pick sorts its corners,
 * compares extents first, and intersects an entity with the box edges only when a crossing pick
 * needs it. Entities that cannot be opened are skipped, and nothing is cached between calls.
 */
#include "host/ed/ScreenSelection.h"

#include <algorithm>
#include <cmath>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/SystemVariables.h"
#include "host/gi/ShownEntities.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

// An upright rectangle in XY; z is ignored. The minimums must not exceed the maximums. Limits are
// inclusive: with x from 0 to 10, extents from 10 to 12 overlap the box but are not held by it.
struct Box {
    double minX, minY, maxX, maxY;

    bool holds(const AcDbExtents& extents) const {
        return extents.minPoint().x >= minX && extents.maxPoint().x <= maxX &&
               extents.minPoint().y >= minY && extents.maxPoint().y <= maxY;
    }
    bool overlaps(const AcDbExtents& extents) const {
        return extents.minPoint().x <= maxX && extents.maxPoint().x >= minX &&
               extents.minPoint().y <= maxY && extents.maxPoint().y >= minY;
    }
};

// The window's edges lie at z = 0, where the drawings' plane geometry lies.
bool CrossesEdges(const AcDbEntity& entity, const Box& box) {
    const AcGePoint3d corners[4] = {{box.minX, box.minY, 0.0},
                                    {box.maxX, box.minY, 0.0},
                                    {box.maxX, box.maxY, 0.0},
                                    {box.minX, box.maxY, 0.0}};
    for (int i = 0; i < 4; ++i) {
        // The line is a temporary that belongs to no database. The modulo closes the rectangle:
        // edge 3 runs from corner 3 back to corner 0. With kOnBothOperands neither curve is
        // extended, so meetings beyond an edge's ends do not count.
        const AcDbLine edge(corners[i], corners[(i + 1) % 4]);
        AcGePoint3dArray points;
        if (entity.intersectWith(&edge, AcDb::kOnBothOperands, points) == Acad::eOk &&
            points.length() > 0) {
            return true;
        }
    }
    // Overlapping extents alone are not enough: a large circle drawn around the whole box ends
    // here, as it meets no edge.
    return false;
}

// Whether the entity passes within `reach` of the point: curves by their closest point,
// other entities by their extents.
bool IsNear(const AcDbEntity& entity, const AcGePoint3d& point, double reach) {
    AcGePoint3d closest;
    const AcGePoint3d flat(point.x, point.y, 0.0);
    // Distance is measured in XY only, to the curve itself, so a point well inside a circle is not
    // near it. The extents below serve only entities that give no closest point; those are hit
    // anywhere within their extents widened by the reach.
    if (entity.getClosestPointTo(flat, closest) == Acad::eOk) {
        return std::hypot(closest.x - point.x, closest.y - point.y) <= reach;
    }
    AcDbExtents extents;
    if (entity.getGeomExtents(extents) != Acad::eOk) return false;
    const Box around{point.x - reach, point.y - reach, point.x + reach, point.y + reach};
    return around.overlaps(extents);
}

}  // namespace

double PickAperture() {
    resbuf pickBox{};
    resbuf viewSize{};
    resbuf screenSize{};
    if (acedGetVar(L"PICKBOX", &pickBox) != RTNORM ||
        acedGetVar(L"VIEWSIZE", &viewSize) != RTNORM ||
        acedGetVar(L"SCREENSIZE", &screenSize) != RTNORM || !(screenSize.resval.rpoint[1] > 0.0)) {
        return 0.0;
    }
    // With PICKBOX 3, VIEWSIZE 100 and a height of 600 pixels this gives 3 * 100 / 600 = 0.5
    // drawing units. A negative pick box counts as 0.
    return std::max<short>(pickBox.resval.rint, 0) * viewSize.resval.rreal /
           screenSize.resval.rpoint[1];
}

AcDbObjectId EntityAt(const AcGePoint3d& point) {
    const double reach = PickAperture();
    const AcDbObjectIdArray shown =
        vqgi::ShownModelSpaceEntities(acdbHostApplicationServices()->workingDatabase());
    for (int i = shown.length() - 1; i >= 0; --i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, shown[i], AcDb::kForRead) != Acad::eOk) continue;
        const bool hit = IsNear(*entity, point, reach);
        // Closed before the hit is acted on, so that the early return does not leave the entity
        // open.
        entity->close();
        if (hit) return shown[i];
    }
    return AcDbObjectId::kNull;
}

AcDbObjectIdArray EntitiesInBox(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                bool crossing) {
    const Box box{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y),
                  std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)};
    const AcDbObjectIdArray shown =
        vqgi::ShownModelSpaceEntities(acdbHostApplicationServices()->workingDatabase());
    AcDbObjectIdArray found;
    for (int i = 0; i < shown.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, shown[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents extents;
        if (entity->getGeomExtents(extents) == Acad::eOk) {
            const bool inside = box.holds(extents);
            // The tests run from cheap to costly: the edge intersections are computed only for a
            // crossing pick whose extents overlap without being inside.
            if (inside || (crossing && box.overlaps(extents) && CrossesEdges(*entity, box))) {
                found.append(shown[i]);
            }
        }
        entity->close();
    }
    return found;
}

}  // namespace vqed
