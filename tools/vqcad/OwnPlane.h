#pragma once
// A polyline as the jobs hand it to the module: in its own plane. The module works on the
// vertices of a polyline in its object coordinates but on its points in world coordinates
// too, which only agree for a polyline whose normal is +Z; one with another normal (the
// mirrored extrusion 0,0,-1 that other programs write for mirrored outlines) is handed
// over as a copy turned so that its plane is the XY plane, and what the module makes from
// it is turned back into the polyline's plane.

#include <memory>

#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeMatrix3d.h"

namespace vqcad {

class OwnPlane {
  public:
    explicit OwnPlane(const AcDbPolyline& polyline);

    // The polyline itself (normal +Z), or its turned copy.
    const AcDbPolyline& polyline() const { return m_turned ? *m_turned : m_polyline; }
    // Turns an entity made in the frame of polyline() back into the polyline's plane.
    Acad::ErrorStatus toWorld(AcDbEntity& made) const;

  private:
    const AcDbPolyline& m_polyline;
    std::unique_ptr<AcDbPolyline> m_turned;
    AcGeMatrix3d m_toPlane;
};

}  // namespace vqcad
