#pragma once
// An axis-aligned box in space. A new box is empty: its minimum lies above its maximum
// until the first point is added.

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbExtents {
  public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& minimum, const AcGePoint3d& maximum);

    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    // Takes the two corners as given; eInvalidExtents when min is above max on some axis.
    Acad::ErrorStatus set(const AcGePoint3d& minimum, const AcGePoint3d& maximum);
    bool isEmpty() const { return m_min.x > m_max.x; }

    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    // Grows the box by `delta` on every side (shrinks it for a negative delta).
    void expandBy(const AcGeVector3d& delta);
    // The box of the eight transformed corners.
    void transformBy(const AcGeMatrix3d& matrix);

  private:
    AcGePoint3d m_min;
    AcGePoint3d m_max;
};
