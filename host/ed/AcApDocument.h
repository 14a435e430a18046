#pragma once
// A document: one open drawing, with its database (which the document owns), its file name
// and its transaction manager. Documents are made and destroyed by the document manager.
// A document whose name is that of an existing drawing file holds the drawing's lock
// (host/db/files/DrawingLock.h) while it is open; when another process holds it, the
// document is read-only and says so on the command line.

#include <memory>
#include <string>

#include "host/ed/AcTransactionManager.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;
namespace vqdb {
class DrawingLock;
}

class AcApDocument : public AcRxObject {
  public:
    AcApDocument(std::unique_ptr<AcDbDatabase> database, const std::wstring& fileName);
    ~AcApDocument() override;
    AcApDocument(const AcApDocument&) = delete;
    AcApDocument& operator=(const AcApDocument&) = delete;

    AcDbDatabase* database() const { return m_database.get(); }
    const wchar_t* fileName() const { return m_fileName.c_str(); }
    void setFileName(const std::wstring& fileName);
    // True when another process holds the drawing's lock.
    bool isReadOnly() const { return m_readOnly; }
    AcTransactionManager* transactionManager() const { return m_transactions.get(); }

  private:
    void lockFile();

    std::unique_ptr<AcDbDatabase> m_database;
    std::wstring m_fileName;
    std::unique_ptr<vqdb::DrawingLock> m_lock;
    bool m_readOnly = false;
    std::unique_ptr<AcTransactionManager> m_transactions;
};
