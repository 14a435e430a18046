/*
 * Checks the geometry of the curve entities: parameters and points, closest points, extents,
 * transforms and the setters' refusals. A table of curves drives the parameter test, while the
 * other tests build single curves with numbers that can be worked out by hand. The entities are
 * never put in a database. Methods return a status and deliver values through reference arguments,
 * so a test checks the status before it relies on the value, and compares values within kTol or
 * through Near.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbXline.h"
#include "tests/host/db/EntityTestSupport.h"

namespace {

using enttest::kPi;
using enttest::kTol;
using enttest::Near;

// One curve with its expected values. An infinite endParam marks a curve without an end, and
// endPoint is then not looked at. The curve comes from a function, so it is built when the test
// runs and not with the table.
struct CurveCase {
    const char* name;
    std::function<std::unique_ptr<AcDbCurve>()> make;
    double startParam, endParam;
    AcGePoint3d startPoint, endPoint;
    double midParam;
    AcGePoint3d midPoint;
};

// Sine and cosine of 45 degrees. It must stay above kCurves, which reads it during its own
// initialization.
const double h = std::sqrt(0.5);

// A line's parameter is the distance from its start: (1,1) to (4,5) is 5 long, so 2.5 gives
// (2.5,3). An arc's parameter is its angle, and the end is raised above the start: from π/2 to 0
// becomes π/2 to 2π, and π lies at x = 1 - 2 = -1.
const CurveCase kCurves[] = {
    {"line",
     [] { return std::make_unique<AcDbLine>(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0)); },
     0,
     5,
     {1, 1, 0},
     {4, 5, 0},
     2.5,
     {2.5, 3, 0}},
    {"arc",
     [] { return std::make_unique<AcDbArc>(AcGePoint3d(1, 0, 0), 2.0, kPi / 2, 0.0); },
     kPi / 2,
     2 * kPi,
     {1, 2, 0},
     {3, 0, 0},
     kPi,
     {-1, 0, 0}},
    // About (0,0,−1) the angles run from −X, clockwise as seen from above.
    {"arc seen from below",
     [] {
         // An angle t lands on (-cos t, sin t) here, so 0 gives (-1,0,0) and π/2 gives (0,1,0).
         return std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 1.0, 0.0,
                                          kPi / 2);
     },
     0,
     kPi / 2,
     {-1, 0, 0},
     {0, 1, 0},
     kPi / 4,
     {-h, h, 0}},
    {"circle",
     [] { return std::make_unique<AcDbCircle>(AcGePoint3d(5, 5, 1), AcGeVector3d::kZAxis, 2.0); },
     0,
     2 * kPi,
     {7, 5, 1},
     {7, 5, 1},
     kPi / 2,
     {5, 7, 1}},
    {"ellipse",
     [] {
         // The minor axis is the normal crossed with the major axis, times the ratio: Z × (0,4,0)
         // is (-4,0,0), and half of it is (-2,0,0), the point at π/2.
         return std::make_unique<AcDbEllipse>(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis,
                                              AcGeVector3d(0, 4, 0), 0.5);
     },
     0,
     2 * kPi,
     {0, 4, 0},
     {0, 4, 0},
     kPi / 2,
     {-2, 0, 0}},
    {"ray",
     [] {
         auto ray = std::make_unique<AcDbRay>();
         ray->setBasePoint(AcGePoint3d(1, 2, 3));
         // The direction is given with length 2 and must be stored as a unit vector: parameter 4
         // then gives y = 2 + 4 = 6, not 10.
         ray->setUnitDir(AcGeVector3d(0, 2, 0));
         return ray;
     },
     0,
     INFINITY,
     {1, 2, 3},
     {},
     4,
     {1, 6, 3}},
};

TEST(EntityCurves, ParametersAndPoints) {
    for (const CurveCase& c : kCurves) {
        const auto curve = c.make();
        // No row expects -1, so a method that reports success without writing its result is
        // noticed.
        double start = -1, end = -1, param = -1;
        AcGePoint3d p;
        ASSERT_EQ(curve->getStartParam(start), Acad::eOk) << c.name;
        ASSERT_EQ(curve->getEndParam(end), Acad::eOk) << c.name;
        EXPECT_NEAR(start, c.startParam, kTol) << c.name;
        if (std::isfinite(c.endParam)) {
            EXPECT_NEAR(end, c.endParam, kTol) << c.name;
            ASSERT_EQ(curve->getEndPoint(p), Acad::eOk) << c.name;
            EXPECT_TRUE(Near(p, c.endPoint)) << c.name;
        } else {
            EXPECT_TRUE(std::isinf(end)) << c.name;
            EXPECT_NE(curve->getEndPoint(p), Acad::eOk) << c.name;
        }
        ASSERT_EQ(curve->getStartPoint(p), Acad::eOk) << c.name;
        EXPECT_TRUE(Near(p, c.startPoint)) << c.name;
        ASSERT_EQ(curve->getPointAtParam(c.midParam, p), Acad::eOk) << c.name;
        EXPECT_TRUE(Near(p, c.midPoint)) << c.name;
        // Takes the expected point back to its parameter, the inverse of the call above.
        ASSERT_EQ(curve->getParamAtPoint(c.midPoint, param), Acad::eOk) << c.name;
        EXPECT_NEAR(param, c.midParam, kTol) << c.name;
        // Off the curve by ten times the tolerance.
        const AcGePoint3d off =
            c.midPoint + AcGeVector3d(0, 0, 10 * AcGeContext::gTol.equalPoint());
        // Each curve in the table lies in a plane of constant Z, so a step along Z is sure to
        // leave it.
        EXPECT_NE(curve->getParamAtPoint(off, param), Acad::eOk) << c.name;
    }
}

TEST(EntityCurves, ParametersOutsideABoundedCurveFail) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2);
    AcGePoint3d p;
    // The line is 5 long, so -0.5 and 5.5 miss its range by half a unit at either end. The arc's
    // last check shows that the end parameter itself is allowed.
    EXPECT_NE(line.getPointAtParam(-0.5, p), Acad::eOk);
    EXPECT_NE(line.getPointAtParam(5.5, p), Acad::eOk);
    EXPECT_NE(arc.getPointAtParam(kPi, p), Acad::eOk);
    EXPECT_EQ(arc.getPointAtParam(kPi / 2, p), Acad::eOk);
}

TEST(EntityCurves, CircleStartPointIsOnItAndFixed) {
    // With a tilted normal the start could be any point of the circle. The test therefore asks
    // only that it be the same each time, 5 from the center and in the plane, where the dot
    // product with the normal is zero.
    AcDbCircle circle(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 1, 1), 5.0);
    AcGePoint3d s1, s2;
    ASSERT_EQ(circle.getStartPoint(s1), Acad::eOk);
    ASSERT_EQ(circle.getStartPoint(s2), Acad::eOk);
    EXPECT_TRUE(Near(s1, s2));
    EXPECT_NEAR(s1.distanceTo(AcGePoint3d(1, 2, 3)), 5.0, kTol);
    EXPECT_NEAR((s1 - AcGePoint3d(1, 2, 3)).dotProduct(AcGeVector3d(1, 1, 1)), 0.0, kTol);
}

TEST(EntityCurves, ClosestPointWithAndWithoutExtension) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2);
    AcGePoint3d closest;
    // The point projects to x = 5, past the end at 2, so the end is the answer unless extension is
    // allowed.
    ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(5, 1, 0), closest), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(2, 0, 0)));
    ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(5, 1, 0), closest, true), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(5, 0, 0)));
    // From (-3,0,0) the end (0,1,0) is √10 away and the start (1,0,0) is 4 away, so the end wins.
    // Extended, the arc acts as a full circle and gives (-1,0,0).
    ASSERT_EQ(arc.getClosestPointTo(AcGePoint3d(-3, 0, 0), closest), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(0, 1, 0)));
    ASSERT_EQ(arc.getClosestPointTo(AcGePoint3d(-3, 0, 0), closest, true), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(-1, 0, 0)));
}

TEST(EntityCurves, GeomExtents) {
    AcDbExtents box;
    // The arc runs from 45 to 135 degrees, so both ends have y = √2. The top at y = 2 lies between
    // them, and a box made from the ends alone would miss it.
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, kPi / 4, 3 * kPi / 4);
    ASSERT_EQ(arc.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(Near(box.minPoint(), AcGePoint3d(-std::sqrt(2.0), std::sqrt(2.0), 0)));
    EXPECT_TRUE(Near(box.maxPoint(), AcGePoint3d(std::sqrt(2.0), 2, 0)));
    AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1.0);
    ASSERT_EQ(circle.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(Near(box.minPoint(), AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(Near(box.maxPoint(), AcGePoint3d(2, 2, 0)));
    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5);
    ASSERT_EQ(ellipse.getGeomExtents(box), Acad::eOk);
    // Half the height is the major radius times the ratio, 3 × 0.5 = 1.5.
    EXPECT_TRUE(Near(box.maxPoint(), AcGePoint3d(3, 1.5, 0)));
    AcDbXline xline;
    EXPECT_NE(xline.getGeomExtents(box), Acad::eOk) << "an unbounded line has no box";
}

TEST(EntityCurves, TransformMovesEveryKind) {
    const AcGeMatrix3d rotate =
        AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(0, 0, 0));
    AcDbArc arc(AcGePoint3d(1, 0, 0), 1.0, 0.0, kPi / 2);
    ASSERT_EQ(arc.transformBy(rotate), Acad::eOk);
    EXPECT_TRUE(Near(arc.center(), AcGePoint3d(0, 1, 0)));
    // Angles are measured from a fixed axis, so a quarter turn adds π/2 to both as well as moving
    // the center.
    EXPECT_NEAR(arc.startAngle(), kPi / 2, kTol);
    EXPECT_NEAR(arc.endAngle(), kPi, kTol);

    // Mirrored, the arc keeps its points: its old end becomes its start.
    AcDbArc mirrored(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2);
    ASSERT_EQ(
        mirrored.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis)),
        Acad::eOk);
    AcGePoint3d s, e;
    mirrored.getStartPoint(s);
    mirrored.getEndPoint(e);
    // Only x changes sign: (1,0,0) goes to (-1,0,0) and (0,1,0) stays where it is.
    EXPECT_TRUE(Near(s, AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(Near(e, AcGePoint3d(-1, 0, 0)));

    AcDbCircle circle(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 1.0);
    // Scaling about the origin moves the center too, from x = 1 to x = 3.
    ASSERT_EQ(circle.transformBy(AcGeMatrix3d::scaling(3.0, AcGePoint3d(0, 0, 0))), Acad::eOk);
    EXPECT_NEAR(circle.radius(), 3.0, kTol);
    EXPECT_TRUE(Near(circle.center(), AcGePoint3d(3, 0, 0)));

    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5, 0.0,
                        kPi / 2);
    AcGePoint3d before;
    ellipse.getPointAtParam(kPi / 4, before);
    ASSERT_EQ(
        ellipse.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis)),
        Acad::eOk);
    ellipse.getStartPoint(s);
    ellipse.getEndPoint(e);
    // The ends were (2,0,0) and (0,1,0). Flipping y gives (2,0,0) and (0,-1,0), and they swap
    // roles as with the arc.
    EXPECT_TRUE(Near(s, AcGePoint3d(0, -1, 0)));
    EXPECT_TRUE(Near(e, AcGePoint3d(2, 0, 0)));
    double param = 0;
    // The mirrored curve may number its points differently, so only the presence of the reflected
    // point is checked, not its parameter.
    EXPECT_EQ(ellipse.getParamAtPoint(AcGePoint3d(before.x, -before.y, 0), param), Acad::eOk);

    AcDbXline xline;
    xline.setBasePoint(AcGePoint3d(1, 0, 0));
    ASSERT_EQ(xline.transformBy(rotate), Acad::eOk);
    EXPECT_TRUE(Near(xline.basePoint(), AcGePoint3d(0, 1, 0)));
    // The default direction is +X, which the rotation turns to +Y. Adding it to the origin makes
    // it a point that Near can compare.
    EXPECT_TRUE(Near(AcGePoint3d::kOrigin + xline.unitDir(), AcGePoint3d(0, 1, 0)));

    AcGeMatrix3d uneven;
    // Doubling y alone would turn the circle into an ellipse, which a center and one radius cannot
    // describe.
    uneven.entry[1][1] = 2.0;
    EXPECT_NE(circle.transformBy(uneven), Acad::eOk);
    EXPECT_NEAR(circle.radius(), 3.0, kTol) << "a refused transform leaves the circle";
}

TEST(EntityCurves, SettersRefuseBadValues) {
    AcDbArc arc;
    EXPECT_EQ(arc.setRadius(-1.0), Acad::eInvalidInput);
    EXPECT_EQ(arc.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
    EXPECT_EQ(arc.setStartAngle(std::nan("")), Acad::eInvalidInput);
    // 5π/2 less one full turn of 2π is π/2.
    EXPECT_EQ(arc.setStartAngle(5 * kPi / 2), Acad::eOk);
    EXPECT_NEAR(arc.startAngle(), kPi / 2, kTol) << "angles are kept in [0, 2π)";
    AcDbXline xline;
    EXPECT_EQ(xline.setUnitDir(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
    AcDbEllipse ellipse;
    // This major axis is parallel to the normal, so it has no direction within the plane.
    EXPECT_EQ(ellipse.set(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 0, 1), 0.5),
              Acad::eInvalidInput)
        << "the major axis must lie in the plane";
    // A ratio above 1 would make the minor axis longer than the major one.
    EXPECT_EQ(ellipse.setRadiusRatio(1.5), Acad::eInvalidInput);
}

}  // namespace
