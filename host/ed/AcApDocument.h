#pragma once
// A document: one open drawing, with its database (which the document owns), its file name
// and its transaction manager. Documents are made and destroyed by the document manager.

#include <memory>
#include <string>

#include "host/ed/AcTransactionManager.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;

class AcApDocument : public AcRxObject {
  public:
    AcApDocument(std::unique_ptr<AcDbDatabase> database, const std::wstring& fileName);
    ~AcApDocument() override;
    AcApDocument(const AcApDocument&) = delete;
    AcApDocument& operator=(const AcApDocument&) = delete;

    AcDbDatabase* database() const { return m_database.get(); }
    const wchar_t* fileName() const { return m_fileName.c_str(); }
    void setFileName(const std::wstring& fileName) { m_fileName = fileName; }
    AcTransactionManager* transactionManager() const { return m_transactions.get(); }

  private:
    std::unique_ptr<AcDbDatabase> m_database;
    std::wstring m_fileName;
    std::unique_ptr<AcTransactionManager> m_transactions;
};
