#pragma once
// What the tests of the drawing jobs share: running vqcad, a temporary folder per test, and
// small drawings of polylines written and read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/ge/AcGePoint2d.h"
#include "tests/tools/VqcadRun.h"

namespace vqtest {

struct Vertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

struct Outline {
    std::vector<Vertex> vertices;
    bool closed = true;
    // Normal (0, 0, -1), as other programs write mirrored outlines: the vertices are then in
    // that plane's coordinates, x running against the world's.
    bool mirrored = false;
};

// A polyline as a drawing holds it, with the figures the tests compare.
struct ReadOutline {
    std::string handle;
    Outline outline;
    double area = 0.0;  // with the closing segment and the arcs, not signed
    AcGePoint2d min;    // of the world extents
    AcGePoint2d max;
    double normalZ = 1.0;
};

// Saves a drawing whose model space holds the outlines as polylines, in order; gives their
// handles.
std::vector<std::string> SaveOutlines(const std::filesystem::path& file,
                                      const std::vector<Outline>& outlines);
// The polylines of the drawing's model space, in order; a failed read fails the test.
std::vector<ReadOutline> ReadOutlines(const std::filesystem::path& file);

// A fresh folder for the running test, removed afterwards, and the name of the drawing the
// test starts from in it.
class JobTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path m_folder;
    std::filesystem::path m_drawing;  // plan.dxf in the folder
};

// The whole content of a file, as bytes (empty when it cannot be read).
std::string FileText(const std::filesystem::path& file);

}  // namespace vqtest
