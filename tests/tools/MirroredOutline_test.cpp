/*
 * A square with a downward normal goes through the offset, point and repair jobs, and the results
 * are checked in world coordinates. Its stored x values are the negated world ones, so a job that
 * ignored the normal would work at -200..-100 instead of 100..200. Each test saves the drawing,
 * runs one job on it and checks the figures or the printed verdicts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/JobDrawings.h"

// Outlines whose normal is (0, 0, -1), as other programs write mirrored outlines: every job
// works on them in their own plane, as on the same outline drawn with normal +Z.

namespace {

using vqtest::Outline;
using vqtest::Quoted;
using vqtest::ReadOutline;
using vqtest::Vqcad;

constexpr double kTolerance = 1e-6;

// The square 100..200 x 0..100 of the world, as a mirrored outline holds it.
const Outline kMirrored = {{{-100, 0}, {-200, 0}, {-200, 100}, {-100, 100}}, true, true};

class MirroredOutline : public vqtest::JobTest {};

TEST_F(MirroredOutline, OffsetOutwardsGrowsItAndInwardsShrinksItInItsPlane) {
    vqtest::SaveOutlines(m_drawing, {kMirrored});
    const struct {
        double distance;
        double area;
        AcGePoint2d min;
        AcGePoint2d max;
    } cases[] = {
        {10, 120 * 120, {90, -10}, {210, 110}},
        {-10, 80 * 80, {110, 10}, {190, 90}},
    };
    // Outwards by 10 the side grows to 100 + 2 * 10 = 120 and the world box to 90..210 by
    // -10..110; inwards by 10 the side is 80.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const auto result = m_folder / "offset.dxf";
        const vqtest::JobRun run = Vqcad("offset " + Quoted(m_drawing) + " " + Quoted(result) +
                                         " -d " + std::to_string(c.distance));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<ReadOutline> read = vqtest::ReadOutlines(result);
        ASSERT_EQ(read.size(), 2u);
        // The source comes first and the appended offset second.
        const ReadOutline& offset = read[1];
        // The area is compared relative to its size, the coordinates below by a fixed amount.
        EXPECT_NEAR(offset.area, c.area, kTolerance * c.area);
        EXPECT_EQ(offset.normalZ, -1.0);
        EXPECT_NEAR(offset.min.x, c.min.x, kTolerance);
        EXPECT_NEAR(offset.min.y, c.min.y, kTolerance);
        EXPECT_NEAR(offset.max.x, c.max.x, kTolerance);
        EXPECT_NEAR(offset.max.y, c.max.y, kTolerance);
    }
}

TEST_F(MirroredOutline, PointsAreInsideOrOutsideWhereTheWorldShowsThem) {
    vqtest::SaveOutlines(m_drawing, {kMirrored});
    // The points are given in world coordinates. The first is stored as x = -150 in the outline's
    // plane; the second would be inside if the stored vertices were taken for world ones.
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(m_drawing) + " 150,50 -150,50 250,50");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("150,50 inside"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("-150,50 outside"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("250,50 outside"), std::string::npos) << run.output;
}

TEST_F(MirroredOutline, RepairKeepsItWhereItIs) {
    Outline doubled = kMirrored;
    // Doubles the second vertex, which gives five vertices and one edge of zero length. The repair
    // has to bring this back to four without moving the square or turning its normal.
    doubled.vertices.insert(doubled.vertices.begin() + 1, {-200, 0});
    vqtest::SaveOutlines(m_drawing, {doubled});
    const auto result = m_folder / "repaired.dxf";
    const vqtest::JobRun run = Vqcad("repair " + Quoted(m_drawing) + " " + Quoted(result));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<ReadOutline> read = vqtest::ReadOutlines(result);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].outline.vertices.size(), 4u);
    EXPECT_EQ(read[0].normalZ, -1.0);
    EXPECT_NEAR(read[0].area, 100 * 100, kTolerance);
    EXPECT_NEAR(read[0].min.x, 100, kTolerance);
    EXPECT_NEAR(read[0].max.x, 200, kTolerance);
}

}  // namespace
