#pragma once
// Test fixture that starts a host for one test: the application module loaded through the
// host's loader, as the host CAD program would, and unloaded at the end.

#include <gtest/gtest.h>

#include "host/rx/AppLoader.h"

namespace vqtest {

class HostSession : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    AcRxLoadedModule& module() { return m_module; }

  private:
    AcRxLoadedModule m_module;
};

}  // namespace vqtest
