// Cost of one call of the plane curve operations that the offset and intersection code
// runs per pair of edges: segment–segment, arc–arc and arc–segment crossings, and closest
// points. Each benchmark cycles through a fixed pool of random cases of a storey plan
// (coordinates to 10^4, edges 1 to 10^3 long), about half of which cross.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLineSeg2d.h"

namespace {

constexpr unsigned kPoolSize = 4096;  // a power of two, so the index wraps with a mask
constexpr unsigned kMask = kPoolSize - 1;
constexpr double kPi = 3.14159265358979323846;

class Cases {
  public:
    Cases() {
        for (unsigned i = 0; i < kPoolSize; i += 2) {
            const AcGePoint2d at(uniform(-1e4, 1e4), uniform(-1e4, 1e4));
            const AcGeLineSeg2d segment(at, at + direction() * size());
            const AcGeCircArc2d arc(at, at + direction() * size(), bulge());
            // The second of a pair passes through a point of the first, or starts
            // somewhere near it and mostly misses.
            const bool crossing = uniform(0.0, 1.0) < 0.5;
            const AcGePoint2d onSegment = segment.evalPoint(uniform(0.1, 0.9));
            double start = 0, end = 0;
            arc.getInterval(start, end);
            const AcGePoint2d onArc = arc.evalPoint(start + (end - start) * uniform(0.1, 0.9));
            const AcGePoint2d nearby = near(at);
            const AcGeVector2d v = direction();
            const double length = size();
            const double back = length * uniform(0.1, 0.9);
            const AcGePoint2d fromSegment = crossing ? onSegment - v * back : nearby;
            const AcGePoint2d fromArc = crossing ? onArc - v * back : nearby;
            const AcGePoint2d via = crossing ? onArc : nearby + v * length;
            m_segments.push_back(segment);
            m_segments.emplace_back(fromSegment, fromSegment + v * length);
            m_arcs.push_back(arc);
            m_arcs.emplace_back(via + direction() * size(), via, via + direction() * size());
            m_segmentsAtArcs.push_back(segment);
            m_segmentsAtArcs.emplace_back(fromArc, fromArc + v * length);
            m_points.push_back(near(at));
            m_points.push_back(near(at));
        }
    }

    // Entries 2k and 2k + 1 are a pair: segment and segment, arc and arc, arc and the
    // segment at it. About half of the pairs cross.
    const AcGeLineSeg2d& segment(unsigned i) const { return m_segments[i & kMask]; }
    const AcGeCircArc2d& arc(unsigned i) const { return m_arcs[i & kMask]; }
    const AcGeLineSeg2d& segmentAtArc(unsigned i) const { return m_segmentsAtArcs[i & kMask]; }
    const AcGePoint2d& point(unsigned i) const { return m_points[i & kMask]; }

  private:
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_engine);
    }
    AcGeVector2d direction() {
        const double a = uniform(0.0, 2 * kPi);
        return AcGeVector2d(std::cos(a), std::sin(a));
    }
    double size() { return std::exp(uniform(0.0, std::log(1e3))); }
    double bulge() { return (uniform(0.0, 1.0) < 0.5 ? 1 : -1) * uniform(0.05, 2.0); }
    AcGePoint2d near(const AcGePoint2d& p) { return p + direction() * uniform(0.0, 500.0); }

    std::mt19937_64 m_engine{20240611};
    std::vector<AcGeLineSeg2d> m_segments;
    std::vector<AcGeCircArc2d> m_arcs;
    std::vector<AcGeLineSeg2d> m_segmentsAtArcs;
    std::vector<AcGePoint2d> m_points;
};

const Cases& cases() {
    static const Cases instance;
    return instance;
}

void BM_SegmentSegmentIntersect(benchmark::State& state) {
    const Cases& c = cases();
    unsigned i = 0;
    for (auto _ : state) {
        AcGePoint2d p;
        benchmark::DoNotOptimize(c.segment(i).intersectWith(c.segment(i + 1), p));
        benchmark::DoNotOptimize(p);
        i += 2;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SegmentSegmentIntersect);

void BM_ArcArcIntersect(benchmark::State& state) {
    const Cases& c = cases();
    unsigned i = 0;
    for (auto _ : state) {
        int n = 0;
        AcGePoint2d p1, p2;
        benchmark::DoNotOptimize(c.arc(i).intersectWith(c.arc(i + 1), n, p1, p2));
        benchmark::DoNotOptimize(p1);
        benchmark::DoNotOptimize(p2);
        i += 2;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArcArcIntersect);

void BM_SegmentArcIntersect(benchmark::State& state) {
    const Cases& c = cases();
    unsigned i = 0;
    for (auto _ : state) {
        int n = 0;
        AcGePoint2d p1, p2;
        benchmark::DoNotOptimize(c.arc(i).intersectWith(c.segmentAtArc(i + 1), n, p1, p2));
        benchmark::DoNotOptimize(p1);
        benchmark::DoNotOptimize(p2);
        i += 2;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SegmentArcIntersect);

void BM_SegmentClosestPoint(benchmark::State& state) {
    const Cases& c = cases();
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.segment(i).closestPointTo(c.point(i + 1)));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SegmentClosestPoint);

void BM_ArcClosestPoint(benchmark::State& state) {
    const Cases& c = cases();
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.arc(i).closestPointTo(c.point(i + 1)));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArcClosestPoint);

}  // namespace
