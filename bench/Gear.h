#pragma once
// The outlines the speed comparisons run on: a 32-tooth gear of N vertices, counter-clockwise,
// its radius running between 850 and 1000 times N / 1000 millimetres, so that edges stay a
// few millimetres long at every size (about 6 mm along the rims, 19 mm on the flanks). The
// arc gear has every other edge an arc of bulge 0.2. Peers that have no arcs get each arc as
// 16 chords.

#include <cmath>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"

namespace vqbench {

struct GearVertex {
    double x;
    double y;
    double bulge;
};

struct GearPoint {
    double x;
    double y;
};

constexpr int kGearTeeth = 32;
constexpr double kGearArcBulge = 0.2;
constexpr int kChordsPerArc = 16;

// The radius of the gear of `vertices` vertices at turn `fraction` (0 to 1) of a full turn:
// a quarter of each tooth's period rising, a quarter on the tip, a quarter falling, a quarter
// at the root.
inline double GearRadius(int vertices, double fraction) {
    const double scale = vertices / 1000.0;
    const double tooth = fraction * kGearTeeth - std::floor(fraction * kGearTeeth);
    double height = 0.0;
    if (tooth < 0.25)
        height = tooth / 0.25;
    else if (tooth < 0.5)
        height = 1.0;
    else if (tooth < 0.75)
        height = (0.75 - tooth) / 0.25;
    return (850.0 + 150.0 * height) * scale;
}

inline std::vector<GearVertex> GearVertices(int vertices, bool withArcs) {
    constexpr double kTwoPi = 6.283185307179586;
    std::vector<GearVertex> gear;
    gear.reserve(static_cast<size_t>(vertices));
    for (int i = 0; i < vertices; ++i) {
        const double fraction = static_cast<double>(i) / vertices;
        const double radius = GearRadius(vertices, fraction);
        gear.push_back({radius * std::cos(kTwoPi * fraction), radius * std::sin(kTwoPi * fraction),
                        withArcs && i % 2 == 1 ? kGearArcBulge : 0.0});
    }
    return gear;
}

inline void FillGear(AcDbPolyline& polyline, int vertices, bool withArcs) {
    const std::vector<GearVertex> gear = GearVertices(vertices, withArcs);
    for (size_t i = 0; i < gear.size(); ++i)
        polyline.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(gear[i].x, gear[i].y),
                             gear[i].bulge);
    polyline.setClosed(true);
}

// The ring of points of the gear, counter-clockwise, each arc as kChordsPerArc chords; the
// first point is not repeated at the end.
inline std::vector<GearPoint> GearChordPoints(int vertices, bool withArcs) {
    const std::vector<GearVertex> gear = GearVertices(vertices, withArcs);
    std::vector<GearPoint> points;
    points.reserve(gear.size() * (withArcs ? kChordsPerArc / 2 + 1 : 1));
    for (size_t i = 0; i < gear.size(); ++i) {
        const GearVertex& a = gear[i];
        const GearVertex& b = gear[(i + 1) % gear.size()];
        points.push_back({a.x, a.y});
        if (a.bulge == 0.0) continue;
        // The centre lies left of the chord for a counter-clockwise arc (positive bulge).
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double toCentre = (1.0 - a.bulge * a.bulge) / (4.0 * a.bulge);
        const double cx = (a.x + b.x) / 2.0 - dy * toCentre;
        const double cy = (a.y + b.y) / 2.0 + dx * toCentre;
        const double radius = std::hypot(a.x - cx, a.y - cy);
        const double start = std::atan2(a.y - cy, a.x - cx);
        const double sweep = 4.0 * std::atan(a.bulge);
        for (int k = 1; k < kChordsPerArc; ++k) {
            const double angle = start + sweep * k / kChordsPerArc;
            points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
        }
    }
    return points;
}

// Query points for the point-in-outline benchmarks: about half inside and half outside,
// spread round the gear and across its teeth.
inline std::vector<GearPoint> GearQueryPoints(int vertices, int count) {
    constexpr double kTwoPi = 6.283185307179586;
    std::vector<GearPoint> points;
    for (int k = 0; k < count; ++k) {
        const double fraction = (k + 0.37) / count;
        const double radius = GearRadius(vertices, 0.0) * (0.6 + 0.5 * ((k * 7) % count) / count);
        points.push_back(
            {radius * std::cos(kTwoPi * fraction), radius * std::sin(kTwoPi * fraction)});
    }
    return points;
}

}  // namespace vqbench
