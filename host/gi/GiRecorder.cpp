/*
 * Records what a drawable draws as a list of Primitive values instead of showing it. GiRecorder
 * passes its world or viewport context to the drawable, whose calls reach RecordingGeometry; each
 * primitive method there appends an entry through GiRecorder::add and fills it in. Both contexts
 * share the recorder's traits and database, so a trait set through one also holds for primitives
 * drawn through the other. Entities should enter through drawEntity, which sets up the traits
 * before drawing.
 */
#include "host/gi/GiRecorder.h"

#include <algorithm>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbPolyline.h"

namespace vqgi {
namespace detail {

template <typename GeometryBase>
bool RecordingGeometry<GeometryBase>::polyline(std::uint32_t count, const AcGePoint3d* points,
                                               const AcGeVector3d* normal,
                                               std::intptr_t baseSubEntMarker) const {
    // The reference is to the newest entry of the recorder's list, so finish filling it before
    // anything else is added. A null `points` still leaves a recorded polyline, without points.
    Primitive& primitive = m_recorder.add(PrimitiveKind::kPolyline, m_viewport);
    if (points != nullptr) primitive.points.assign(points, points + count);
    if (normal != nullptr) primitive.normal = *normal;
    primitive.baseMarker = baseSubEntMarker;
    return false;
}

template <typename GeometryBase>
bool RecordingGeometry<GeometryBase>::circle(const AcGePoint3d& centre, double radius,
                                             const AcGeVector3d& normal) const {
    Primitive& primitive = m_recorder.add(PrimitiveKind::kCircle, m_viewport);
    primitive.centre = centre;
    primitive.radius = radius;
    primitive.normal = normal;
    return false;
}

template <typename GeometryBase>
bool RecordingGeometry<GeometryBase>::circularArc(const AcGePoint3d& centre, double radius,
                                                  const AcGeVector3d& normal,
                                                  const AcGeVector3d& startVector,
                                                  double sweepAngle, AcGiArcType arcType) const {
    Primitive& primitive = m_recorder.add(PrimitiveKind::kCircularArc, m_viewport);
    primitive.centre = centre;
    primitive.radius = radius;
    primitive.normal = normal;
    primitive.startVector = startVector;
    // Stored unreduced, so a sweep of 3π stays 3π and a negative one keeps its sign.
    primitive.sweep = sweepAngle;
    primitive.arcType = arcType;
    return false;
}

template <typename GeometryBase>
bool RecordingGeometry<GeometryBase>::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                           const AcGeVector3d& direction, const wchar_t* text,
                                           int length, bool raw, const AcGiTextStyle& style) const {
    Primitive& primitive = m_recorder.add(PrimitiveKind::kText, m_viewport);
    primitive.position = position;
    primitive.normal = normal;
    primitive.direction = direction;
    if (text != nullptr) {
        // A negative length means the text up to its end, as the host reads it.
        std::wstring whole(text);
        // substr stops at the end of the text: for "ABCDE" a length of 3 gives "ABC", 9 gives all
        // five characters and 0 gives none.
        primitive.text = length < 0 ? whole : whole.substr(0, static_cast<std::size_t>(length));
    }
    primitive.raw = raw;
    // The settings are copied one by one, so the record does not depend on the style object after
    // the call.
    primitive.style.size = style.textSize();
    primitive.style.xScale = style.xScale();
    primitive.style.obliquingAngle = style.obliquingAngle();
    primitive.style.fileName = style.fileName();
    primitive.style.bigFontFileName = style.bigFontFileName();
    primitive.style.styleName = style.styleName();
    return false;
}

template <typename GeometryBase>
bool RecordingGeometry<GeometryBase>::pline(const AcDbPolyline& polyline, std::uint32_t fromIndex,
                                            std::uint32_t count) const {
    Primitive& primitive = m_recorder.add(PrimitiveKind::kPline, m_viewport);
    const std::uint32_t vertices = polyline.numVerts();
    // A closed polyline has one more segment, from the last vertex back to the first: four
    // vertices give 4 segments closed and 3 open. The test for no vertices keeps the unsigned
    // subtraction from wrapping.
    const std::uint32_t segments = polyline.isClosed() ? vertices : (vertices ? vertices - 1 : 0);
    // Also catches a polyline without vertices, before `vertices - 1` and `i % vertices` below.
    // The primitive added above stays in the list, with no points.
    if (fromIndex >= vertices) return false;
    const std::uint32_t available = segments > fromIndex ? segments - fromIndex : 0;
    const std::uint32_t drawn = count == 0 ? available : std::min(count, available);
    // A full ring lists each vertex once and is marked closed. Any other run lists its end vertex
    // too, one point more than its segments: with four closed vertices, fromIndex 2 and count 0,
    // two segments are drawn, `last` is 4 and the vertices are 2, 3, 0.
    const bool wholeRing = polyline.isClosed() && fromIndex == 0 && drawn == segments;
    const std::uint32_t last = wholeRing ? vertices - 1 : fromIndex + drawn;
    for (std::uint32_t i = fromIndex; i <= last; ++i) {
        AcGePoint3d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
        // Wraps past the last vertex, so that a partial run can include the closing segment.
        const unsigned index = i % vertices;
        polyline.getPointAt(index, point);
        polyline.getBulgeAt(index, bulge);
        polyline.getWidthsAt(index, startWidth, endWidth);
        primitive.points.push_back(point);
        // A bulge belongs to the segment that leaves its vertex. The end point of an open run has
        // no such segment, so it gets 0, which keeps the bulges as many as the points.
        primitive.bulges.push_back(i < last || wholeRing ? bulge : 0.0);
        primitive.width = std::max({primitive.width, startWidth, endWidth});
    }
    primitive.closed = wholeRing;
    primitive.normal = polyline.normal();
    return false;
}

template <typename GeometryBase>
bool RecordingGeometry<GeometryBase>::draw(AcGiDrawable* drawable) const {
    // The nested drawable starts with the traits in force now; they are neither reset before it
    // nor restored after it.
    if (drawable != nullptr) m_recorder.drawDrawable(drawable);
    return false;
}

// The member bodies are in this source file, so both forms must be instantiated here for other
// sources to link against them.
template class RecordingGeometry<AcGiWorldGeometry>;
template class RecordingGeometry<AcGiViewportGeometry>;

RecordingWorldDraw::RecordingWorldDraw(GiRecorder& recorder)
    : m_recorder(recorder), m_geometry(recorder, false) {}
AcGiSubEntityTraits& RecordingWorldDraw::subEntityTraits() const { return m_recorder.traits(); }
AcDbDatabase* RecordingWorldDraw::database() const { return m_recorder.database(); }

RecordingViewportDraw::RecordingViewportDraw(GiRecorder& recorder)
    : m_recorder(recorder), m_geometry(recorder, true) {}
AcGiSubEntityTraits& RecordingViewportDraw::subEntityTraits() const { return m_recorder.traits(); }
AcDbDatabase* RecordingViewportDraw::database() const { return m_recorder.database(); }

}  // namespace detail

// Both contexts refer back to this recorder, so it must stay at the same address for as long as
// they are used.
GiRecorder::GiRecorder(AcDbDatabase* database)
    : m_database(database), m_worldDraw(*this), m_viewportDraw(*this) {}

void GiRecorder::drawDrawable(AcGiDrawable* drawable) {
    if (drawable == nullptr) return;
    // A false result means that the drawing depends on the viewport. What worldDraw has already
    // emitted is kept, and the viewport primitives follow it in the list.
    if (!drawable->worldDraw(&m_worldDraw)) drawable->viewportDraw(&m_viewportDraw);
}

void GiRecorder::drawEntity(AcDbEntity* entity) {
    if (entity == nullptr) return;
    // Starts from default traits, so nothing set while drawing an earlier entity carries over. The
    // primitives recorded so far are kept.
    m_traits.values = RecordedTraits();
    m_traits.setTrueColor(entity->entityColor());
    m_traits.values.layer = entity->layerId();
    m_traits.values.linetype = entity->linetypeId();
    m_traits.values.linetypeScale = entity->linetypeScale();
    drawDrawable(entity);
}

Primitive& GiRecorder::add(PrimitiveKind kind, bool viewport) {
    // Thrown before the list grows, so a failed call leaves no half-filled entry. The exception
    // passes through the drawable's own draw code.
    if (m_failOn == kind) throw DrawFailure();
    m_primitives.emplace_back();
    Primitive& primitive = m_primitives.back();
    primitive.kind = kind;
    primitive.viewportDraw = viewport;
    // A copy of the traits at this moment: changes made later affect later primitives, not this
    // one.
    primitive.traits = m_traits.values;
    return primitive;
}

}  // namespace vqgi
