#pragma once
// Groups of a drawing file that an entity keeps as read, without using them, and writes
// back the same (the groups of a paragraph text this host does not know, the attributes
// that follow a block reference): an owned result-buffer list.

#include <memory>

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/resbuf.h"

namespace vqdb {

class KeptItems {
  public:
    KeptItems() = default;
    KeptItems(KeptItems&& other) noexcept;
    KeptItems& operator=(KeptItems&& other) noexcept;

    // Appends a deep copy of the item.
    void append(const resbuf& item);
    const resbuf* list() const { return m_head.get(); }
    bool empty() const { return m_head == nullptr; }

    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    // Replaces the items with those read; on failure they stay as they were.
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    // Each item as one group.
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer) const;

  private:
    struct Release {
        void operator()(resbuf* list) const { acutRelRb(list); }
    };
    std::unique_ptr<resbuf, Release> m_head;
    resbuf* m_tail = nullptr;
};

}  // namespace vqdb
