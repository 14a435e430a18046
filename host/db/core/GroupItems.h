#pragma once
// Group items as a DXF file held them, kept and written back the same: the items of objects
// of kinds that no class reads (proxies), the groups of a paragraph text that this host does
// not use, the attributes that follow a block reference. Texts, reals, points (with the
// number of coordinates the file gave), integers, binary chunks and references to other
// objects (as ids, so that they follow the objects they name when a drawing is moved or
// saved under other handles).
//
// Items are kept in one array, their texts and chunks in two pools, so that keeping an
// object costs a few allocations rather than one per item.

#include <cstdint>
#include <string>
#include <vector>

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/DxfGroupCodes.h"
#include "host/db/core/resbuf.h"

namespace vqdb {

class GroupItems {
  public:
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear();

    // Appends one item; `axes` counts the coordinates of a point (2 or 3). False (and
    // nothing appended) for a code that is no DXF group code, or a text or chunk that would
    // take the pools beyond 2^32 units.
    bool append(const resbuf& item, int axes = 3);

    int code(std::size_t index) const { return m_items[index].code; }
    int axes(std::size_t index) const { return m_items[index].axes; }
    // The item as a result buffer whose text or chunk points into this store (valid until
    // the store changes).
    resbuf value(std::size_t index) const;

    // DXF: reads items up to the extended data or the end of the object; writes them all.
    Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer);
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer, std::size_t begin, std::size_t end) const;

    // DWG: the item count, the texts and the chunks, then each item's code and value;
    // references by how the code refers (330-339 soft pointers, 340-349 hard pointers,
    // 350-359 soft owners, 360-369 hard owners, others hard pointers); a handle of extended
    // data (1005) that names an object the filer refuses, as "0". Reading replaces the
    // items; on failure none are left.
    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    // The same for the groups that an entity keeps (paragraph-text groups, attributes), which
    // native files of version 1 held as a result-buffer list (WriteResBufList).
    Acad::ErrorStatus dwgInKeptByEntity(AcDbDwgFiler* filer);

    bool operator==(const GroupItems& other) const;
    bool operator!=(const GroupItems& other) const { return !(*this == other); }

  private:
    struct Item {
        std::int16_t code = 0;
        DxfValue kind = DxfValue::kInvalid;
        std::uint8_t axes = 0;
        std::uint32_t offset = 0;  // of a text or chunk in its pool
        std::uint32_t length = 0;
        ads_u_val value{};
    };

    static constexpr std::int32_t kTypicalItems = 8;
    static constexpr std::size_t kTypicalTextLength = 32;

    bool appendText(Item& item, const wchar_t* text, std::size_t length);
    bool appendChunk(Item& item, const char* bytes, std::size_t length);
    bool isText(std::size_t offset, std::size_t length) const;
    Acad::ErrorStatus readItem(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgInResBufList(AcDbDwgFiler* filer);
    Acad::ErrorStatus writeItems(AcDbDwgFiler* filer) const;

    std::vector<Item> m_items;
    std::wstring m_texts;
    std::vector<char> m_chunks;
};

}  // namespace vqdb
