#pragma once
// Entities for the world-draw tests that draw through primitives the drawing's own entity
// classes do not use: text with a style, the lightweight-polyline primitive, traits.

#include <string>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbPolyline.h"

namespace vqgitest {

// A label: its text at a position along a direction, in colour 1 on a given fill and
// marker, drawn through the world geometry.
class Label : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(Label);
    Label() = default;
    Label(const AcGePoint3d& position, const AcGeVector3d& direction, const std::wstring& text)
        : m_position(position), m_direction(direction), m_text(text) {}

    bool subWorldDraw(AcGiWorldDraw* draw) override;

  private:
    AcGePoint3d m_position;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    std::wstring m_text;
};

// Draws part of a polyline through the pline primitive, and asks for the viewport draw.
class PlineRun : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(PlineRun);
    PlineRun() = default;
    PlineRun(unsigned from, unsigned count) : m_from(from), m_count(count) {}

    AcDbPolyline& polyline() { return m_polyline; }
    bool subWorldDraw(AcGiWorldDraw* draw) override;
    void viewportDraw(AcGiViewportDraw* draw) override;
    int viewportDraws = 0;

  private:
    AcDbPolyline m_polyline;
    unsigned m_from = 0;
    unsigned m_count = 0;
};

}  // namespace vqgitest
