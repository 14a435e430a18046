#pragma once
// The drawing primitives a drawable emits into a draw context. Each returns true when the
// drawing should stop (the host's convention); contexts here return false.

#include <cstdint>

#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/rx/AcRxObject.h"

class AcDbPolyline;
class AcGiTextStyle;
class AcGiDrawable;

enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };

class AcGiGeometry : public AcRxObject {
  public:
    ~AcGiGeometry() override = default;

    virtual bool polyline(std::uint32_t count, const AcGePoint3d* points,
                          const AcGeVector3d* normal = nullptr,
                          std::intptr_t baseSubEntMarker = -1) const = 0;
    virtual bool circle(const AcGePoint3d& centre, double radius,
                        const AcGeVector3d& normal) const = 0;
    // The sweep is taken as given: it may be negative or exceed a full turn.
    virtual bool circularArc(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, double sweepAngle,
                             AcGiArcType arcType = kAcGiArcSimple) const = 0;
    virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
                      const AcGeVector3d& direction, const wchar_t* text, int length, bool raw,
                      const AcGiTextStyle& style) const = 0;
    // The host's lightweight-polyline primitive: `count` segments from vertex `fromIndex`
    // (0 segments = all).
    virtual bool pline(const AcDbPolyline& polyline, std::uint32_t fromIndex = 0,
                       std::uint32_t count = 0) const = 0;
    // Draws another drawable through this context.
    virtual bool draw(AcGiDrawable* drawable) const = 0;

  protected:
    AcGiGeometry() = default;
};

class AcGiWorldGeometry : public AcGiGeometry {};
class AcGiViewportGeometry : public AcGiGeometry {};
