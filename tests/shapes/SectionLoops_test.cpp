// CreateEntityPubFun::GetSectionPolyLine with an insertion point and a direction: every
// outline loop of a component's entries, placed, on the sample project through the loaded
// module.

#include <memory>

#include "SampleProjectSession.h"
#include "shapes/CreateEntityPubFun.h"
#include "support/logicdata/VQVectorEntityInfo.h"
#include "support/projectdb/SLComponentManager.h"
#include "tests/geometry/GeometryExpect.h"

namespace {

using vqtest::Near;
using namespace CreateEntityPubFun;

class SectionLoops : public vqtest::SampleProjectSession {
  protected:
    // The loops of the component placed at `at` along `dir` (and `up` when given).
    AcArray<CSectioninfo> Loops(int comId, const AcGePoint3d& at, const AcGeVector3d& dir,
                                const AcGeVector3d* up = nullptr, int expected = 1) {
        AcArray<CSectioninfo> out;
        const int result = up ? GetSectionPolyLine(comId, at, dir, *up, out)
                              : GetSectionPolyLine(comId, at, dir, out);
        EXPECT_EQ(result, expected) << "component " << comId;
        return out;
    }
};

const AcGePoint3d kAt(1000, 2000, 3000);
const AcGeVector3d kDown(0, 0, -1);

::testing::AssertionResult LoopIs(const CSectioninfo& loop, const std::vector<AcGePoint3d>& points,
                                  const std::vector<double>& bulges, double tol = 1e-9) {
    if (loop.arrPoint.length() != static_cast<int>(points.size()) ||
        loop.arrBulge.length() != static_cast<int>(bulges.size()))
        return ::testing::AssertionFailure()
               << loop.arrPoint.length() << " points and " << loop.arrBulge.length() << " bulges";
    for (int k = 0; k < loop.arrPoint.length(); ++k) {
        if (auto near = Near(loop.arrPoint[k], points[k], tol); !near) return near << " at " << k;
        if (std::abs(loop.arrBulge[k] - bulges[k]) > 1e-12)
            return ::testing::AssertionFailure() << "bulge " << loop.arrBulge[k] << " at " << k;
    }
    return ::testing::AssertionSuccess();
}

// Looking down, a mirrored type turns round to look up: its frame is the world's, and its
// bulges are negated twice. KZ1 (101) and YZ1 (102) are mirrored types.
TEST_F(SectionLoops, AMirroredTypeLookingDownKeepsItsBulges) {
    const auto kz = Loops(1, kAt, kDown);
    ASSERT_EQ(kz.length(), 1);
    EXPECT_TRUE(LoopIs(kz[0],
                       {kAt + AcGeVector3d(-200, -300, 0), kAt + AcGeVector3d(200, -300, 0),
                        kAt + AcGeVector3d(200, 300, 0), kAt + AcGeVector3d(-200, 300, 0)},
                       {0, 0, 0, 0}));
    const auto yz = Loops(2, kAt, kDown);
    ASSERT_EQ(yz.length(), 1);
    EXPECT_TRUE(
        LoopIs(yz[0], {kAt + AcGeVector3d(250, 0, 0), kAt + AcGeVector3d(-250, 0, 0)}, {1, 1}));
}

// Along +X a mirrored type runs along -X: X axis (0, -1, 0), Y axis up; bulges negated once.
TEST_F(SectionLoops, AMirroredTypeAlongXTurnsItsBulges) {
    const auto yz = Loops(2, kAt, AcGeVector3d(5, 0, 0));
    ASSERT_EQ(yz.length(), 1);
    EXPECT_TRUE(
        LoopIs(yz[0], {kAt + AcGeVector3d(0, -250, 0), kAt + AcGeVector3d(0, 250, 0)}, {-1, -1}));
}

// KL1 (301) is not mirrored: looking down, its frame is X (-1, 0, 0), Y (0, -1, 0), and its
// bulges are negated once; along +Y it keeps them.
TEST_F(SectionLoops, AnUnmirroredTypeTurnsItsBulgesOnlyLookingDown) {
    const auto down = Loops(3, kAt, kDown);
    ASSERT_EQ(down.length(), 1);
    EXPECT_TRUE(LoopIs(down[0],
                       {kAt + AcGeVector3d(150, 700, 0), kAt + AcGeVector3d(-150, 700, 0),
                        kAt + AcGeVector3d(-150, 0, 0), kAt + AcGeVector3d(150, 0, 0)},
                       {0, 0, -1.0 / 3.0, 0}));
    // Along +Y: X = (0,1,0) × (0,0,-1) = (-1, 0, 0), Y = (0,1,0) × X = (0, 0, 1).
    const auto along = Loops(3, AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0));
    ASSERT_EQ(along.length(), 1);
    EXPECT_TRUE(LoopIs(along[0], {{150, 0, -700}, {-150, 0, -700}, {-150, 0, 0}, {150, 0, 0}},
                       {0, 0, 1.0 / 3.0, 0}));
}

// CT1: the platform's start outline, the ball (radius GD about its centre) and the box face
// (its three corners and the fourth that closes the parallelogram), each placed.
TEST_F(SectionLoops, EveryEntryKindGivesItsLoop) {
    const auto ct = Loops(4, kAt, kDown);
    ASSERT_EQ(ct.length(), 3);
    EXPECT_TRUE(LoopIs(ct[0],
                       {kAt + AcGeVector3d(-500, -500, 0), kAt + AcGeVector3d(500, -500, 0),
                        kAt + AcGeVector3d(500, 500, 0), kAt + AcGeVector3d(-500, 500, 0)},
                       {0, 0, 0, 0}));
    EXPECT_TRUE(
        LoopIs(ct[1], {kAt + AcGeVector3d(100, 0, 800), kAt + AcGeVector3d(-100, 0, 800)}, {1, 1}));
    EXPECT_TRUE(LoopIs(ct[2],
                       {kAt + AcGeVector3d(-500, -500, 0), kAt + AcGeVector3d(500, -500, 0),
                        kAt + AcGeVector3d(500, -500, 800), kAt + AcGeVector3d(-500, -500, 800)},
                       {0, 0, 0, 0}));
    // ZH1: the column's and the cone's circles.
    const auto zh = Loops(5, AcGePoint3d::kOrigin, kDown);
    ASSERT_EQ(zh.length(), 2);
    EXPECT_TRUE(LoopIs(zh[0], {{300, 0, 0}, {-300, 0, 0}}, {1, 1}));
    EXPECT_TRUE(LoopIs(zh[1], {{50, 0, -300}, {-50, 0, -300}}, {1, 1}));
    // JC1: the three steps and the platform.
    const auto jc = Loops(6, AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
    ASSERT_EQ(jc.length(), 2);
    EXPECT_EQ(jc[0].arrPoint.length(), 8);
    EXPECT_TRUE(LoopIs(jc[1], {{0, 0, 0}, {900, 0, 0}, {900, 600, 0}}, {0, 0, 0}));
}

// A box face counts by DTBL and stands for it in its points: "N" is the whole expression,
// ">N" is 1 and "<N" the count.
TEST_F(SectionLoops, ABoxFaceEvaluatesItsRepeatVariables) {
    auto shape = vqtest::ShapeFromJson(
        LR"({"entries": [{"kind": "CFT", "dtbl": "1+2",
        "pt1": ["N*100", ">N", "<N"], "pt2": [0, 0, 0], "pt3": [0, "N", 0]}]})");
    ASSERT_TRUE(shape);
    CSLComponentManager::Instance()->SetVectorEntityInfo(3, std::move(shape));
    const auto loops = Loops(3, AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
    ASSERT_EQ(loops.length(), 1);
    EXPECT_TRUE(LoopIs(loops[0], {{300, 1, 3}, {0, 0, 0}, {0, 3, 0}, {300, 4, 3}}, {0, 0, 0, 0}));
}

// With `up` the section is repeated by GD and its frame is X = up × dir, Y = up.
TEST_F(SectionLoops, TheFormWithUpCountsByGDAndStandsOnUp) {
    const AcGeVector3d up(0, 1, 0);
    const auto jc = Loops(6, AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 2), &up);
    ASSERT_EQ(jc.length(), 2);
    EXPECT_EQ(jc[0].arrPoint.length(), 2 * 1000 + 2) << "GD 1000 steps";
    EXPECT_TRUE(Near(jc[0].arrPoint[1], AcGePoint3d(300, 0, 0), 1e-9));
    const AcGeVector3d sideways(1, 0, 0);
    const auto kl = Loops(3, kAt, AcGeVector3d(0, -1, 0), &sideways);
    ASSERT_EQ(kl.length(), 1);
    // X = (1,0,0) × (0,-1,0) = (0, 0, -1), Y = (1, 0, 0), Z = (0, -1, 0).
    EXPECT_TRUE(Near(kl[0].arrPoint[0], kAt + AcGeVector3d(-700, 0, 150), 1e-9));
}

// The loops move with the insertion point, and the direction's length does not count.
TEST_F(SectionLoops, MovingTheInsertionPointMovesEveryPoint) {
    const AcGeVector3d dir = AcGeVector3d(1, 2, 3).normal();
    const auto here = Loops(4, AcGePoint3d::kOrigin, dir);
    const auto there = Loops(4, kAt, dir * 7.0);
    ASSERT_EQ(here.length(), 3);
    ASSERT_EQ(there.length(), 3);
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(here[k].arrPoint.length(), there[k].arrPoint.length());
        for (int p = 0; p < here[k].arrPoint.length(); ++p)
            EXPECT_TRUE(Near(there[k].arrPoint[p], here[k].arrPoint[p] + kAt.asVector(), 1e-9));
        for (int b = 0; b < here[k].arrBulge.length(); ++b)
            EXPECT_EQ(there[k].arrBulge[b], here[k].arrBulge[b]);
    }
}

TEST_F(SectionLoops, FailuresEmptyTheResultOrKeepTheLoopsSoFar) {
    AcArray<CSectioninfo> out;
    out.append(CSectioninfo());
    EXPECT_EQ(GetSectionPolyLine(99, AcGePoint3d::kOrigin, kDown, out), 0);
    EXPECT_EQ(out.length(), 0);
    // A description whose second entry is of no known kind: the first loop stays, unplaced.
    auto shape = vqtest::ShapeFromJson(
        LR"({"entries": [{"kind": "QIU", "gd": "10",
        "center": [0, 0, 0]}]})");
    ASSERT_TRUE(shape);
    shape->AddEntry(std::make_unique<CVQVectorEntityInfo_SimEnt>());
    CSLComponentManager::Instance()->SetVectorEntityInfo(3, std::move(shape));
    const auto kept = Loops(3, kAt, kDown, nullptr, 0);
    ASSERT_EQ(kept.length(), 1);
    EXPECT_TRUE(LoopIs(kept[0], {{10, 0, 0}, {-10, 0, 0}}, {1, 1}));
    // A section with an edge of no known kind, after its message box.
    auto broken = std::make_unique<CVQVectorEntityInfo>();
    auto section = std::make_unique<CVQVectorEntityInfo_JM>();
    section->AddBian(std::make_unique<CVQVectorEntityInfo_Bian>());
    broken->AddEntry(std::move(section));
    CSLComponentManager::Instance()->SetVectorEntityInfo(3, std::move(broken));
    EXPECT_EQ(Loops(3, kAt, kDown, nullptr, 0).length(), 0);
}

}  // namespace
