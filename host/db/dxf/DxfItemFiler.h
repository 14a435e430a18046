#pragma once
// A DXF filer that hands an object its items as a DXF file held them, for dxfIn. It knows
// the line each item came from, so that a fault found by the object can be located.

#include <vector>

#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/dxf/DxfTextReader.h"

namespace vqdb {

class DxfItemFiler : public AcDbDxfFiler {
  public:
    DxfItemFiler(const std::vector<DxfItem>& items, AcDbDatabase* database)
        : m_items(items), m_database(database) {}

    AcDbDatabase* database() const override { return m_database; }
    Acad::ErrorStatus readResBuf(resbuf* item) override;
    // Reading only: writing gives eNotApplicable.
    Acad::ErrorStatus writeResBuf(const resbuf& item, int precision = kDfltPrec) override;
    void pushBackItem() override;
    bool atEOF() override { return m_position >= m_items.size(); }
    int pointAxes() const override;

    // The line of the item read last, pushed back or not (of the first item before any is
    // read).
    int line() const;

  private:
    const std::vector<DxfItem>& m_items;
    AcDbDatabase* m_database;
    std::size_t m_position = 0;
    bool m_canPushBack = false;
    int m_lastLine = 0;
};

}  // namespace vqdb
