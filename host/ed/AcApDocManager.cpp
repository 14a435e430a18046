/*
 * Keeps the open documents and tells reactors as they are created, made current and destroyed.
 * Each notification loop runs over a copy of the reactor list, so a reactor can add or remove
 * reactors from its callback without upsetting the loop. Closing a document clears the current
 * document and the working database when they refer to it, before its memory goes.
 */
#include "host/ed/AcApDocManager.h"

#include <algorithm>

#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcDbHostApplicationServices.h"

namespace {

// Made on first use and kept until it is shut down (it is never destroyed by static
// destruction, whose order across the host's files is not fixed).
AcApDocManager*& Manager() {
    // The initialiser runs once only, so after a shutdown this stays null until
    // StartDocumentManager assigns a new manager through the returned reference.
    static AcApDocManager* manager = new AcApDocManager();
    return manager;
}

}  // namespace

AcApDocManager::~AcApDocManager() { destroyAllDocuments(); }

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
    return new AcApDocumentIterator(m_documents);
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
    if (reactor == nullptr) return;
    // Reactors are held as plain pointers and not owned; this class never deletes them.
    if (std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end()) {
        m_reactors.push_back(reactor);
    }
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

AcApDocument* AcApDocManager::createDocument(std::unique_ptr<AcDbDatabase> database,
                                             const std::wstring& fileName) {
    m_documents.push_back(std::make_unique<AcApDocument>(std::move(database), fileName));
    AcApDocument* document = m_documents.back().get();
    for (AcApDocManagerReactor* reactor : reactorsSnapshot()) reactor->documentCreated(document);
    return document;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* document) {
    // Null passes this check and clears the current document, which no reactor is told about.
    if (document != nullptr && !holds(document)) return Acad::eInvalidInput;
    m_current = document;
    if (document != nullptr) {
        for (AcApDocManagerReactor* reactor : reactorsSnapshot()) {
            reactor->documentBecameCurrent(document);
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::destroyDocument(AcApDocument* document) {
    if (document == nullptr || !holds(document)) return Acad::eInvalidInput;
    for (AcApDocManagerReactor* reactor : reactorsSnapshot()) {
        reactor->documentToBeDestroyed(document);
    }
    // Copied because documentDestroyed is sent after the erase, when the document's own string is
    // gone.
    const std::wstring fileName = document->fileName();
    if (m_current == document) m_current = nullptr;
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    if (services->workingDatabase() == document->database()) services->setWorkingDatabase(nullptr);
    m_documents.erase(std::find_if(
        m_documents.begin(), m_documents.end(),
        [document](const std::unique_ptr<AcApDocument>& held) { return held.get() == document; }));
    for (AcApDocManagerReactor* reactor : reactorsSnapshot()) {
        reactor->documentDestroyed(fileName.c_str());
    }
    return Acad::eOk;
}

void AcApDocManager::destroyAllDocuments() {
    while (!m_documents.empty()) destroyDocument(m_documents.back().get());
}

bool AcApDocManager::holds(const AcApDocument* document) const {
    return std::any_of(
        m_documents.begin(), m_documents.end(),
        [document](const std::unique_ptr<AcApDocument>& held) { return held.get() == document; });
}

AcApDocManager* acDocManagerPtr() { return Manager(); }

namespace vqed {

void ShutDownDocumentManager() {
    // The destructor closes the remaining documents while Manager() still returns this object, so
    // reactors called meanwhile can reach it through acDocManager.
    delete Manager();
    Manager() = nullptr;
}

void StartDocumentManager() {
    if (Manager() == nullptr) Manager() = new AcApDocManager();
}

}  // namespace vqed
