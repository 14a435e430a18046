/*
 * Builds the host's global state for each test and takes it down in reverse, module before
 * documents, with an editor reset at both ends.
 */
#include "tests/support/HostSession.h"

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcApDocManager.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/EditorReset.h"
#include "host/mfc/Utf8.h"

namespace vqtest {

void HostSession::SetUp() {
    vqed::ResetEditor();
    vqed::StartDocumentManager();
    m_document = acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Drawing1.dwg");
    acDocManager->setCurDocument(m_document);
    acdbHostApplicationServices()->setWorkingDatabase(m_document->database());
    ASSERT_EQ(m_module.load(VQ_MODULE_PATH), Acad::eOk) << vqmfc::WideToUtf8(m_module.error());
}

void HostSession::TearDown() {
    // GoogleTest calls TearDown even when an assertion in SetUp has failed, so the module may not
    // be loaded here.
    if (m_module.isLoaded()) {
        EXPECT_EQ(m_module.unload(), Acad::eOk);
    }
    if (acDocManager != nullptr) acDocManager->destroyAllDocuments();
    // The working database was that of a document just destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_document = nullptr;
    vqed::ResetEditor();
}

AcDbDatabase* HostSession::database() const {
    return m_document != nullptr ? m_document->database() : nullptr;
}

}  // namespace vqtest
