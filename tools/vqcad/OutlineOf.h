#pragma once
// The outlines the drawing jobs hand to the module. The module takes lightweight polylines;
// an old-style 2D polyline of the simple kind (straight and arc segments through its
// vertices, neither curve- nor spline-fit) is the same figure, and is handed over as the
// lightweight polyline made from it. Other polylines (fitted, 3D) are no outlines.

#include <memory>

#include "host/db/core/AcDbObjectId.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace vqcad {

// Whether the 2D polyline runs straight and in arcs through its vertices.
bool IsSimple(const AcDb2dPolyline& polyline);

// The lightweight polyline of a simple 2D polyline: its vertices in its own plane with
// their bulges and widths, closed flag, linetype generation, elevation, thickness and
// normal, layer and the other entity properties. Outside any database; null for a 2D
// polyline that is not simple.
std::unique_ptr<AcDbPolyline> OutlineOf(const AcDb2dPolyline& polyline);

// An entity opened as an outline: a lightweight polyline itself, or a simple 2D polyline
// with the outline made from it. Closed at the end of its scope.
class OpenOutline {
  public:
    // polyline() is null when the entity cannot be opened or is no outline.
    OpenOutline(AcDbObjectId id, AcDb::OpenMode mode);

    AcDbPolyline* polyline() const;
    // The lightweight polyline itself; null for a 2D polyline.
    AcDbPolyline* lightweight() const { return AcDbPolyline::cast(m_entity.object()); }
    // The 2D polyline the outline is made from; null for a lightweight polyline.
    AcDb2dPolyline* oldStyle() const { return AcDb2dPolyline::cast(m_entity.object()); }
    // The opened entity; null when none could be opened.
    AcDbEntity* entity() const { return m_entity.object(); }

  private:
    CVqAcDbOpenAction<AcDbEntity> m_entity;
    std::unique_ptr<AcDbPolyline> m_made;
};

}  // namespace vqcad
