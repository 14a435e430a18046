/*
 * Makes a fresh sample project for each test and gives shape tests helpers to load a description
 * and reach its edges. The folder is recorded only once it exists, so teardown, which also runs
 * after a failed setup, knows whether there is anything to delete.
 */
#include "SampleProjectSession.h"

#include <stdlib.h>

#include <string>

#include "host/mfc/CString.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/SampleProject.h"

namespace vqtest {

void SampleProjectSession::SetUp() {
    HostSession::SetUp();
    std::string folder = ::testing::TempDir() + "shapes-project-XXXXXX";
    // mkdtemp writes the real name over the six X's in place, so the path is usable only after
    // this call.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    m_folder = folder;
    CString error;
    ASSERT_TRUE(VqProject::CreateSampleProject(CString::FromUtf8(folder), error)) << error.ToUtf8();
}

void SampleProjectSession::TearDown() {
    CConnectManager::Instance()->CloseProject();
    // With an error code remove_all reports trouble here instead of throwing out of teardown.
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    HostSession::TearDown();
}

std::unique_ptr<CVQVectorEntityInfo> ShapeFromJson(std::wstring_view json) {
    CString error;
    auto shape = CVQVectorEntityInfo::LoadJson(CString(std::wstring(json).c_str()).ToUtf8(), error);
    EXPECT_NE(shape, nullptr) << error.ToUtf8();
    return shape;
}

// Gives null for a missing or empty entry list and for a first entry of another kind.
const CVQBianArray* EdgesOfFirstEntry(const CVQVectorEntityInfo& shape) {
    const auto* entries = shape.GetVectorDrawInfo();
    if (entries == nullptr || entries->GetSize() == 0) return nullptr;
    const CVQVectorEntityInfo_SimEnt* entry = entries->GetAt(0);
    if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_BianEnt)))
        return static_cast<const CVQVectorEntityInfo_BianEnt*>(entry)->GetBianArr();
    if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_TaiEnt)))
        return static_cast<const CVQVectorEntityInfo_TaiEnt*>(entry)->GetStartBianArr();
    return nullptr;
}

}  // namespace vqtest
