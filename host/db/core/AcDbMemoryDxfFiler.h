#pragma once
// A DXF filer over a list of items in memory: write, rewind, read back. Tests build item
// lists by hand with the write functions (or append) to drive readers with missing
// markers or wrong group codes.

#include <vector>

#include "host/db/core/AcDbDxfFiler.h"

class AcDbMemoryDxfFiler : public AcDbDxfFiler {
  public:
    ACRX_DECLARE_MEMBERS(AcDbMemoryDxfFiler);
    explicit AcDbMemoryDxfFiler(AcDbDatabase* database = nullptr) : m_database(database) {}
    ~AcDbMemoryDxfFiler() override;
    AcDbMemoryDxfFiler(const AcDbMemoryDxfFiler&) = delete;
    AcDbMemoryDxfFiler& operator=(const AcDbMemoryDxfFiler&) = delete;

    AcDbDatabase* database() const override { return m_database; }

    Acad::ErrorStatus readResBuf(resbuf* item) override;
    Acad::ErrorStatus writeResBuf(const resbuf& item, int precision = kDfltPrec) override;
    void pushBackItem() override;
    bool atEOF() override { return m_position >= m_items.size(); }

    // Back to the first item; the status and message are reset.
    void rewind();
    // The items written so far, in order (owned by the filer).
    const std::vector<resbuf*>& items() const { return m_items; }
    std::size_t position() const { return m_position; }

  private:
    std::vector<resbuf*> m_items;
    std::size_t m_position = 0;
    bool m_canPushBack = false;
    AcDbDatabase* m_database;
};
