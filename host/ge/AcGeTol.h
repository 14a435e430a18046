#pragma once
// Tolerances for geometric comparisons.
//
// The drawings are millimetre drawings of buildings, with coordinates up to 10^6. At that
// size a double resolves about 1.2e-10, so a computed point (an intersection, a foot of a
// perpendicular) carries a rounding error of some 10^-10 to 10^-9. The default equal-point
// tolerance, 1e-8 mm, sits safely above that error and is still far below anything that
// could be drawn. The equal-vector tolerance applies to unit directions (a dimensionless
// 1e-10 is about 2e-8 degrees) and to the lengths of difference vectors.

constexpr double kGeEqualPointTolerance = 1e-8;
constexpr double kGeEqualVectorTolerance = 1e-10;

class AcGeTol {
  public:
    AcGeTol() = default;
    AcGeTol(double equalPoint, double equalVector)
        : m_equalPoint(equalPoint), m_equalVector(equalVector) {}

    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }
    void setEqualPoint(double value) { m_equalPoint = value; }
    void setEqualVector(double value) { m_equalVector = value; }

  private:
    double m_equalPoint = kGeEqualPointTolerance;
    double m_equalVector = kGeEqualVectorTolerance;
};
