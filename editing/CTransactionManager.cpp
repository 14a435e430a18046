/*
 * Starts a transaction on the document current at construction and ends it in the destructor. The
 * stored document pointer links the two; a null one turns both into no-ops.
 */
#include "editing/CTransactionManager.h"

#include <memory>

#include "host/ed/AcApDocManager.h"

namespace {

AcApDocument* CurrentDocument() {
    return acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
}

// Whether the document manager still holds the document.
bool IsOpen(const AcApDocument* document) {
    if (acDocManager == nullptr) return false;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step()) {
        // Addresses alone are compared, so a document closed in the meantime is not dereferenced.
        if (it->document() == document) return true;
    }
    return false;
}

}  // namespace

CTransactionManager::CTransactionManager() : m_document(CurrentDocument()) {
    if (m_document != nullptr) m_document->transactionManager()->startTransaction();
}

CTransactionManager::~CTransactionManager() {
    if (m_document != nullptr && IsOpen(m_document)) {
        m_document->transactionManager()->endTransaction();
    }
}
