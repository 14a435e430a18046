/*
 * Builds a plain-text report of a drawing: its format, object count, tables, entities per block,
 * named dictionaries and what the reader left out. The Describe functions append to one shared
 * string, so their call order in DescribeDrawing is the order of the report. They look at objects
 * through ObjectAccess::peek and a cast, and an object that is null or of another type is either
 * skipped or shown as none or missing.
 */
#include "host/db/files/DrawingSummary.h"

#include <map>
#include <utility>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/dxf/DxfTables.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/rx/AcRxClass.h"

namespace vqdb {

namespace {

// Limits only the names listed in brackets; the count printed before them is the full one.
constexpr std::size_t kNamesShown = 20;

std::wstring Count(std::size_t count, const wchar_t* one, const wchar_t* many) {
    return std::to_wstring(count) + L" " + (count == 1 ? one : many);
}

// "(a, b, c, ...)" with at most kNamesShown names.
std::wstring NameList(const std::vector<std::wstring>& names) {
    // An empty list gives no brackets, so the line ends after "0 records".
    if (names.empty()) return L"";
    std::wstring list = L" (";
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
        if (i > 0) list += L", ";
        list += names[i];
    }
    // Exactly 20 names end without dots; of 25 names the first 20 are shown, followed by ", ...".
    if (names.size() > kNamesShown) list += L", ...";
    return list + L")";
}

// Only layers get marks, and one layer can carry several, as in "Walls [frozen] [off]". For other
// records the cast gives null and the bare name is returned.
std::wstring RecordLabel(const AcDbSymbolTableRecord& record) {
    std::wstring label = record.name();
    if (const auto* layer = AcDbLayerTableRecord::cast(&record)) {
        if (layer->isFrozen()) label += L" [frozen]";
        if (layer->isLocked()) label += L" [locked]";
        if (layer->isOff()) label += L" [off]";
    }
    return label;
}

std::wstring KindOf(const AcDbObject& object) {
    // Proxies are tested first, so that the report shows the original kind rather than the proxy's
    // own class.
    if (const auto* proxy = AcDbProxyEntity::cast(&object))
        return std::wstring(proxy->originalDxfName()) + L" (proxy)";
    // Old-style 2D and 3D polylines share their DXF name.
    if (AcDb2dPolyline::cast(&object) != nullptr) return L"POLYLINE (2D)";
    if (AcDb3dPolyline::cast(&object) != nullptr) return L"POLYLINE (3D)";
    // A class with an empty DXF name is shown by its class name instead.
    const AcRxClass* kind = object.isA();
    return *kind->dxfName() != L'\0' ? kind->dxfName() : kind->name();
}

void DescribeTables(AcDbDatabase& database, std::wstring& text) {
    text += L"tables:\n";
    for (const DxfTable& slot : kDxfTables) {
        // A slot with a negative root has no table to look up, so it is skipped before the cast to
        // RootObject.
        if (slot.root < 0) continue;
        const auto* table = AcDbSymbolTable::cast(
            ObjectAccess::peek(database.rootId(static_cast<AcDbDatabase::RootObject>(slot.root))));
        if (table == nullptr) {
            text += std::wstring(L"  ") + slot.name + L": none\n";
            continue;
        }
        std::vector<std::wstring> names;
        for (const AcDbObjectId& id : table->recordIds()) {
            const auto* record = AcDbSymbolTableRecord::cast(ObjectAccess::peek(id));
            // Erased records are left out of the names, and so of the count, which is taken from
            // the same list.
            if (record != nullptr && !id.isErased()) names.push_back(RecordLabel(*record));
        }
        text += std::wstring(L"  ") + slot.name + L": " +
                Count(names.size(), L"record", L"records") + NameList(names) + L"\n";
    }
}

void DescribeBlocks(AcDbDatabase& database, std::wstring& text) {
    const auto* blocks = AcDbSymbolTable::cast(ObjectAccess::peek(database.blockTableId()));
    if (blocks == nullptr) return;
    for (const AcDbObjectId& blockId : blocks->recordIds()) {
        const auto* block = AcDbBlockTableRecord::cast(ObjectAccess::peek(blockId));
        if (block == nullptr || blockId.isErased()) continue;
        // Keyed by kind and layer together. The map sorts by kind and then by layer, so the lines
        // of one kind stand next to each other: three LINE entities on layer 0 and one on Walls
        // print "LINE on 0: 3" and then "LINE on Walls: 1".
        std::map<std::pair<std::wstring, std::wstring>, std::size_t> counts;
        std::size_t total = 0;
        for (const AcDbObjectId& id : block->entityIds()) {
            const auto* entity = AcDbEntity::cast(ObjectAccess::peek(id));
            if (entity == nullptr || id.isErased()) continue;
            // The map starts a new pair at zero, so the first entity of a kind and layer makes it
            // 1.
            ++counts[{KindOf(*entity), entity->layer().str()}];
            ++total;
        }
        text +=
            L"entities in " + std::wstring(block->name()) + L": " + std::to_wstring(total) + L"\n";
        for (const auto& [kindAndLayer, count] : counts)
            text += L"  " + kindAndLayer.first + L" on " + kindAndLayer.second + L": " +
                    std::to_wstring(count) + L"\n";
    }
}

void DescribeDictionaries(AcDbDatabase& database, std::wstring& text) {
    const auto* root =
        AcDbDictionary::cast(ObjectAccess::peek(database.namedObjectsDictionaryId()));
    if (root == nullptr) {
        text += L"dictionaries: none\n";
        return;
    }
    text += L"dictionaries:\n";
    std::unique_ptr<AcDbDictionaryIterator> entry(root->newIterator());
    // Goes one level down: a dictionary found here has its entries listed by name, but a
    // dictionary inside it is not opened.
    for (; !entry->done(); entry->next()) {
        const AcDbObject* object = ObjectAccess::peek(entry->objectId());
        text += L"  " + std::wstring(entry->name()) + L": ";
        const auto* dictionary = AcDbDictionary::cast(object);
        if (dictionary == nullptr) {
            // An entry whose id leads to no object is still listed, as "missing", so that a broken
            // reference shows up in the report.
            text += (object != nullptr ? KindOf(*object) : L"missing") + L"\n";
            continue;
        }
        std::vector<std::wstring> names;
        std::unique_ptr<AcDbDictionaryIterator> inner(dictionary->newIterator());
        for (; !inner->done(); inner->next()) names.emplace_back(inner->name());
        text += Count(names.size(), L"entry", L"entries") + NameList(names) + L"\n";
    }
}

}  // namespace

std::wstring DescribeDrawing(AcDbDatabase& database, const DrawingFileInfo& info) {
    std::wstring text =
        info.format == DrawingFormat::kDxf
            ? L"format: DXF " + info.version.str() + L"\n"
            : L"format: native drawing format, version " + info.version.str() + L"\n";
    AcDbObjectIdArray ids;
    database.getObjectIds(ids);
    text += L"objects: " + std::to_wstring(ids.length()) + L", next handle " +
            database.handseed().toString().str() + L"\n";
    DescribeTables(database, text);
    DescribeBlocks(database, text);
    DescribeDictionaries(database, text);
    // ReadDrawing fills this map only for DXF files, so after reading a native file the line is
    // absent.
    if (!info.skipped.empty()) {
        text += L"left out (not read):";
        for (const auto& [kind, count] : info.skipped)
            text += L" " + kind + L" " + std::to_wstring(count);
        text += L"\n";
    }
    return text;
}

}  // namespace vqdb
