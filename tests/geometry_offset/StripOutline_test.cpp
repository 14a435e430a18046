// MovePolyMYC: the closed outline of strips along the edges of a small polyline.

#include <cmath>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry_offset/OffsetCases.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;
using vqtest::PolyVertex;

class StripOutline : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
};

// Takes values in the order of the polyline's edges, the first for the edge that leaves vertex 0.
AcGeDoubleArray Distances(std::initializer_list<double> values) {
    AcGeDoubleArray distances;
    for (double d : values) distances.append(d);
    return distances;
}

// Both parts of a unit vector at 45 degrees, about 0.7071: the shift of a slanted edge moved by 1.
const double kS = std::sqrt(0.5);

// Each edge adds three vertices to the outline: its moved start, its moved end and its own end. In
// the first case, edge (0, 0)-(10, 0) with distance 1 gives (0, -1), (10, -1), (10, 0), and the
// next with distance 2 gives (12, 0), (12, 10), (10, 10). For a closed ring a positive distance
// points outwards in either direction of travel.
TEST_F(StripOutline, StripsLieOutsideTheEdgesOfARing) {
    struct Case {
        const char* what;
        std::vector<PolyVertex> vertices;
        bool closed;
        AcGeDoubleArray distances;
        std::vector<PolyVertex> expected;
    };
    // Skipped edges still use up their distance: the 5 in the repeated-vertex case belongs to the
    // edge of length zero. In the arc case the half circle has its centre at (5, 0), so radius 5
    // becomes 6 and its ends move to (-1, 0) and (11, 0). Edges with distance 0 add just their end
    // vertex, since the moved points would repeat those already there.
    const Case cases[] = {
        {"counter-clockwise square",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         true,
         Distances({1, 2, 3, 4}),
         {{0, -1},
          {10, -1},
          {10, 0},
          {12, 0},
          {12, 10},
          {10, 10},
          {10, 13},
          {0, 13},
          {0, 10},
          {-4, 10},
          {-4, 0},
          {0, 0}}},
        {"clockwise square",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
         true,
         Distances({1, 2, 3, 4}),
         {{-1, 0},
          {-1, 10},
          {0, 10},
          {0, 12},
          {10, 12},
          {10, 10},
          {13, 10},
          {13, 0},
          {10, 0},
          {10, -4},
          {0, -4},
          {0, 0}}},
        {"a triangle takes the first three distances",
         {{0, 0}, {10, 0}, {0, 10}},
         true,
         Distances({1, 1, 1, 99}),
         {{0, -1},
          {10, -1},
          {10, 0},
          {10 + kS, kS},
          {kS, 10 + kS},
          {0, 10},
          {-1, 10},
          {-1, 0},
          {0, 0}}},
        {"an edge whose ends meet adds no strip",
         {{0, 0}, {10, 0}, {10, 0}, {0, 10}},
         true,
         Distances({1, 5, 1, 1}),
         {{0, -1},
          {10, -1},
          {10, 0},
          {10 + kS, kS},
          {kS, 10 + kS},
          {0, 10},
          {-1, 10},
          {-1, 0},
          {0, 0}}},
        {"an open polyline has its strips on the left, its last vertex paired with the first",
         {{0, 0}, {0, 10}, {10, 10}},
         false,
         Distances({1, 1, 1, 0}),
         {{-1, 0},
          {-1, 10},
          {0, 10},
          {0, 11},
          {10, 11},
          {10, 10},
          {10 + kS, 10 - kS},
          {kS, -kS},
          {0, 0}}},
        {"an arc becomes a chord between its moved ends",
         {{0, 0, 1}, {10, 0}, {10, 10}},
         true,
         Distances({1, 0, 0, 0}),
         {{-1, 0}, {11, 0}, {10, 0}, {10, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polyline = MakePolyline(c.vertices, c.closed);
        AcDbPolyline output;
        ASSERT_EQ(geo->MovePolyMYC(*polyline, c.distances, output), 1);
        // The result is closed even where the input is open, because the strip from the last
        // vertex to the first completes it.
        EXPECT_TRUE(output.isClosed());
        EXPECT_TRUE(vqtest::SameOutline(vqtest::VerticesOf(output), c.expected, true, true, 1.0));
    }
}

// There must be exactly four distances, even for a triangle, which leaves the last one unused, and
// the polyline must have three or four vertices.
TEST_F(StripOutline, RefusesWhatItHasNoDistancesFor) {
    const std::vector<PolyVertex> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A half circle of radius 5 below its chord: moved 5 towards its centre it vanishes.
    const std::vector<PolyVertex> halfDisc = {{0, 0, 1}, {10, 0}, {5, 10}};
    struct Case {
        const char* what;
        std::vector<PolyVertex> vertices;
        AcGeDoubleArray distances;
    };
    // All but the last row fail on their counts. In the last, the counts are fine but the distance
    // of -5 brings the arc's radius from 5 to 0, which leaves no arc to take ends from.
    const Case cases[] = {
        {"three distances", square, Distances({1, 1, 1})},
        {"five distances", square, Distances({1, 1, 1, 1, 1})},
        {"two vertices", {{0, 0}, {10, 0}}, Distances({1, 1, 1, 1})},
        {"five vertices", {{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}}, Distances({1, 1, 1, 1})},
        {"an arc moved onto its centre", halfDisc, Distances({-5, 1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polyline = MakePolyline(c.vertices, true);
        // A small open outline away from the inputs. Finding it unchanged afterwards shows that
        // the refusal came before anything was written.
        const auto output = MakePolyline({{-7, -7}, {-3, -7}}, false);
        EXPECT_EQ(geo->MovePolyMYC(*polyline, c.distances, *output), 0);
        EXPECT_TRUE(vqtest::SameOutline(vqtest::VerticesOf(*output), {{-7, -7}, {-3, -7}}, false,
                                        true, 1.0));
    }
}

}  // namespace
