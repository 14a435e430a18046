// The repair's indexed scan against the pairwise scan written straight from its description
// (ReferenceRepair), on random lattice outlines full of spikes, loops back over earlier
// edges, collinear runs, repeated points and ends within the half-millimetre reach: the
// same edges (every point exactly), the same codes and the same message boxes.

#include <random>

#include "CodedOutline.h"
#include "ReferenceRepair.h"
#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "shapes/CVQ_SpecPolyline.h"
#include "support/logicdata/UIFunction.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::CodedOutline;

class RepairSameness : public vqtest::HostSession {};

// A walk on a lattice of `unit` millimetres that often turns back on itself or stops,
// sometimes along an arc, sometimes by a step far below the lattice.
CodedOutline RandomOutline(std::mt19937& random, int vertices, double unit) {
    static const int kDirections[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                          {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> direction(0, 7), steps(0, 3);
    CodedOutline outline;
    outline.closed = chance(random) < 0.7;
    int d = direction(random);
    double x = 0.0, y = 0.0;
    for (int k = 0; k < vertices; ++k) {
        const double turn = chance(random);
        if (turn < 0.3) {
            d = (d + 4) % 8;  // back the way it came
        } else if (turn < 0.6) {
            d = direction(random);
        }
        const double bulge = chance(random) < 0.08 ? (chance(random) < 0.5 ? 0.4 : -0.4) : 0.0;
        outline.vertices.push_back({x, y, bulge, k + 1});
        const double length = chance(random) < 0.05 ? 5e-5 : unit * steps(random);
        x += kDirections[d][0] * length;
        y += kDirections[d][1] * length;
    }
    return outline;
}

// Compares the edges of two lists exactly and says where they part.
::testing::AssertionResult SameEdges(const CVQ_SpecPolyline& actual,
                                     const CVQ_SpecPolyline& expected) {
    if (actual.GetBianCount() != expected.GetBianCount())
        return ::testing::AssertionFailure()
               << actual.GetBianCount() << " edges instead of " << expected.GetBianCount();
    for (int k = 0; k < actual.GetBianCount(); ++k) {
        const CPolyline_BianInfo* a = actual.GetPolylineBian(k);
        const CPolyline_BianInfo* e = expected.GetPolylineBian(k);
        if (!(a->GetStartPointInfo()->GetPointPt3d() == e->GetStartPointInfo()->GetPointPt3d()) ||
            !(a->GetEndPointInfo()->GetPointPt3d() == e->GetEndPointInfo()->GetPointPt3d()) ||
            a->GetBugle() != e->GetBugle() || a->GetDataInfo() != e->GetDataInfo())
            return ::testing::AssertionFailure() << "edge " << k << " differs";
    }
    return ::testing::AssertionSuccess();
}

struct Tally {
    int cut = 0;    // outlines that lost edges
    int boxes = 0;  // outlines whose scan reported an unexpected case
};

void CheckSameAsReference(const CodedOutline& input, const AcGeVector3d& normal, Tally& tally) {
    const auto repaired = vqtest::EdgeListOf(input, normal);
    const auto reference = vqtest::EdgeListOf(input, normal);
    UIFunction::ClearRecordedMessageBoxes();
    ASSERT_EQ(vqtest::RepairPasses().RemoveVertexNotNeed(repaired.get(), AcGeTol(0.001, 1e-10), 3),
              1);
    const size_t boxes = UIFunction::RecordedMessageBoxes().size();
    UIFunction::ClearRecordedMessageBoxes();
    vqtest::ReferenceRepair(*reference);
    EXPECT_TRUE(SameEdges(*repaired, *reference)) << input.Describe();
    EXPECT_EQ(boxes, UIFunction::RecordedMessageBoxes().size()) << input.Describe();
    tally.cut += repaired->GetBianCount() < input.EdgeCount();
    tally.boxes += boxes > 0;
}

TEST_F(RepairSameness, SmallOutlinesOnLatticesFinerAndCoarserThanTheReach) {
    std::mt19937 random(20240611);
    Tally tally;
    const int outlines = 600;
    for (int n = 0; n < outlines; ++n) {
        const double unit = n % 3 == 0 ? 0.3 : (n % 3 == 1 ? 1.0 : 25.0);
        CheckSameAsReference(RandomOutline(random, 4 + n % 40, unit), AcGeVector3d::kZAxis, tally);
        if (HasFailure()) return;
    }
    // The walks meet the faults the scan cuts, and the cases it cannot join.
    EXPECT_GT(tally.cut, outlines / 2);
    EXPECT_GT(tally.boxes, outlines / 20);
}

TEST_F(RepairSameness, LongOutlines) {
    std::mt19937 random(7);
    Tally tally;
    for (int n = 0; n < 4; ++n)
        CheckSameAsReference(RandomOutline(random, 400, 10.0), AcGeVector3d::kZAxis, tally);
    EXPECT_EQ(tally.cut, 4);
}

// The same far from the origin and in a tilted plane, where the scan's index works in the
// plane of the outline's normal.
TEST_F(RepairSameness, FarAwayAndTiltedOutlines) {
    std::mt19937 random(99);
    Tally tally;
    const AcGeVector3d tilted = AcGeVector3d(0.3, -0.5, 0.8).normal();
    for (int n = 0; n < 60; ++n) {
        const CodedOutline outline = vqtest::Moved(RandomOutline(random, 30, 10.0), 1.0, 4e5, -7e5);
        CheckSameAsReference(outline, AcGeVector3d::kZAxis, tally);
        CheckSameAsReference(outline, tilted, tally);
        if (HasFailure()) return;
    }
    EXPECT_GT(tally.cut, 60);
}

}  // namespace
