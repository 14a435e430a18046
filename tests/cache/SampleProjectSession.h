#pragma once
// A host session (the module loaded, a document with a fresh drawing) on the sample
// project, created in a fresh folder for each test and removed with everything in it
// afterwards. The project caches are closed at the end, so that no test leaves them open
// for the next.

#include <filesystem>

#include "host/mfc/CString.h"
#include "tests/support/HostSession.h"

namespace vqtest {

class SampleProjectSession : public HostSession {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& FolderPath() const { return m_folder; }
    // The project folder as the project service gives it.
    CString Folder() const;

  private:
    std::filesystem::path m_folder;
};

}  // namespace vqtest
