#pragma once
// A host session with the sample project open: six components whose shape descriptions use
// every entry and edge kind, made in a fresh folder that is removed afterwards.
//
//   1 KZ1 type 101  section 400 × 600 about the origin (four lines)
//   2 YZ1 type 102  round column, radius 250
//   3 KL1 type 301  section 300 × 700 whose top is an arc through (0, 50)
//   4 CT1 type 501  platform 1000 × 1000, a ball of radius 100 at height 800, a box face
//   5 ZH1 type 601  column on a circle of radius 300, cone on a circle of radius 50
//   6 JC1 type 801  three steps of 300 × 200 by one repeated edge, a platform of three lines

#include <filesystem>
#include <memory>
#include <string_view>

#include "support/logicdata/VQVectorEntityInfo.h"
#include "tests/support/HostSession.h"

namespace vqtest {

class SampleProjectSession : public HostSession {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::filesystem::path m_folder;
};

// A shape description from JSON (format in CVQVectorEntityInfo); fails the test on error.
std::unique_ptr<CVQVectorEntityInfo> ShapeFromJson(std::wstring_view json);

// The edges of the description's first entry (an outline).
const CVQBianArray* EdgesOfFirstEntry(const CVQVectorEntityInfo& shape);

}  // namespace vqtest
