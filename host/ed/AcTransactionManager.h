#pragma once
// A document's transaction manager: a stack of transactions. Objects are opened and closed
// as usual; a transaction only groups the work between its start and its end.

#include <memory>
#include <vector>

#include "host/rx/AcRxObject.h"

class AcTransaction : public AcRxObject {
  public:
    AcTransaction() = default;
};

class AcTransactionManager : public AcRxObject {
  public:
    AcTransactionManager() = default;
    ~AcTransactionManager() override;
    AcTransactionManager(const AcTransactionManager&) = delete;
    AcTransactionManager& operator=(const AcTransactionManager&) = delete;

    // Starts a transaction on top of the stack; the manager owns it.
    AcTransaction* startTransaction();
    // Commits the top transaction. eNotApplicable when there is none.
    Acad::ErrorStatus endTransaction();
    // Drops the top transaction. eNotApplicable when there is none.
    Acad::ErrorStatus abortTransaction();
    int numActiveTransactions() const { return static_cast<int>(m_stack.size()); }
    AcTransaction* topTransaction() const;

    // How many transactions were committed and aborted so far.
    int committedCount() const { return m_committed; }
    int abortedCount() const { return m_aborted; }

  private:
    std::vector<std::unique_ptr<AcTransaction>> m_stack;
    int m_committed = 0;
    int m_aborted = 0;
};
