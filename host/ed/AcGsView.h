#pragma once
// A graphics view of one screen viewport: the part of the drawing it shows, as its
// lower-left and upper-right corners in display coordinates.

#include "host/ge/AcGePoint2d.h"

class AcGsView {
  public:
    explicit AcGsView(int viewportNumber) : m_number(viewportNumber) {}

    int viewportNumber() const { return m_number; }
    void setViewport(const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight) {
        m_lowerLeft = lowerLeft;
        m_upperRight = upperRight;
    }
    void getViewport(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const {
        lowerLeft = m_lowerLeft;
        upperRight = m_upperRight;
    }
    // Marks the view for redrawing and redraws it; there is no screen, so only the
    // number of refreshes is kept.
    void invalidate() { ++m_invalidations; }
    void update() { ++m_updates; }
    int updateCount() const { return m_updates; }
    int invalidationCount() const { return m_invalidations; }

  private:
    int m_number;
    AcGePoint2d m_lowerLeft;
    AcGePoint2d m_upperRight;
    int m_invalidations = 0;
    int m_updates = 0;
};
