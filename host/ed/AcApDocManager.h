#pragma once
// The document manager: the open documents in the order they were made, the current
// document (which may be missing) and the reactors told about documents. Reached through
// acDocManager; after ShutDownDocumentManager (the host's process end) acDocManager is null.

#include <memory>
#include <string>
#include <vector>

#include "host/ed/AcApDocument.h"
#include "host/rx/AcRxObject.h"

// Told about documents. Every notification does nothing unless overridden.
class AcApDocManagerReactor : public AcRxObject {
  public:
    virtual void documentCreated(AcApDocument* /*document*/) {}
    virtual void documentBecameCurrent(AcApDocument* /*document*/) {}
    // Sent while the document and its database still exist.
    virtual void documentToBeDestroyed(AcApDocument* /*document*/) {}
    virtual void documentDestroyed(const wchar_t* /*fileName*/) {}

  protected:
    AcApDocManagerReactor() = default;
};

// Walks the documents in the manager's order. The caller deletes it.
class AcApDocumentIterator {
  public:
    explicit AcApDocumentIterator(const std::vector<std::unique_ptr<AcApDocument>>& documents)
        : m_documents(documents) {}
    bool done() const { return m_index >= m_documents.size(); }
    void step() { ++m_index; }
    AcApDocument* document() const { return done() ? nullptr : m_documents[m_index].get(); }

  private:
    const std::vector<std::unique_ptr<AcApDocument>>& m_documents;
    std::size_t m_index = 0;
};

class AcApDocManager : public AcRxObject {
  public:
    AcApDocManager() = default;
    ~AcApDocManager() override;
    AcApDocManager(const AcApDocManager&) = delete;
    AcApDocManager& operator=(const AcApDocManager&) = delete;

    AcApDocument* curDocument() const { return m_current; }
    AcApDocument* mdiActiveDocument() const { return m_current; }
    int documentCount() const { return static_cast<int>(m_documents.size()); }
    AcApDocumentIterator* newAcApDocumentIterator() const;
    // A reactor is added once; removing one that is not there does nothing.
    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

    // The host's own operations (opening, switching and closing drawings).
    // Makes a document that owns `database`; it does not become current.
    AcApDocument* createDocument(std::unique_ptr<AcDbDatabase> database,
                                 const std::wstring& fileName);
    // Makes a document of this manager current, or none with null; eInvalidInput for a
    // document the manager does not hold.
    Acad::ErrorStatus setCurDocument(AcApDocument* document);
    // Sends documentToBeDestroyed, then destroys the document and its database. When it
    // was current there is no current document afterwards; when its database was the
    // working database there is no working database. eInvalidInput for a stranger.
    Acad::ErrorStatus destroyDocument(AcApDocument* document);
    void destroyAllDocuments();

  private:
    bool holds(const AcApDocument* document) const;
    std::vector<AcApDocManagerReactor*> reactorsSnapshot() const { return m_reactors; }

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    std::vector<AcApDocManagerReactor*> m_reactors;
    AcApDocument* m_current = nullptr;
};

// The host's document manager, or null once it is shut down.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

namespace vqed {

// Destroys every document (with their notifications) and the manager, as the host does at
// process end.
void ShutDownDocumentManager();
// A fresh, empty manager after a shutdown.
void StartDocumentManager();

}  // namespace vqed
