#include "tests/support/HostSession.h"

#include "host/mfc/Utf8.h"

namespace vqtest {

void HostSession::SetUp() {
    ASSERT_EQ(m_module.load(VQ_MODULE_PATH), Acad::eOk) << vqmfc::WideToUtf8(m_module.error());
}

void HostSession::TearDown() {
    if (m_module.isLoaded()) {
        EXPECT_EQ(m_module.unload(), Acad::eOk);
    }
}

}  // namespace vqtest
