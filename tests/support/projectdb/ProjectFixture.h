#pragma once
// A fresh project folder for each test, removed afterwards with whatever the test left in
// it. The project it opens is closed at the end.

#include <gtest/gtest.h>

#include <filesystem>

#include "host/mfc/CString.h"

namespace vqtest {

class ProjectTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& FolderPath() const { return m_folder; }
    CString Folder() const;
    // Opens the project of the folder (creating it the first time); fails the test on error.
    void Open();
    // Closes and opens the project again, as a later session would.
    void Reopen();

  private:
    std::filesystem::path m_folder;
};

}  // namespace vqtest
