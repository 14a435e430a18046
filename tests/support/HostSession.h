#pragma once
// Test fixture that starts a host for one test: a document with a fresh default drawing,
// current and working; the application module loaded through the host's loader, as the
// host CAD program would; an empty input script and nothing recorded yet. At the end the
// module is unloaded, the document destroyed and the editor reset.

#include <gtest/gtest.h>

#include "host/rx/AppLoader.h"

class AcApDocument;
class AcDbDatabase;

namespace vqtest {

class HostSession : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    AcRxLoadedModule& module() { return m_module; }
    AcApDocument* document() const { return m_document; }
    AcDbDatabase* database() const;

  private:
    AcRxLoadedModule m_module;
    AcApDocument* m_document = nullptr;
};

}  // namespace vqtest
