#pragma once
// A recording draw context: it lists every primitive drawn into it, in order, with the
// traits in force at the moment of the call. One recorder gives a world draw and a viewport
// draw that share the list and the traits. Tests assert on the list; the SVG writer
// renders it.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/db/core/AcCmColor.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/gi/AcGiCommonDraw.h"
#include "host/gi/AcGiDrawable.h"
#include "host/gi/AcGiGeometry.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiTextStyle.h"

class AcDbEntity;

namespace vqgi {

enum class PrimitiveKind { kPolyline, kCircle, kCircularArc, kText, kPline };

// The traits before anything sets them: colour by layer, no fill, no marker.
struct RecordedTraits {
    std::uint16_t color = 256;
    AcCmEntityColor trueColor;
    AcDbObjectId layer;
    AcDbObjectId linetype;
    double linetypeScale = 1.0;
    AcGiFillType fill = kAcGiFillNever;
    std::intptr_t marker = 0;
    AcDbObjectId material;
};

struct RecordedTextStyle {
    double size = 1.0;
    double xScale = 1.0;
    double obliquingAngle = 0.0;
    std::wstring fileName;
    std::wstring bigFontFileName;
    std::wstring styleName;
};

struct Primitive {
    PrimitiveKind kind = PrimitiveKind::kPolyline;
    bool viewportDraw = false;  // drawn through the viewport draw
    // Polyline points; pline vertices (with the polyline's elevation as z).
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;  // pline: one per vertex
    bool closed = false;         // pline
    double width = 0.0;          // pline: the widest segment width, 0 for none
    std::optional<AcGeVector3d> normal;
    std::intptr_t baseMarker = -1;  // polyline
    AcGePoint3d centre;             // circle, arc
    double radius = 0.0;
    AcGeVector3d startVector;  // arc
    double sweep = 0.0;        // arc, as given
    AcGiArcType arcType = kAcGiArcSimple;
    std::wstring text;
    AcGePoint3d position;
    AcGeVector3d direction;
    bool raw = false;
    RecordedTextStyle style;
    RecordedTraits traits;
};

// Thrown by a primitive of the kind the recorder was told to fail on.
class DrawFailure : public std::runtime_error {
  public:
    DrawFailure() : std::runtime_error("draw primitive failed") {}
};

class GiRecorder;

namespace detail {

class RecordingTraits : public AcGiSubEntityTraits {
  public:
    // The colour index and the true colour are one setting, as on the host's screen: each
    // setter sets both.
    void setColor(std::uint16_t colorIndex) override {
        values.color = colorIndex;
        values.trueColor.setColorIndex(static_cast<std::int16_t>(colorIndex));
    }
    std::uint16_t color() const override { return values.color; }
    void setTrueColor(const AcCmEntityColor& color) override {
        values.trueColor = color;
        values.color = static_cast<std::uint16_t>(color.colorIndex());
    }
    AcCmEntityColor trueColor() const override { return values.trueColor; }
    void setLayer(AcDbObjectId layerId) override { values.layer = layerId; }
    AcDbObjectId layerId() const override { return values.layer; }
    void setLineType(AcDbObjectId linetypeId) override { values.linetype = linetypeId; }
    AcDbObjectId lineTypeId() const override { return values.linetype; }
    void setLineTypeScale(double scale) override { values.linetypeScale = scale; }
    double lineTypeScale() const override { return values.linetypeScale; }
    void setFillType(AcGiFillType type) override { values.fill = type; }
    AcGiFillType fillType() const override { return values.fill; }
    void setSelectionMarker(std::intptr_t marker) override { values.marker = marker; }
    void setMaterial(AcDbObjectId materialId) override { values.material = materialId; }
    AcDbObjectId materialId() const override { return values.material; }

    RecordedTraits values;
};

template <typename GeometryBase>
class RecordingGeometry : public GeometryBase {
  public:
    RecordingGeometry(GiRecorder& recorder, bool viewport)
        : m_recorder(recorder), m_viewport(viewport) {}
    bool polyline(std::uint32_t count, const AcGePoint3d* points, const AcGeVector3d* normal,
                  std::intptr_t baseSubEntMarker) const override;
    bool circle(const AcGePoint3d& centre, double radius,
                const AcGeVector3d& normal) const override;
    bool circularArc(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweepAngle,
                     AcGiArcType arcType) const override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
              const AcGeVector3d& direction, const wchar_t* text, int length, bool raw,
              const AcGiTextStyle& style) const override;
    bool pline(const AcDbPolyline& polyline, std::uint32_t fromIndex,
               std::uint32_t count) const override;
    bool draw(AcGiDrawable* drawable) const override;

  private:
    GiRecorder& m_recorder;
    bool m_viewport;
};

class RecordingWorldDraw : public AcGiWorldDraw {
  public:
    explicit RecordingWorldDraw(GiRecorder& recorder);
    AcGiGeometry* rawGeometry() const override { return &m_geometry; }
    AcGiSubEntityTraits& subEntityTraits() const override;
    AcGiWorldGeometry& geometry() const override { return m_geometry; }
    AcDbDatabase* database() const override;

  private:
    GiRecorder& m_recorder;
    mutable RecordingGeometry<AcGiWorldGeometry> m_geometry;
};

class RecordingViewportDraw : public AcGiViewportDraw {
  public:
    explicit RecordingViewportDraw(GiRecorder& recorder);
    AcGiGeometry* rawGeometry() const override { return &m_geometry; }
    AcGiSubEntityTraits& subEntityTraits() const override;
    AcGiViewportGeometry& geometry() const override { return m_geometry; }
    AcDbDatabase* database() const override;

  private:
    GiRecorder& m_recorder;
    mutable RecordingGeometry<AcGiViewportGeometry> m_geometry;
};

}  // namespace detail

class GiRecorder {
  public:
    explicit GiRecorder(AcDbDatabase* database = nullptr);
    GiRecorder(const GiRecorder&) = delete;
    GiRecorder& operator=(const GiRecorder&) = delete;

    AcGiWorldDraw* worldDraw() { return &m_worldDraw; }
    AcGiViewportDraw* viewportDraw() { return &m_viewportDraw; }
    AcGiSubEntityTraits& traits() { return m_traits; }
    AcDbDatabase* database() const { return m_database; }

    // Draws a drawable as the host does: its world draw, then its viewport draw when the
    // world draw says the drawing is not complete.
    void drawDrawable(AcGiDrawable* drawable);
    // The same for an entity, with the traits first reset and set to the entity's colour,
    // layer, linetype and linetype scale (the host's traits for each entity).
    void drawEntity(AcDbEntity* entity);

    const std::vector<Primitive>& primitives() const { return m_primitives; }
    void clear() { m_primitives.clear(); }
    // Makes every later primitive of this kind throw DrawFailure (none with nullopt).
    void failOn(std::optional<PrimitiveKind> kind) { m_failOn = kind; }

    // Used by the contexts: a new primitive of that kind with the traits in force; throws
    // DrawFailure when the recorder is told to fail on the kind.
    Primitive& add(PrimitiveKind kind, bool viewport);

  private:
    AcDbDatabase* m_database;
    detail::RecordingTraits m_traits;
    detail::RecordingWorldDraw m_worldDraw;
    detail::RecordingViewportDraw m_viewportDraw;
    std::vector<Primitive> m_primitives;
    std::optional<PrimitiveKind> m_failOn;
};

}  // namespace vqgi
