#include "tools/vqcad/WindingNumber.h"

#include <array>
#include <cmath>

#include "host/db/entities/AcDbPolyline.h"

namespace vqcad {
namespace {

// A sum of doubles held exactly as components that do not overlap, in increasing
// magnitude (Shewchuk's expansions), so that its sign is exact.
class ExactSum {
  public:
    void add(double value) {
        // Grow-Expansion: the value runs up through the components, leaving each rounding.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_count; ++i) {
            const double sum = value + m_parts[i];
            const double error = TwoSumError(value, m_parts[i], sum);
            value = sum;
            if (error != 0.0) m_parts[kept++] = error;
        }
        if (value != 0.0) m_parts[kept++] = value;
        m_count = kept;
    }
    void addProduct(double a, double b) {
        const double product = a * b;
        add(std::fma(a, b, -product));  // the product's rounding, exact
        add(product);
    }
    // -1, 0 or 1: the sign of the largest component.
    int sign() const {
        if (m_count == 0) return 0;
        return m_parts[m_count - 1] > 0.0 ? 1 : -1;
    }

  private:
    static double TwoSumError(double a, double b, double sum) {
        const double bVirtual = sum - a;
        const double aVirtual = sum - bVirtual;
        return (a - aVirtual) + (b - bVirtual);
    }

    // An orientation sums twelve doubles (six exact products).
    std::array<double, 12> m_parts{};
    std::size_t m_count = 0;
};

// The side of the line from a to b on which p lies, exactly: 1 left, -1 right, 0 on it.
int Orientation(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
    // (b - a) × (p - a) expanded, the terms a.x·a.y cancelling.
    ExactSum sum;
    sum.addProduct(b.x, p.y);
    sum.addProduct(-b.x, a.y);
    sum.addProduct(-a.x, p.y);
    sum.addProduct(-b.y, p.x);
    sum.addProduct(b.y, a.x);
    sum.addProduct(a.y, p.x);
    return sum.sign();
}

// The side of a point on the line from a to b, moved by (ε, δ) with 0 < δ ≪ ε: the point
// that the crossing rule below sees.
int Side(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
    const int side = Orientation(a, b, p);
    if (side != 0) return side;
    if (b.y != a.y) return b.y > a.y ? -1 : 1;
    return b.x > a.x ? 1 : -1;
}

// The chord's share of the winding: +1 when it crosses the ray to the right of the point
// upwards, -1 downwards. An end at the point's height counts as below it, and a point on the
// chord as right of it, which keeps every vertex and every chord counted once.
int ChordCrossing(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
    if (a.y <= p.y && b.y > p.y) return Orientation(a, b, p) > 0 ? 1 : 0;
    if (a.y > p.y && b.y <= p.y) return Orientation(a, b, p) < 0 ? -1 : 0;
    return 0;
}

// The winding of the arc from a to b with that bulge followed by its chord back, about p:
// ±1 (the bulge's sign) when p lies between them, else 0.
int BetweenArcAndChord(const AcGePoint2d& a, const AcGePoint2d& b, double bulge,
                       const AcGePoint2d& p) {
    // A counter-clockwise arc (positive bulge) lies right of its chord.
    const int arcSide = bulge > 0.0 ? -1 : 1;
    if (Side(a, b, p) != arcSide) return 0;
    const AcGeVector2d chord = b - a;
    const double length = chord.length();
    // The centre lies off the chord's middle, to its left for a positive bulge below a half
    // turn, by (length / 4) (1 - b²) / b; the radius is (length / 4) (1 + b²) / |b|.
    const AcGeVector2d left(-chord.y / length, chord.x / length);
    const AcGePoint2d centre =
        a + chord * 0.5 + left * (length * (1.0 - bulge * bulge) / (4.0 * bulge));
    const double radius = length * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    if (!(p.distanceTo(centre) < radius)) return 0;
    return bulge > 0.0 ? 1 : -1;
}

}  // namespace

int WindingNumber(const AcDbPolyline& outline, const AcGePoint2d& point) {
    const unsigned int count = outline.numVerts();
    int winding = 0;
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint2d start;
        AcGePoint2d end;
        double bulge = 0.0;
        if (outline.getPointAt(i, start) != Acad::eOk ||
            outline.getPointAt((i + 1) % count, end) != Acad::eOk ||
            outline.getBulgeAt(i, bulge) != Acad::eOk || (start.x == end.x && start.y == end.y)) {
            continue;
        }
        winding += ChordCrossing(start, end, point);
        if (bulge != 0.0 && std::isfinite(bulge))
            winding += BetweenArcAndChord(start, end, bulge, point);
    }
    return winding;
}

}  // namespace vqcad
