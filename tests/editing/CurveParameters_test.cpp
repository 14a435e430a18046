// Points and parameters of host curves through the loaded module.

#include "editing/CurveParameters.h"

#include <cmath>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

class CurveParametersTest : public vqtest::HostSession {};

const double kHalfPi = std::acos(0.0);

TEST_F(CurveParametersTest, ParamAtPointOfLinesArcsAndPolylines) {
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    // A quarter circle of radius 10 from 90° to 180°: its parameters are angles.
    const AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, kHalfPi, 2 * kHalfPi);
    // Parameters 0 to 4; its start and end both lie at the origin.
    const auto square = vqtest::MakeRectangle(0, 0, 10, 10);
    struct Case {
        const AcDbCurve* curve;
        AcGePoint3d point;
        int found;
        double param;
    };
    const Case cases[] = {
        {&line, {0, 0, 0}, 1, 0.0},
        {&line, {10, 0, 0}, 1, 10.0},
        {&line, {4, 0, 0}, 1, 4.0},
        {&line, {4, 1, 0}, 0, -1.0},
        // Within the library tolerance of an end, farther than the host's own tolerance: the
        // end's parameter, without asking the curve.
        {&line, {10 + 5e-7, 0, 0}, 1, 10.0},
        {&line, {4 + 5e-7, 5e-7, 0}, 0, -1.0},
        {&arc, {0, 10, 0}, 1, kHalfPi},
        {&arc, {-10, 0, 0}, 1, 2 * kHalfPi},
        {&arc, {-10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 0}, 1, 1.5 * kHalfPi},
        {&arc, {10, 0, 0}, 0, -1.0},
        // The start of a closed polyline is also its end: the start parameter wins.
        {square.get(), {0, 0, 0}, 1, 0.0},
        {square.get(), {10, 5, 0}, 1, 1.5},
        {square.get(), {0, 5, 0}, 1, 3.5},
    };
    for (const Case& c : cases) {
        double param = -1.0;
        EXPECT_EQ(VqFun::ent::GetParamAtPoint(c.curve, c.point, param), c.found)
            << "(" << c.point.x << ", " << c.point.y << ")";
        EXPECT_NEAR(param, c.param, 1e-9) << "(" << c.point.x << ", " << c.point.y << ")";
    }
    double param = -1.0;
    EXPECT_EQ(VqFun::ent::GetParamAtPoint(nullptr, AcGePoint3d(0, 0, 0), param), 0);
    EXPECT_EQ(param, -1.0);
}

TEST_F(CurveParametersTest, PointAtParamOfLinesArcsAndPolylines) {
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, kHalfPi, 2 * kHalfPi);
    const auto square = vqtest::MakeRectangle(0, 0, 10, 10);
    const AcGePoint3d untouched(-99, -99, -99);
    struct Case {
        const AcDbCurve* curve;
        double param;
        int found;
        AcGePoint3d point;
    };
    const Case cases[] = {
        {&line, 0.0, 1, {0, 0, 0}},
        {&line, 5e-7, 1, {0, 0, 0}},  // equal to 0 within the library tolerance
        {&line, 10.0, 1, {10, 0, 0}},
        {&line, 10 - 5e-7, 1, {10, 0, 0}},
        {&line, 2.5, 1, {2.5, 0, 0}},
        {&line, 12.0, 0, untouched},
        // The parameter 0 means the start whatever the curve's own start parameter.
        {&arc, 0.0, 1, {0, 10, 0}},
        {&arc, 2 * kHalfPi, 1, {-10, 0, 0}},
        {&arc, 1.5 * kHalfPi, 1, {-10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 0}},
        {square.get(), 4.0, 1, {0, 0, 0}},
        {square.get(), 2.5, 1, {5, 10, 0}},
        {square.get(), 4.5, 0, untouched},
    };
    for (const Case& c : cases) {
        AcGePoint3d point = untouched;
        EXPECT_EQ(VqFun::ent::GetPointAtParam(c.curve, c.param, point), c.found) << c.param;
        EXPECT_TRUE(Near(point, c.point, 1e-9)) << c.param;
    }
    AcGePoint3d point = untouched;
    EXPECT_EQ(VqFun::ent::GetPointAtParam(nullptr, 0.0, point), 0);
    EXPECT_TRUE(Near(point, untouched));
}

}  // namespace
