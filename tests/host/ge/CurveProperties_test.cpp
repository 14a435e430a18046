// Properties of the curves checked over many random cases from a fixed seed. Each case
// is printed with full precision when it fails, so that it can become a fixed test.
//
// Cases are drawn at three drawing scales: small parts near the origin, a storey plan
// (coordinates to 10^4) and a site plan far from the origin (coordinates to 10^6, curves
// up to 10^4 long). Points found by the library must lie on both curves within the global
// tolerance at every scale.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGePlane.h"
#include "host/ge/AcGeRay2d.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCasesPerScale = 4000;

struct Scale {
    const char* name;
    double offset;   // how far from the origin the curves lie
    double minSize;  // shortest segment or smallest radius
    double maxSize;  // longest segment or largest radius
};

const Scale kScales[] = {
    {"parts", 10.0, 0.1, 10.0},
    {"storey", 1e4, 1.0, 1e4},
    {"site", 1e6, 10.0, 1e4},
};

std::string str(const AcGePoint2d& p) {
    std::ostringstream out;
    out.precision(17);
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

std::string str(const AcGePoint3d& p) {
    std::ostringstream out;
    out.precision(17);
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

std::string str(const AcGeLinearEnt2d& line) {
    std::ostringstream out;
    out.precision(17);
    double s = 0, e = 0;
    line.getInterval(s, e);
    out << "linear " << str(line.pointOnLine()) << " dir (" << line.direction().x << ", "
        << line.direction().y << ") interval [" << s << ", " << e << "]";
    if (line.type() == AcGe::kLineSeg2d) {
        const auto& seg = static_cast<const AcGeLineSeg2d&>(line);
        out << " segment " << str(seg.startPoint()) << " - " << str(seg.endPoint());
    }
    return out.str();
}

std::string str(const AcGeCircArc2d& arc) {
    std::ostringstream out;
    out.precision(17);
    out << "arc centre " << str(arc.center()) << " radius " << arc.radius() << " angles "
        << arc.startAng() << " .. " << arc.endAng() << (arc.isClockWise() ? " cw" : " ccw");
    return out.str();
}

std::string str(const AcGeCircArc3d& arc) {
    std::ostringstream out;
    out.precision(17);
    const AcGeVector3d n = arc.normal();
    const AcGeVector3d r = arc.refVec();
    out << "arc centre " << str(arc.center()) << " normal (" << n.x << ", " << n.y << ", " << n.z
        << ") ref (" << r.x << ", " << r.y << ", " << r.z << ") radius " << arc.radius()
        << " angles " << arc.startAng() << " .. " << arc.endAng();
    return out.str();
}

class Random {
  public:
    explicit Random(const Scale& scale) : m_scale(scale) {}

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_engine);
    }
    bool coin() { return uniform(0.0, 1.0) < 0.5; }
    // A size spread evenly over the orders of magnitude of the scale.
    double size() {
        return std::exp(uniform(std::log(m_scale.minSize), std::log(m_scale.maxSize)));
    }
    double angle() { return uniform(0.0, 2.0 * kPi); }
    AcGeVector2d direction() {
        const double a = angle();
        return AcGeVector2d(std::cos(a), std::sin(a));
    }
    AcGeVector3d direction3d() {
        const double z = uniform(-1.0, 1.0);
        const double a = angle();
        const double r = std::sqrt(1.0 - z * z);
        return AcGeVector3d(r * std::cos(a), r * std::sin(a), z);
    }
    // A point of the region where this scale's curves lie.
    AcGePoint2d point() {
        const double o = m_scale.offset;
        return AcGePoint2d(uniform(-o, o), uniform(-o, o));
    }
    AcGePoint3d point3d() {
        const AcGePoint2d p = point();
        return AcGePoint3d(p.x, p.y, uniform(-m_scale.offset, m_scale.offset));
    }
    // A point within `reach` of `about`.
    AcGePoint2d near(const AcGePoint2d& about, double reach) {
        return about + direction() * uniform(0.0, reach);
    }
    // A bulge of either sign, from nearly straight to nearly a full circle.
    double bulge() {
        const double magnitude = std::exp(uniform(std::log(1e-3), std::log(50.0)));
        return coin() ? magnitude : -magnitude;
    }

    // A segment, ray or line with at least one point near `about`.
    std::unique_ptr<AcGeLinearEnt2d> linear(const AcGePoint2d& about, double reach) {
        const AcGePoint2d a = near(about, reach);
        const AcGePoint2d b = a + direction() * size();
        switch (std::uniform_int_distribution<int>(0, 2)(m_engine)) {
            case 0:
                return std::make_unique<AcGeLineSeg2d>(a, b);
            case 1:
                return std::make_unique<AcGeRay2d>(a, b);
            default:
                return std::make_unique<AcGeLine2d>(a, b);
        }
    }
    // An arc made in one of the ways callers make them: centre, radius and angles (full
    // circle or part), start, end and bulge, or three points.
    AcGeCircArc2d arc() {
        const AcGePoint2d centre = point();
        const double radius = size();
        switch (std::uniform_int_distribution<int>(0, 3)(m_engine)) {
            case 0:
                return AcGeCircArc2d(centre, radius);
            case 1: {
                const double start = uniform(-2.0 * kPi, 2.0 * kPi);
                return AcGeCircArc2d(centre, radius, start, start + uniform(0.01, 2.0 * kPi));
            }
            case 2: {
                const AcGePoint2d start = centre + direction() * radius;
                return AcGeCircArc2d(start, start + direction() * size(), bulge());
            }
            default:
                return AcGeCircArc2d(centre + direction() * radius, centre + direction() * radius,
                                     centre + direction() * radius);
        }
    }

  private:
    Scale m_scale;
    std::mt19937_64 m_engine{20240611};
};

// The signed bulge of an arc from its start point to its end point.
double bulgeOf(const AcGeCircArc2d& arc) {
    const double b = std::tan((arc.endAng() - arc.startAng()) / 4.0);
    return arc.isClockWise() ? -b : b;
}

// An edge arc as edge curves are built: through s, the chord's middle moved across the
// chord, and e.
AcGeCircArc3d edgeArc(Random& rnd, AcGePoint3d& s, AcGePoint3d& m, AcGePoint3d& e) {
    s = rnd.point3d();
    const AcGeVector3d dir = rnd.direction3d();
    e = s + dir * rnd.size();
    AcGeVector3d across = dir.perpVector();
    across.rotateBy(rnd.angle(), dir);
    m = s + (e - s) * 0.5 + across * (s.distanceTo(e) * rnd.bulge() / 2);
    return AcGeCircArc3d(s, m, e);
}

// Whether the angle of `p` about the centre falls within the arc's angles, counted by the
// test itself; `margin` (radians) keeps out points too close to an end to decide.
enum class Side { kInside, kOutside, kUndecided };
Side sideOf(const AcGeCircArc2d& arc, const AcGePoint2d& p, double margin) {
    const AcGeVector2d v = p - arc.center();
    const double sweep = arc.endAng() - arc.startAng();
    const double from =
        std::fmod(std::fmod(v.angle() - arc.startAng(), 2 * kPi) + 4 * kPi, 2 * kPi);
    if (sweep >= 2 * kPi - 1e-12) return Side::kInside;
    if (from < margin || std::fabs(from - sweep) < margin || from > 2 * kPi - margin)
        return Side::kUndecided;
    return from < sweep ? Side::kInside : Side::kOutside;
}

// ---------------------------------------------------------------------------------------
// Every point an intersection reports lies on both curves.

TEST(GeCurveProperties, SegmentCrossingsLieOnBothAndAreFound) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale; ++i) {
            // Two segments through a common point X; the second is sometimes turned only
            // slightly from the first, and sometimes stops short of X.
            const AcGePoint2d x = rnd.point();
            const AcGeVector2d u = rnd.direction();
            const AcGeVector2d v =
                rnd.coin() ? rnd.direction()
                           : AcGeVector2d(u).rotateBy(std::pow(10.0, -rnd.uniform(1.0, 9.0)));
            const double la = rnd.size(), lb = rnd.size();
            const double ta = rnd.uniform(0.02, 0.98);
            const bool crossesB = rnd.coin();
            const double tb =
                crossesB ? rnd.uniform(0.02, 0.98)
                         : (rnd.coin() ? rnd.uniform(-2.0, -0.02) : rnd.uniform(1.02, 3.0));
            const AcGeLineSeg2d a(x - u * (ta * la), x + u * ((1 - ta) * la));
            const AcGeLineSeg2d b(x - v * (tb * lb), x + v * ((1 - tb) * lb));
            AcGePoint2d p;
            const bool found = a.intersectWith(b, p);
            SCOPED_TRACE(scale.name + (" " + str(a) + " with " + str(b)));
            if (found) {
                EXPECT_TRUE(a.isOn(p)) << str(p) << " off the first, " << a.distanceTo(p);
                EXPECT_TRUE(b.isOn(p)) << str(p) << " off the second, " << b.distanceTo(p);
            }
            AcGePoint2d q;
            EXPECT_EQ(b.intersectWith(a, q), found) << "depends on the order";
            if (a.isParallelTo(b)) {
                EXPECT_FALSE(found);
                continue;
            }
            if (crossesB) {
                EXPECT_TRUE(found) << "crossing at " << str(x) << " missed";
                continue;
            }
            // b stops short of X; its nearest end is that far from a's line.
            const double gapAcross = b.distanceTo(x) * std::fabs(u.perpVector().dotProduct(v));
            if (gapAcross > 10 * AcGeContext::gTol.equalPoint()) {
                EXPECT_FALSE(found) << "found " << str(p);
            }
        }
    }
}

TEST(GeCurveProperties, LineArcCrossingsLieOnBothAndAreFound) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale; ++i) {
            const AcGeCircArc2d arc = rnd.arc();
            if (arc.isDegenerate()) continue;
            // A line through a point Q of the arc (away from its ends), not nearly tangent.
            double s = 0, e = 0;
            arc.getInterval(s, e);
            const AcGePoint2d q = arc.evalPoint(s + (e - s) * rnd.uniform(0.05, 0.95));
            const AcGeVector2d radial = (q - arc.center()).normal();
            const double slant = rnd.uniform(0.05, kPi - 0.05);
            const AcGeVector2d dir = AcGeVector2d(radial).rotateBy(rnd.coin() ? slant : -slant);
            const AcGeLine2d through(q - dir * rnd.size(), dir);
            const std::unique_ptr<AcGeLinearEnt2d> other = rnd.linear(q, arc.radius());
            SCOPED_TRACE(scale.name + (" " + str(arc)));
            for (const AcGeLinearEnt2d* line : {static_cast<const AcGeLinearEnt2d*>(&through),
                                                static_cast<const AcGeLinearEnt2d*>(other.get())}) {
                SCOPED_TRACE(str(*line));
                int n = -1;
                AcGePoint2d p1, p2;
                const bool found = arc.intersectWith(*line, n, p1, p2);
                EXPECT_EQ(found, n > 0);
                ASSERT_GE(n, 0);
                ASSERT_LE(n, 2);
                const AcGePoint2d* points[] = {&p1, &p2};
                for (int k = 0; k < n; ++k) {
                    EXPECT_TRUE(arc.isOn(*points[k]))
                        << str(*points[k]) << " off the arc by " << arc.distanceTo(*points[k]);
                    EXPECT_TRUE(line->isOn(*points[k]))
                        << str(*points[k]) << " off the line by " << line->distanceTo(*points[k]);
                }
                if (n == 2) {
                    EXPECT_FALSE(p1.isEqualTo(p2)) << "one point counted twice";
                    // The first point comes first along the line's direction.
                    EXPECT_LE(line->paramOf(p1), line->paramOf(p2));
                }
                if (line == &through) {
                    const double tol = 1e-7 * std::fmax(1.0, scale.maxSize);
                    EXPECT_TRUE(n >= 1 &&
                                (p1.distanceTo(q) <= tol || (n == 2 && p2.distanceTo(q) <= tol)))
                        << "the crossing at " << str(q) << " was not found, n = " << n;
                }
            }
            // The tangent at Q touches once, within the stretch about Q where it keeps
            // within the tolerance of the circle.
            const AcGeLine2d tangent(q, radial.perpVector());
            int n = -1;
            AcGePoint2d p1, p2;
            arc.intersectWith(tangent, n, p1, p2);
            EXPECT_EQ(n, 1) << "tangent at " << str(q);
            const double stretch = std::sqrt(8 * arc.radius() * AcGeContext::gTol.equalPoint());
            EXPECT_LE(p1.distanceTo(q), stretch);
        }
    }
}

TEST(GeCurveProperties, CircleCrossingCountFollowsTheDistanceOfTheCentres) {
    enum Layout { kApart, kTouchOutside, kCrossing, kTouchInside, kInside, kConcentric };
    const int expected[] = {0, 1, 2, 1, 0, 0};
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale; ++i) {
            const double r1 = rnd.size();
            double r2 = rnd.size();
            const Layout layout = static_cast<Layout>(i % 6);
            if (layout == kTouchInside && std::fabs(r1 - r2) < 1e-3 * r1) r2 = 2 * r1;
            const double sum = r1 + r2, diff = std::fabs(r1 - r2);
            double d = 0;
            switch (layout) {
                case kApart:
                    d = sum * (1 + std::pow(10.0, -rnd.uniform(0.0, 6.0)));
                    break;
                case kTouchOutside:
                    d = sum;
                    break;
                case kCrossing:
                    d = diff + (sum - diff) * rnd.uniform(1e-4, 1 - 1e-4);
                    break;
                case kTouchInside:
                    d = diff;
                    break;
                case kInside:
                    d = diff * rnd.uniform(1e-4, 1 - 1e-4);
                    break;
                case kConcentric:
                    d = 0;
                    break;
            }
            const AcGePoint2d c1 = rnd.point();
            const AcGeCircArc2d a(c1, r1);
            const AcGeCircArc2d b(c1 + rnd.direction() * d, r2);
            SCOPED_TRACE(scale.name + (" " + str(a) + " with " + str(b)));
            int n = -1, m = -1;
            AcGePoint2d p1, p2, q1, q2;
            const bool found = a.intersectWith(b, n, p1, p2);
            b.intersectWith(a, m, q1, q2);
            EXPECT_EQ(n, expected[layout]) << "layout " << layout;
            EXPECT_EQ(m, n) << "depends on the order";
            EXPECT_EQ(found, n > 0);
            const AcGePoint2d* points[] = {&p1, &p2};
            for (int k = 0; k < n && k < 2; ++k) {
                EXPECT_TRUE(a.isOn(*points[k])) << a.distanceTo(*points[k]);
                EXPECT_TRUE(b.isOn(*points[k])) << b.distanceTo(*points[k]);
            }
        }
    }
}

TEST(GeCurveProperties, ArcCrossingsAreThoseOfTheCirclesThatLieOnBothArcs) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale; ++i) {
            // Two crossing circles, each cut to a random arc of either orientation.
            const double r1 = rnd.size(), r2 = rnd.size();
            const double sum = r1 + r2, diff = std::fabs(r1 - r2);
            const AcGePoint2d c1 = rnd.point();
            const AcGePoint2d c2 =
                c1 + rnd.direction() * (diff + (sum - diff) * rnd.uniform(0.01, 0.99));
            const AcGeCircArc2d full1(c1, r1), full2(c2, r2);
            SCOPED_TRACE(scale.name + (" " + str(full1) + " with " + str(full2)));
            int nFull = 0;
            AcGePoint2d x[2];
            ASSERT_TRUE(full1.intersectWith(full2, nFull, x[0], x[1]));
            ASSERT_EQ(nFull, 2);
            auto cut = [&](const AcGePoint2d& centre, double radius) {
                const AcGePoint2d start = centre + rnd.direction() * radius;
                const double sweep = rnd.uniform(0.05, 2 * kPi - 0.05);
                const AcGeVector2d toEnd = AcGeVector2d(start - centre).rotateBy(sweep);
                const double b = std::tan(sweep / 4);
                // The same arc either way round: counter-clockwise from start, or clockwise
                // from its end back to start.
                return rnd.coin() ? AcGeCircArc2d(start, centre + toEnd, b)
                                  : AcGeCircArc2d(centre + toEnd, start, -b);
            };
            const AcGeCircArc2d a = cut(c1, r1), b = cut(c2, r2);
            SCOPED_TRACE(scale.name + (" " + str(a) + " with " + str(b)));
            int expected = 0;
            bool decided = true;
            for (const AcGePoint2d& p : x) {
                const Side sa = sideOf(a, p, 1e-6), sb = sideOf(b, p, 1e-6);
                decided = decided && sa != Side::kUndecided && sb != Side::kUndecided;
                expected += sa == Side::kInside && sb == Side::kInside;
            }
            int n = -1;
            AcGePoint2d p1, p2;
            a.intersectWith(b, n, p1, p2);
            const AcGePoint2d* points[] = {&p1, &p2};
            for (int k = 0; k < n && k < 2; ++k) {
                EXPECT_TRUE(a.isOn(*points[k]))
                    << str(*points[k]) << " " << a.distanceTo(*points[k]);
                EXPECT_TRUE(b.isOn(*points[k]))
                    << str(*points[k]) << " " << b.distanceTo(*points[k]);
            }
            if (decided) {
                EXPECT_EQ(n, expected);
            }
        }
    }
}

// The crossings of two edges, each a segment or an arc, in the order the library gives.
std::vector<AcGePoint2d> crossings(const AcGeCurve2d& a, const AcGeCurve2d& b) {
    std::vector<AcGePoint2d> out;
    int n = 0;
    AcGePoint2d p[2];
    if (a.isKindOf(AcGe::kLinearEnt2d) && b.isKindOf(AcGe::kLinearEnt2d)) {
        n = static_cast<const AcGeLinearEnt2d&>(a).intersectWith(
            static_cast<const AcGeLinearEnt2d&>(b), p[0]);
    } else if (!a.isKindOf(AcGe::kCircArc2d)) {
        return crossings(b, a);
    } else if (b.isKindOf(AcGe::kCircArc2d)) {
        static_cast<const AcGeCircArc2d&>(a).intersectWith(static_cast<const AcGeCircArc2d&>(b), n,
                                                           p[0], p[1]);
    } else {
        static_cast<const AcGeCircArc2d&>(a).intersectWith(static_cast<const AcGeLinearEnt2d&>(b),
                                                           n, p[0], p[1]);
    }
    out.assign(p, p + n);
    return out;
}

// A polyline edge from `start` to `end`: a segment for bulge 0, else an arc.
std::unique_ptr<AcGeCurve2d> edge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    if (bulge == 0) return std::make_unique<AcGeLineSeg2d>(start, end);
    return std::make_unique<AcGeCircArc2d>(start, end, bulge);
}

// The unbounded curve an edge lies on: its line or its full circle.
std::unique_ptr<AcGeCurve2d> support(const AcGeCurve2d& edge) {
    if (edge.isKindOf(AcGe::kCircArc2d)) {
        const auto& arc = static_cast<const AcGeCircArc2d&>(edge);
        return std::make_unique<AcGeCircArc2d>(arc.center(), arc.radius());
    }
    const auto& seg = static_cast<const AcGeLineSeg2d&>(edge);
    return std::make_unique<AcGeLine2d>(seg.startPoint(), seg.endPoint());
}

TEST(GeCurveProperties, ConsecutiveEdgesMeetAtTheirCommonVertex) {
    // Edges P→Q and Q→R of a polyline, straight or bulged either way. Where they cross
    // at a fair angle, the crossing at Q is found although it is the very end of both.
    // In a third of the cases the second edge leaves Q along the first one's tangent (a
    // smooth join): the curves touch there, and their lines or circles, as callers extend
    // them to find such corners, touch at Q.
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale; ++i) {
            const AcGePoint2d p = rnd.point();
            const AcGePoint2d q = p + rnd.direction() * rnd.size();
            const double b1 = rnd.coin() ? 0.0 : rnd.bulge();
            const double b2 = rnd.coin() ? 0.0 : rnd.bulge();
            const bool smooth = i % 3 == 0;
            // An arc's tangent at either end is its chord turned by half the included
            // angle, 2·atan(bulge), towards the side it bulges to.
            const AcGeVector2d endTangent = (q - p).normal().rotateBy(2 * std::atan(b1));
            const AcGeVector2d chord =
                smooth ? AcGeVector2d(endTangent).rotateBy(2 * std::atan(b2)) : rnd.direction();
            const AcGeVector2d startTangent = AcGeVector2d(chord).rotateBy(-2 * std::atan(b2));
            const AcGePoint2d r = q + chord * rnd.size();
            const auto first = edge(p, q, b1);
            const auto second = edge(q, r, b2);
            std::ostringstream what;
            what.precision(17);
            what << scale.name << " " << str(p) << " " << b1 << " " << str(q) << " " << b2 << " "
                 << str(r) << (smooth ? " smooth" : "");
            SCOPED_TRACE(what.str());
            for (const AcGePoint2d& x : crossings(*first, *second)) {
                EXPECT_TRUE(first->isOn(x)) << str(x) << " " << first->distanceTo(x);
                EXPECT_TRUE(second->isOn(x)) << str(x) << " " << second->distanceTo(x);
            }
            if (smooth) {
                if (b1 == 0 && b2 == 0) continue;  // one straight line
                const auto a = support(*first), b = support(*second);
                const std::vector<AcGePoint2d> touching = crossings(*a, *b);
                EXPECT_EQ(touching.size(), 1u);
                for (const AcGePoint2d& x : touching) {
                    EXPECT_TRUE(a->isOn(x)) << str(x) << " " << a->distanceTo(x);
                    EXPECT_TRUE(b->isOn(x)) << str(x) << " " << b->distanceTo(x);
                }
            } else if (std::fabs(endTangent.perpVector().dotProduct(startTangent)) > 0.05) {
                bool atQ = false;
                for (const AcGePoint2d& x : crossings(*first, *second)) atQ = atQ || x.isEqualTo(q);
                EXPECT_TRUE(atQ) << "the common vertex is missing";
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// No point of a curve is nearer than closestPointTo.

template <class Curve, class Point>
void expectNothingNearer(const Curve& curve, const Point& from, const char* scale) {
    const Point closest = curve.closestPointTo(from);
    const double best = closest.distanceTo(from);
    // Rounding of the distances themselves, at the size of the coordinates.
    const double slack = 1e-12 * (1.0 + from.asVector().length() + best);
    EXPECT_TRUE(curve.isOn(closest)) << scale << " " << str(closest);
    Point end;
    if (curve.hasStartPoint(end)) {
        EXPECT_LE(best, end.distanceTo(from) + slack) << scale << " start " << str(end);
    }
    if (curve.hasEndPoint(end)) {
        EXPECT_LE(best, end.distanceTo(from) + slack) << scale << " end " << str(end);
    }
    AcArray<Point> samples;
    curve.getSamplePoints(97, samples);
    for (const Point& s : samples) {
        ASSERT_LE(best, s.distanceTo(from) + slack) << scale << " sample " << str(s);
    }
    // An unbounded curve gives no samples: try points along it instead.
    if (samples.isEmpty()) {
        double first = 0, last = 0;
        curve.getInterval(first, last);
        for (double t = -1e4; t <= 1e4; t += 37.0) {
            const double param = curve.paramOf(from) + t;
            if (param < first || param > last) continue;
            const Point s = curve.evalPoint(param);
            ASSERT_LE(best, s.distanceTo(from) + slack) << scale << " point " << str(s);
        }
    }
}

TEST(GeCurveProperties, ClosestPointIsNeverFartherThanEndsAndSamples) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale / 4; ++i) {
            const AcGeCircArc2d arc = rnd.arc();
            if (arc.isDegenerate()) continue;
            SCOPED_TRACE(str(arc));
            // Points far and near, inside and outside the circle, at the centre.
            const AcGePoint2d from[] = {rnd.near(arc.center(), 3 * arc.radius()),
                                        rnd.near(arc.center(), arc.radius()), rnd.point(),
                                        arc.center()};
            for (const AcGePoint2d& p : from) expectNothingNearer(arc, p, scale.name);

            const std::unique_ptr<AcGeLinearEnt2d> line = rnd.linear(rnd.point(), scale.maxSize);
            SCOPED_TRACE(str(*line));
            expectNothingNearer(*line, rnd.near(line->pointOnLine(), 2 * scale.maxSize),
                                scale.name);
            expectNothingNearer(*line, line->pointOnLine(), scale.name);
        }
    }
}

TEST(GeCurveProperties, ClosestPointInSpaceIsNeverFartherThanEndsAndSamples) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale / 4; ++i) {
            AcGePoint3d s, m, e;
            const AcGeCircArc3d arc = edgeArc(rnd, s, m, e);
            SCOPED_TRACE(str(arc));
            const AcGeVector3d off = rnd.direction3d();
            const AcGePoint3d from[] = {m + off * (3 * arc.radius()), m + off * arc.radius(),
                                        rnd.point3d(), arc.center(),
                                        arc.center() + arc.normal() * arc.radius()};
            for (const AcGePoint3d& p : from) expectNothingNearer(arc, p, scale.name);
            const AcGeLineSeg3d segment(s, e);
            const AcGeLine3d line(s, e);
            for (const AcGePoint3d& p : from) {
                expectNothingNearer(segment, p, scale.name);
                expectNothingNearer(line, p, scale.name);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Constructions give back what they were built from.

TEST(GeCurveProperties, BulgeArcGivesBackItsBulgeCentreAndRadius) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale; ++i) {
            const AcGePoint2d start = rnd.point();
            const AcGePoint2d end = start + rnd.direction() * rnd.size();
            const double bulge = rnd.bulge();
            const AcGeCircArc2d arc(start, end, bulge);
            std::ostringstream what;
            what.precision(17);
            what << scale.name << " " << str(start) << " to " << str(end) << " bulge " << bulge;
            SCOPED_TRACE(what.str());
            ASSERT_FALSE(arc.isDegenerate());
            const double chord = start.distanceTo(end);
            const double pointTol = 1e-12 * (scale.offset + chord * (1 + bulge * bulge));
            EXPECT_NEAR(bulgeOf(arc), bulge, 1e-12 * std::fmax(1.0, bulge * bulge));
            EXPECT_EQ(arc.isClockWise(), bulge < 0);
            EXPECT_LE(arc.startPoint().distanceTo(start), pointTol);
            EXPECT_LE(arc.endPoint().distanceTo(end), pointTol);
            // The radius from the chord and the included angle θ = 4·atan(bulge).
            const double theta = 4 * std::atan(std::fabs(bulge));
            const double radius = chord / (2 * std::sin(theta / 2));
            EXPECT_NEAR(arc.radius(), radius, 1e-12 * radius + pointTol);
            EXPECT_NEAR(arc.center().distanceTo(start), arc.radius(), pointTol);
            EXPECT_NEAR(arc.center().distanceTo(end), arc.radius(), pointTol);
            // The middle of the arc lies bulge · chord / 2 to the right of the chord's
            // middle (to the left for a negative bulge).
            const AcGeVector2d right = -(end - start).perpVector() / chord;
            const AcGePoint2d top = start + (end - start) * 0.5 + right * (bulge * chord / 2);
            EXPECT_LE(arc.evalPoint((arc.startAng() + arc.endAng()) / 2).distanceTo(top), pointTol);
            // Built again through start, middle and end: the same circle and the same way.
            const AcGeCircArc2d again(start, top, end);
            EXPECT_LE(again.center().distanceTo(arc.center()), 1e-9 * (scale.offset + radius));
            EXPECT_NEAR(again.radius(), arc.radius(), 1e-9 * (scale.offset + radius));
            EXPECT_EQ(again.isClockWise(), arc.isClockWise());
            EXPECT_NEAR(bulgeOf(again), bulge, 1e-6 * std::fmax(1.0, bulge * bulge));
        }
    }
}

TEST(GeCurveProperties, ThreePointArcsPassThroughTheirPointsInOrder) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale; ++i) {
            const AcGePoint2d centre = rnd.point();
            const double radius = rnd.size();
            const double a1 = rnd.angle();
            const double sweep = rnd.uniform(0.01, 2 * kPi - 0.01) * (rnd.coin() ? 1 : -1);
            const double a2 = a1 + sweep * rnd.uniform(0.05, 0.95);
            auto at = [&](double a) {
                return centre + AcGeVector2d(std::cos(a), std::sin(a)) * radius;
            };
            const AcGePoint2d p1 = at(a1), p2 = at(a2), p3 = at(a1 + sweep);
            AcGe::ErrorCondition error = AcGe::kDegenerateGeometry;
            AcGeCircArc2d arc;
            arc.set(p1, p2, p3, error);
            SCOPED_TRACE(scale.name + (" " + str(p1) + " " + str(p2) + " " + str(p3)));
            if (p1.isEqualTo(p3) || p1.isEqualTo(p2) || p2.isEqualTo(p3)) continue;
            ASSERT_EQ(error, AcGe::kOk);
            EXPECT_TRUE(arc.isOn(p1)) << arc.distanceTo(p1);
            EXPECT_TRUE(arc.isOn(p2)) << arc.distanceTo(p2);
            EXPECT_TRUE(arc.isOn(p3)) << arc.distanceTo(p3);
            EXPECT_EQ(arc.isClockWise(), sweep < 0);
            EXPECT_TRUE(arc.startPoint().isEqualTo(p1)) << str(arc.startPoint());
            EXPECT_TRUE(arc.endPoint().isEqualTo(p3)) << str(arc.endPoint());
            const double t1 = arc.paramOf(p1), t2 = arc.paramOf(p2), t3 = arc.paramOf(p3);
            EXPECT_LT(t1, t2);
            EXPECT_LT(t2, t3);
            EXPECT_NEAR(arc.endAng() - arc.startAng(), std::fabs(sweep), 1e-6);
        }
    }
}

// ---------------------------------------------------------------------------------------
// The same in space.

// Every point found lies on both curves, and `expected` is among them.
template <class Other>
void expectCrossingAt(const AcGeCircArc3d& arc, const Other& other, const AcGePoint3d& expected,
                      double tol) {
    int n = -1;
    AcGePoint3d p[2];
    arc.intersectWith(other, n, p[0], p[1]);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 2);
    bool found = false;
    for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(arc.isOn(p[k])) << str(p[k]) << " off the arc by " << arc.distanceTo(p[k]);
        EXPECT_TRUE(other.isOn(p[k]))
            << str(p[k]) << " off the other by " << other.distanceTo(p[k]);
        found = found || p[k].distanceTo(expected) <= tol;
    }
    EXPECT_TRUE(found) << "the crossing at " << str(expected) << " was not found, n = " << n;
}

TEST(GeCurveProperties, SpaceArcsPassThroughTheirPointsAndCrossWhereTheyMeet) {
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale / 2; ++i) {
            AcGePoint3d s, m, e;
            const AcGeCircArc3d arc = edgeArc(rnd, s, m, e);
            SCOPED_TRACE(scale.name + (" " + str(s) + " " + str(m) + " " + str(e)));
            ASSERT_FALSE(arc.isDegenerate());
            EXPECT_TRUE(arc.isOn(s)) << arc.distanceTo(s);
            EXPECT_TRUE(arc.isOn(m)) << arc.distanceTo(m);
            EXPECT_TRUE(arc.isOn(e)) << arc.distanceTo(e);
            EXPECT_TRUE(arc.startPoint().isEqualTo(s)) << str(arc.startPoint());
            EXPECT_TRUE(arc.endPoint().isEqualTo(e)) << str(arc.endPoint());

            // A second arc through m in another plane, and a line through m in any
            // direction: both cross the arc at m.
            const AcGePoint3d y = m + rnd.direction3d() * rnd.size();
            const AcGePoint3d z = m + (m - y).rotateBy(rnd.uniform(0.3, 2.5), rnd.direction3d());
            const AcGeCircArc3d other(y, m, z);
            const double tol = 1e-7 * std::fmax(1.0, scale.maxSize);
            {
                SCOPED_TRACE(str(other));
                expectCrossingAt(arc, other, m, tol);
            }
            expectCrossingAt(arc, AcGeLine3d(m, rnd.direction3d()), m, tol);
        }
    }
}

TEST(GeCurveProperties, SpaceChordsCrossTheirArcAtBothEnds) {
    // A chord between two points of the arc lies in the arc's plane only up to the
    // rounding of its ends: its direction tilts out of the plane by about that rounding
    // divided by its length. Chords that meet the arc at a fair angle (above 0.025 rad)
    // have crossings that rounding cannot move out of the tolerance.
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale / 2; ++i) {
            AcGePoint3d s, m, e;
            const AcGeCircArc3d arc = edgeArc(rnd, s, m, e);
            double first = 0, last = 0;
            arc.getInterval(first, last);
            const double dt = rnd.uniform(0.05, 1.0);
            if (last - first <= dt) continue;
            const double t = rnd.uniform(first, last - dt);
            const AcGePoint3d a = arc.evalPoint(t);
            const AcGePoint3d b = arc.evalPoint(t + dt);
            SCOPED_TRACE(scale.name + (" " + str(arc) + " chord " + str(a) + " " + str(b)));
            const double tol = 1e-7 * std::fmax(1.0, scale.maxSize);
            expectCrossingAt(arc, AcGeLineSeg3d(a, b), a, tol);
            expectCrossingAt(arc, AcGeLineSeg3d(a, b), b, tol);
            expectCrossingAt(arc, AcGeLine3d(b, a), a, tol);
        }
    }
}

TEST(GeCurveProperties, SpaceTangentsTouchTheirArc) {
    // A line touching the arc at Q, tilted out of the arc's plane about its tangent by an
    // angle from nothing to a clear rise; it touches (or pierces) the arc at Q.
    for (const Scale& scale : kScales) {
        Random rnd(scale);
        for (int i = 0; i < kCasesPerScale / 2; ++i) {
            AcGePoint3d s, m, e;
            const AcGeCircArc3d arc = edgeArc(rnd, s, m, e);
            double first = 0, last = 0;
            arc.getInterval(first, last);
            const double t = first + (last - first) * rnd.uniform(0.1, 0.9);
            const AcGePoint3d q = arc.evalPoint(t);
            AcGeVector3d tangent = arc.normal().crossProduct(q - arc.center()).normal();
            const double tilt = i % 4 == 0 ? 0.0 : std::pow(10.0, -rnd.uniform(1.0, 12.0));
            tangent.rotateBy(tilt, q - arc.center());
            const AcGeLine3d line(q - tangent * rnd.size(), tangent);
            std::ostringstream what;
            what << scale.name << " " << str(arc) << " at " << str(q) << " tilt " << tilt;
            SCOPED_TRACE(what.str());
            // Within the tolerance the line runs along the circle for a stretch about Q.
            const double stretch = std::sqrt(8 * arc.radius() * AcGeContext::gTol.equalPoint());
            expectCrossingAt(arc, line, q, stretch + 1e-7 * std::fmax(1.0, scale.maxSize));
        }
    }
}

// ---------------------------------------------------------------------------------------
// A value that is not a number, or infinite, in any place of a curve's input makes a curve
// that crosses nothing, and every query on it returns.

template <class Build, class Check>
void forEachSpoiledValue(std::vector<double> values, Build build, Check check) {
    const double spoilers[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    check(build(values), false);  // the unspoiled input crosses
    for (size_t i = 0; i < values.size(); ++i) {
        for (double bad : spoilers) {
            std::vector<double> spoiled = values;
            spoiled[i] = bad;
            SCOPED_TRACE("value " + std::to_string(i) + " = " + std::to_string(bad));
            check(build(spoiled), true);
        }
    }
}

TEST(GeCurveProperties, NonFiniteInputInAnyPlaceCrossesNothing) {
    const AcGeCircArc2d circle(AcGePoint2d(0, 0), 2.0);
    const AcGeLineSeg2d upright(AcGePoint2d(0, -5), AcGePoint2d(0, 5));
    auto checkPlane = [&](const AcGeCurve2d& curve, bool spoiled) {
        const std::vector<AcGePoint2d> a = crossings(curve, circle);
        const std::vector<AcGePoint2d> b = crossings(curve, upright);
        const std::vector<AcGePoint2d> c = crossings(upright, curve);
        EXPECT_EQ(a.empty() && b.empty() && c.empty(), spoiled);
        curve.closestPointTo(AcGePoint2d(1, 1));
        curve.paramOf(AcGePoint2d(1, 1));
        EXPECT_FALSE(spoiled && curve.isOn(AcGePoint2d(0, 0)));
        AcGePoint2dArray samples;
        curve.getSamplePoints(5, samples);
        EXPECT_LE(samples.length(), 5);
    };
    forEachSpoiledValue(
        {-5, 0.5, 5, 0.5},
        [](const std::vector<double>& v) {
            return AcGeLineSeg2d(AcGePoint2d(v[0], v[1]), AcGePoint2d(v[2], v[3]));
        },
        checkPlane);
    forEachSpoiledValue(
        {-3, 0.5, 1, 1},
        [](const std::vector<double>& v) {
            return AcGeLine2d(AcGePoint2d(v[0], v[1]), AcGeVector2d(v[2], v[3]));
        },
        checkPlane);
    forEachSpoiledValue(
        {-2, 1, 2, 1, 1},
        [](const std::vector<double>& v) {
            return AcGeCircArc2d(AcGePoint2d(v[0], v[1]), AcGePoint2d(v[2], v[3]), v[4]);
        },
        checkPlane);
    forEachSpoiledValue(
        {1, 0, 2, 0, 3},
        [](const std::vector<double>& v) {
            return AcGeCircArc2d(AcGePoint2d(v[0], v[1]), v[2], v[3], v[4]);
        },
        checkPlane);
    forEachSpoiledValue(
        {-2, 1, 0, 3, 2, 1},
        [](const std::vector<double>& v) {
            return AcGeCircArc2d(AcGePoint2d(v[0], v[1]), AcGePoint2d(v[2], v[3]),
                                 AcGePoint2d(v[4], v[5]));
        },
        checkPlane);

    const AcGeCircArc3d ring(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 2.0);
    const AcGeLine3d yAxis(AcGePoint3d(0, -5, 0), AcGeVector3d(0, 1, 0));
    const AcGeLine3d vertical(AcGePoint3d(0, -2, -5), AcGeVector3d(0, 0, 1));
    // An upright half circle whose middle (0, -2, 0) lies on the ring and on `vertical`.
    forEachSpoiledValue(
        {0, -2.5, 0.5, 0, -2, 0, 0, -1.5, 0.5},
        [](const std::vector<double>& v) {
            return AcGeCircArc3d(AcGePoint3d(v[0], v[1], v[2]), AcGePoint3d(v[3], v[4], v[5]),
                                 AcGePoint3d(v[6], v[7], v[8]));
        },
        [&](const AcGeCircArc3d& arc, bool spoiled) {
            int n = -1, m = -1, k = -1;
            AcGePoint3d p1, p2;
            arc.intersectWith(ring, n, p1, p2);
            ring.intersectWith(arc, m, p1, p2);
            arc.intersectWith(vertical, k, p1, p2);
            EXPECT_EQ(n == 0 && m == 0 && k == 0, spoiled) << n << " " << m << " " << k;
            arc.closestPointTo(AcGePoint3d(1, 1, 1));
            AcGePoint3dArray samples;
            arc.getSamplePoints(5, samples);
            EXPECT_LE(samples.length(), 5);
        });
    forEachSpoiledValue(
        {-5, 0.5, 0, 5, 0.5, 0},
        [](const std::vector<double>& v) {
            return AcGeLineSeg3d(AcGePoint3d(v[0], v[1], v[2]), AcGePoint3d(v[3], v[4], v[5]));
        },
        [&](const AcGeLineSeg3d& seg, bool spoiled) {
            int n = -1;
            AcGePoint3d p1, p2, p;
            ring.intersectWith(seg, n, p1, p2);
            const bool withAxis = seg.intersectWith(yAxis, p);
            const bool withPlane = AcGePlane::kYZPlane.intersectWith(seg, p);
            EXPECT_EQ(n == 0 && !withAxis && !withPlane, spoiled);
            EXPECT_FALSE(spoiled && seg.isOn(AcGePoint3d(0, 0.5, 0)));
            seg.closestPointTo(AcGePoint3d(1, 1, 1));
        });
}

}  // namespace
