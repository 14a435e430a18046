#include "support/arxbase/ArxDbgSelSet.h"

#include <algorithm>

#include "host/db/entities/AcDbCurve.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/SelectionFilter.h"
#include "host/ed/SelectionSets.h"
#include "host/gi/ShownEntities.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/CadSelection.h"

namespace VqFun {
namespace cad {
namespace {

// Even-odd test in the XY plane; points on an edge count as inside.
bool InsidePolygon(const AcGePoint3dArray& polygon, const AcGePoint3d& point) {
    bool inside = false;
    const int count = polygon.length();
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const AcGePoint3d& a = polygon[i];
        const AcGePoint3d& b = polygon[j];
        const double cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        const bool between = (a.y <= point.y) != (b.y <= point.y);
        const bool onEdge = cross == 0.0 && std::min(a.x, b.x) <= point.x &&
                            point.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= point.y &&
                            point.y <= std::max(a.y, b.y);
        if (onEdge) return true;
        if (between && (cross > 0.0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

bool CrossesPolygon(const AcDbEntity& entity, const AcGePoint3dArray& polygon) {
    const int count = polygon.length();
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& a = polygon[i];
        const AcGePoint3d& b = polygon[(i + 1) % count];
        const AcDbLine edge(AcGePoint3d(a.x, a.y, 0.0), AcGePoint3d(b.x, b.y, 0.0));
        AcGePoint3dArray points;
        if (entity.intersectWith(&edge, AcDb::kOnBothOperands, points) == Acad::eOk &&
            points.length() > 0)
            return true;
    }
    return false;
}

bool InsideOrCrossing(const AcDbEntity& entity, const AcGePoint3dArray& polygon) {
    if (CrossesPolygon(entity, polygon)) return true;
    AcGePoint3d probe;
    const AcDbCurve* curve = AcDbCurve::cast(&entity);
    if (curve != nullptr && curve->getStartPoint(probe) == Acad::eOk)
        return InsidePolygon(polygon, probe);
    AcDbExtents extents;
    if (entity.getGeomExtents(extents) != Acad::eOk) return false;
    return InsidePolygon(polygon,
                         extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5);
}

}  // namespace

ArxDbgSelSet::~ArxDbgSelSet() { release(); }

void ArxDbgSelSet::release() {
    if (m_hasSet) acedSSFree(m_set);
    m_hasSet = false;
    m_set[0] = m_set[1] = 0;
}

void ArxDbgSelSet::setAllowSingleOnly(bool singleOnly, bool allowWindow) {
    m_singleOnly = singleOnly;
    m_allowWindow = allowWindow;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::finish(int result) {
    switch (result) {
        case RTNORM:
            m_status = kSelected;
            break;
        case RTCAN:
            m_status = kCanceled;
            break;
        case RTREJ:
            m_status = kRejected;
            break;
        default:
            m_status = kNone;
            break;
    }
    if (m_status != kSelected) release();
    return m_status;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const wchar_t* prompt,
                                                    const wchar_t* removePrompt,
                                                    const resbuf* filter) {
    release();
    vqed::SelectionFilter readable;
    if (!readable.read(filter)) return finish(RTREJ);
    const wchar_t* prompts[2] = {prompt, removePrompt};
    const wchar_t* mode = m_singleOnly ? L":$:S" : L":$";
    int result = acedSSGet(mode, prompts, nullptr, filter, m_set);
    m_hasSet = result == RTNORM;
    std::int32_t length = 0;
    if (result == RTNORM && m_singleOnly && !m_allowWindow &&
        acedSSLength(m_set, &length) == RTNORM && length > 1)
        result = RTREJ;
    return finish(result);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingPolygonSelect(const AcGePoint3dArray& polygon,
                                                               const resbuf* filter) {
    release();
    vqed::SelectionFilter test;
    if (polygon.length() < 3 || !test.read(filter)) return finish(RTREJ);
    AcDbObjectIdArray found;
    const AcDbObjectIdArray shown =
        vqgi::ShownModelSpaceEntities(acdbHostApplicationServices()->workingDatabase());
    for (int i = 0; i < shown.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, shown[i], AcDb::kForRead) != Acad::eOk) continue;
        if (test.accepts(*entity) && InsideOrCrossing(*entity, polygon)) found.append(shown[i]);
        entity->close();
    }
    if (found.isEmpty()) return finish(RTERROR);
    m_hasSet = ChangeID2SS(found, m_set) != 0;
    return finish(m_hasSet ? RTNORM : RTERROR);
}

void ArxDbgSelSet::asArray(AcDbObjectIdArray& ids) const {
    ids.removeAll();
    if (m_hasSet) ChangeSS2ID(m_set, ids);
}

}  // namespace cad
}  // namespace VqFun
