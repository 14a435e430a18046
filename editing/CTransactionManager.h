#pragma once
// CTransactionManager: one transaction of the current document for the length of a scope.
// The constructor starts it on the transaction manager of the host's current document; the
// destructor commits the top transaction of that same document, provided the document is
// still open. With no current document at construction nothing happens at either end.
// Not copyable: a copy would commit a transaction it never started.

#include "frame/VqExport.h"

class AcApDocument;

class VQ_EXPORT CTransactionManager {
  public:
    CTransactionManager();
    ~CTransactionManager();
    CTransactionManager(const CTransactionManager&) = delete;
    CTransactionManager& operator=(const CTransactionManager&) = delete;

  private:
    AcApDocument* m_document;
};
