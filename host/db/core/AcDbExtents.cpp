#include "host/db/core/AcDbExtents.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kHuge = std::numeric_limits<double>::max();
}

AcDbExtents::AcDbExtents() : m_min(kHuge, kHuge, kHuge), m_max(-kHuge, -kHuge, -kHuge) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& minimum, const AcGePoint3d& maximum)
    : AcDbExtents() {
    addPoint(minimum);
    addPoint(maximum);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& minimum, const AcGePoint3d& maximum) {
    if (minimum.x > maximum.x || minimum.y > maximum.y || minimum.z > maximum.z)
        return Acad::eInvalidExtents;
    m_min = minimum;
    m_max = maximum;
    return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& p) {
    m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
    m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other) {
    if (other.isEmpty()) return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

void AcDbExtents::expandBy(const AcGeVector3d& delta) {
    if (isEmpty()) return;
    const AcGePoint3d low = m_min - delta;
    const AcGePoint3d high = m_max + delta;
    m_min.set(std::min(low.x, high.x), std::min(low.y, high.y), std::min(low.z, high.z));
    m_max.set(std::max(low.x, high.x), std::max(low.y, high.y), std::max(low.z, high.z));
}

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix) {
    if (isEmpty()) return;
    const AcGePoint3d low = m_min;
    const AcGePoint3d high = m_max;
    *this = AcDbExtents();
    for (int i = 0; i < 8; ++i) {
        const AcGePoint3d corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y,
                                 (i & 4) ? high.z : low.z);
        addPoint(matrix * corner);
    }
}
