#include "host/ed/AcApDocument.h"

#include "host/db/core/AcDbDatabase.h"

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, const std::wstring& fileName)
    : m_database(std::move(database)),
      m_fileName(fileName),
      m_transactions(std::make_unique<AcTransactionManager>()) {}

AcApDocument::~AcApDocument() = default;
