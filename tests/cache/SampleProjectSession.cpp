/*
 * Gives each test its own throwaway project: SetUp builds the sample in a unique temporary folder
 * and clears what earlier tests left in the lookup count and the recorded errors and message
 * boxes, and TearDown closes caches and project before deleting the folder.
 */
#include "tests/cache/SampleProjectSession.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "cache/CFloorDataBase_CacheOpr.h"
#include "cache/CVqGJLayerCache.h"
#include "support/logicdata/UIFunction.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/SampleProject.h"
#include "support/projectdb/VQERROR.h"

namespace vqtest {

void SampleProjectSession::SetUp() {
    HostSession::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "vqcache-XXXXXX").string();
    // mkdtemp rewrites the six X's in place, so pattern names the real folder only after this
    // call. On failure m_folder stays empty.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    CString error;
    ASSERT_TRUE(VqProject::CreateSampleProject(Folder(), error)) << error.ToUtf8();
    CAccessProject_LayerInfoTable::ResetLookupCount();
    VQERROR::ClearRecordedErrors();
    UIFunction::ClearRecordedMessageBoxes();
}

void SampleProjectSession::TearDown() {
    CFloorDataBase_CacheOpr::EndCache();
    CVqGJLayerCache::EndCache();
    CConnectManager::Instance()->CloseProject();
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing.
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    HostSession::TearDown();
}

CString SampleProjectSession::Folder() const { return CString::FromUtf8(m_folder.string()); }

}  // namespace vqtest
