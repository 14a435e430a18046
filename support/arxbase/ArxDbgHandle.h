#pragma once
// VqData::CArxDbgHandle: the owner of a table made with new. Copies share the table, and
// the table is deleted with the last copy, so callers never delete one.

#include <memory>

#include "support/arxbase/ArxDbgTableData.h"

namespace VqData {

class CArxDbgHandle {
  public:
    explicit CArxDbgHandle(CArxDbgTableData* table) : m_table(table) {}

    CArxDbgTableData* operator->() { return m_table.get(); }
    const CArxDbgTableData* operator->() const { return m_table.get(); }
    CArxDbgTableData* get() { return m_table.get(); }
    const CArxDbgTableData* get() const { return m_table.get(); }

  private:
    std::shared_ptr<CArxDbgTableData> m_table;
};

}  // namespace VqData
