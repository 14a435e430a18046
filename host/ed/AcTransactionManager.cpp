/*
 * Keeps nested transactions as a stack that owns them. Ending and aborting both destroy the top
 * one, so its pointer is dead afterwards; they differ only in which count goes up.
 */
#include "host/ed/AcTransactionManager.h"

AcTransactionManager::~AcTransactionManager() = default;

AcTransaction* AcTransactionManager::startTransaction() {
    m_stack.push_back(std::make_unique<AcTransaction>());
    return m_stack.back().get();
}

Acad::ErrorStatus AcTransactionManager::endTransaction() {
    if (m_stack.empty()) return Acad::eNotApplicable;
    m_stack.pop_back();
    ++m_committed;
    return Acad::eOk;
}

Acad::ErrorStatus AcTransactionManager::abortTransaction() {
    if (m_stack.empty()) return Acad::eNotApplicable;
    m_stack.pop_back();
    ++m_aborted;
    return Acad::eOk;
}

AcTransaction* AcTransactionManager::topTransaction() const {
    return m_stack.empty() ? nullptr : m_stack.back().get();
}
