/*
 * Builds a lightweight polyline from a simple 2D one, vertex by vertex, then copies what belongs
 * to the whole figure. OpenOutline does this once on opening; its polyline() then gives the made
 * outline or the opened lightweight polyline.
 */
#include "tools/vqcad/OutlineOf.h"

namespace vqcad {

bool IsSimple(const AcDb2dPolyline& polyline) {
    return polyline.polyType() == AcDb2dPolyline::k2dSimplePoly;
}

std::unique_ptr<AcDbPolyline> OutlineOf(const AcDb2dPolyline& polyline) {
    if (!IsSimple(polyline)) return nullptr;
    auto outline = std::make_unique<AcDbPolyline>();
    for (std::size_t i = 0; i < polyline.numVerts(); ++i) {
        const AcDb2dVertex& vertex = *polyline.vertexAt(i);
        // Frame control points steer fitted curves only; they are not on the polyline.
        if (vertex.isControlPoint()) continue;
        const AcGePoint3d p = vertex.position();
        // Appends at the outline's own count, not at i, which runs ahead once a control point is
        // skipped.
        outline->addVertexAt(outline->numVerts(), AcGePoint2d(p.x, p.y), vertex.bulge(),
                             vertex.startWidth(), vertex.endWidth());
    }
    outline->setClosed(polyline.isClosed());
    outline->setPlinegen(polyline.isLinetypeGenerationOn());
    outline->setElevation(polyline.elevation());
    outline->setNormal(polyline.normal());
    outline->setThickness(polyline.thickness());
    outline->setPropertiesFrom(&polyline);
    return outline;
}

OpenOutline::OpenOutline(AcDbObjectId id, AcDb::OpenMode mode) {
    if (m_entity.OpenObject(id, mode) != Acad::eOk) return;
    if (const AcDb2dPolyline* oldStyle = AcDb2dPolyline::cast(m_entity.object())) {
        m_made = OutlineOf(*oldStyle);
    }
}

// A made outline is separate from the opened entity: changes to it do not reach the 2D polyline.
AcDbPolyline* OpenOutline::polyline() const { return m_made ? m_made.get() : lightweight(); }

}  // namespace vqcad
