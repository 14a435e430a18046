/*
 * Turns a database into the text of one DXF file. The proxies that stand for parts of the file as
 * read are sorted by role first; then the sections after the header go into one text writer, with
 * live objects and kept proxies merged where each belongs. Records that exist in the file but not
 * in the database take handles from a counter shared by the whole run. The header is therefore
 * written last, into a second writer, and put in front. The first failure is remembered, turns
 * later object writes into no-ops and leaves the caller's text untouched.
 */
#include "host/db/dxf/DxfDrawingWriter.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbProxyObject.h"
#include "host/db/core/AcDbSymbolTable.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/core/OpenedForFiling.h"
#include "host/db/dxf/DxfEntitySequences.h"
#include "host/db/dxf/DxfTables.h"
#include "host/db/dxf/DxfTextWriter.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"

namespace {

// Drawings of this product hold Chinese names: GBK holds them as they are, so that every
// reader of release-2000 files shows them; anything else is escaped as \U+XXXX.
constexpr const wchar_t* kCodePage = L"ANSI_936";

// An id that leads to no symbol table record gives an empty name, so the header variable is still
// written, with an empty value.
const wchar_t* RecordName(AcDbObjectId id) {
    const auto* record = AcDbSymbolTableRecord::cast(vqdb::ObjectAccess::peek(id));
    return record != nullptr ? record->name() : L"";
}

// Custom classes: those registered by applications, which name themselves.
bool IsCustomClass(const AcRxClass& kind) {
    // A class that names an application but has no DXF name gets no CLASSES record, since there
    // would be no group 0 to tie it to.
    return *kind.appName() != L'\0' && *kind.dxfName() != L'\0' &&
           kind.isDerivedFrom(AcDbObject::desc());
}

// The group 0 of an object: its class's DXF name, or the kind a proxy was read as.
const wchar_t* DxfNameOf(const AcDbObject& object) {
    // The proxy tests have to come before isA(), which would give the proxy class itself and not
    // the kind of object the file had.
    if (const auto* proxy = AcDbProxyObject::cast(&object)) return proxy->originalDxfName();
    if (const auto* proxy = AcDbProxyEntity::cast(&object)) return proxy->originalDxfName();
    return object.isA()->dxfName();
}

// The proxies that the writer puts back where the file had them.
struct KeptGroups {
    // The first three lists hold borrowed pointers, because their items are copied out directly;
    // the others hold ids, which writeObject needs. The pointers belong to the database, so it
    // must not change while a write is running.
    std::vector<const AcDbProxyObject*> header;
    std::vector<const AcDbProxyObject*> classes;
    std::vector<const AcDbProxyObject*> sections;  // in the order the file held them
    std::vector<AcDbObjectId> tables;
    // The key is the record's owner, which may be a table of the database or a kept table; both
    // look up their extra records here.
    std::map<AcDbObjectId, std::vector<AcDbObjectId>> records;  // by table
    std::map<AcDbObjectId, AcDbObjectId> blockBegins;           // by block
    std::map<AcDbObjectId, AcDbObjectId> blockEnds;
};

// True when the header variables kept as read hold this one.
bool HoldsVariable(const std::vector<const AcDbProxyObject*>& header, const wchar_t* name) {
    for (const AcDbProxyObject* kept : header) {
        // The items are one flat run of groups in which a group 9 names a variable and the groups
        // after it give its value, so the names are found by scanning for code 9.
        const vqdb::GroupItems& items = kept->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items.code(i) == 9 && vqdb::SameName(items.value(i).resval.rstring, name))
                return true;
        }
    }
    return false;
}

// True when the items of a kept BLOCK entity give the block's name and origin.
bool GivesNameAndOrigin(const vqdb::GroupItems& items, const AcDbBlockTableRecord& block) {
    // Both flags start false, so a kept BLOCK that lacks either group does not match and the block
    // is made anew. A block read as "A" and since renamed "B" fails on group 2, and one whose
    // origin has moved fails on group 10.
    bool name = false;
    bool origin = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const resbuf item = items.value(i);
        if (item.restype == 2) name = std::wcscmp(item.resval.rstring, block.name()) == 0;
        if (item.restype == 10)
            origin = AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1],
                                 item.resval.rpoint[2]) == block.origin();
    }
    return name && origin;
}

class DxfDrawingWriter {
  public:
    // The counter starts from a copy of the database's handle seed, and the database's own seed is
    // not advanced by a write. With a seed of 2A0 the first two file-only records get 2A0 and 2A1,
    // and $HANDSEED is then written as 2A2.
    DxfDrawingWriter(AcDbDatabase& database, CString& message)
        : m_database(database), m_nextFileHandle(database.handseed().value()), m_message(message) {
        m_out.setCodePage(kCodePage);
    }

    Acad::ErrorStatus write(std::string& text);

  private:
    AcDbHandle fileOnlyHandle() { return AcDbHandle(m_nextFileHandle++); }
    bool ok() const { return m_status == Acad::eOk; }
    void fail(Acad::ErrorStatus status, const CString& message);

    void beginSection(const wchar_t* name);
    void endSection() { m_out.writeString(0, L"ENDSEC"); }
    // The object behind its group 0 (its DXF name); a table behind "0 TABLE" and its name.
    void writeObject(AcDbObjectId id, const wchar_t* tableName = nullptr);
    void writeLiveObjects(const std::vector<AcDbObjectId>& ids);

    void collectKept();
    void writeHeader(DxfTextWriter& out);
    void writeClasses();
    void writeTables();
    void writeKeptTable(AcDbObjectId tableId);
    void writeFileOnlyTable(const wchar_t* name);
    void writeBlocks();
    void writeBlock(AcDbObjectId recordId);
    void writeBlockEntity(const wchar_t* kind, AcDbObjectId recordId, const wchar_t* subclass);
    void writeEntities();
    void writeObjects();
    void writeKeptSections();

    AcDbDatabase& m_database;
    // Holds what comes after the header; writeHeader gets a writer of its own.
    DxfTextWriter m_out;
    std::uint64_t m_nextFileHandle;
    CString& m_message;
    Acad::ErrorStatus m_status = Acad::eOk;
    KeptGroups m_kept;
};

// Keeps the first failure. A later one is mostly a consequence of it and would hide the message
// that names the object at fault.
void DxfDrawingWriter::fail(Acad::ErrorStatus status, const CString& message) {
    if (!ok()) return;
    m_status = status;
    m_message = message;
}

void DxfDrawingWriter::beginSection(const wchar_t* name) {
    m_out.writeString(0, L"SECTION");
    m_out.writeString(2, name);
}

// Returns at once after an earlier failure, which lets the callers loop over ids without testing
// the status. A table name marks the object as a table, whose group 0 is TABLE whatever its class
// is called.
void DxfDrawingWriter::writeObject(AcDbObjectId id, const wchar_t* tableName) {
    if (!ok()) return;
    const vqdb::OpenedForFiling object(id);
    CString what;
    // An object that cannot be opened fails the whole write; it is not silently left out of the
    // file.
    if (object.status() != Acad::eOk) {
        what.Format(L"object %ls could not be opened: %ls", id.handle().toString().GetString(),
                    acadErrorStatusText(object.status()));
        return fail(object.status(), what);
    }
    const AcRxClass* kind = object->isA();
    const wchar_t* dxfName = DxfNameOf(*object.get());
    // Tables are exempt, as their group 0 does not come from the class. For anything else an empty
    // name would leave a record whose kind no reader could tell.
    if (tableName == nullptr && *dxfName == L'\0') {
        what.Format(L"object %ls: class %ls has no DXF name", id.handle().toString().GetString(),
                    kind->name());
        return fail(Acad::eNotApplicable, what);
    }
    m_out.writeString(0, tableName != nullptr ? L"TABLE" : dxfName);
    if (tableName != nullptr) m_out.writeString(2, tableName);
    // Both results are tested, because an object may return eOk although the filer has recorded an
    // error, or fail while the filer is still fine.
    if (object->dxfOut(&m_out) != Acad::eOk || m_out.filerStatus() != Acad::eOk) {
        what.Format(L"object %ls (%ls) could not be written: %ls",
                    id.handle().toString().GetString(), kind->name(),
                    *m_out.errorMessage() ? m_out.errorMessage()
                                          : acadErrorStatusText(m_out.filerStatus()));
        // When just dxfOut failed, the filer's status is eOk. Passing that on would leave ok()
        // true and the failure would go unnoticed, so eInvalidInput takes its place.
        return fail(m_out.filerStatus() != Acad::eOk ? m_out.filerStatus() : Acad::eInvalidInput,
                    what);
    }
    // Records that must come directly after the object are written here, before the next group 0
    // of another object. Their handles come from the shared counter and so stay below $HANDSEED.
    vqdb::WriteDxfFollowers(*object.get(), id, m_out, [this] { return fileOnlyHandle(); });
}

void DxfDrawingWriter::writeLiveObjects(const std::vector<AcDbObjectId>& ids) {
    for (const AcDbObjectId& id : ids) {
        // Tables and blocks may still list erased ids, and these are passed over.
        if (!id.isErased()) writeObject(id);
    }
}

// Must run after the other sections, since $HANDSEED depends on how many file-only handles they
// drew.
void DxfDrawingWriter::writeHeader(DxfTextWriter& out) {
    AcDbExtents extents;
    if (const auto* space = AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(m_database.modelSpaceId()))) {
        for (const AcDbObjectId& id : space->entityIds()) {
            const auto* entity = AcDbEntity::cast(vqdb::ObjectAccess::peek(id));
            AcDbExtents box;
            // Entities that cannot give an extent add nothing to the box and do not fail the
            // write.
            if (entity != nullptr && !id.isErased() && entity->getGeomExtents(box) == Acad::eOk)
                extents.addExt(box);
        }
    }
    // With no extent at all, both corners are put at the origin so that $EXTMIN and $EXTMAX are
    // still ordinary points.
    if (extents.isEmpty()) extents.set(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin);

    out.writeString(0, L"SECTION");
    out.writeString(2, L"HEADER");
    const auto variable = [&out](const wchar_t* name) { out.writeString(9, name); };
    variable(L"$ACADVER");
    // The version is fixed: the drawing is written in the release 2000 form even when it was read
    // from a file of another release.
    out.writeString(1, L"AC1015");
    variable(L"$DWGCODEPAGE");
    out.writeString(3, kCodePage);
    variable(L"$INSBASE");
    out.writePoint3d(10, AcGePoint3d::kOrigin);
    variable(L"$EXTMIN");
    out.writePoint3d(10, extents.minPoint());
    variable(L"$EXTMAX");
    out.writePoint3d(10, extents.maxPoint());
    variable(L"$TILEMODE");
    out.writeInt16(70, m_database.tilemode() ? 1 : 0);
    variable(L"$CLAYER");
    out.writeString(8, RecordName(m_database.clayer()));
    variable(L"$CELTYPE");
    out.writeString(6, RecordName(m_database.celtype()));
    variable(L"$CELTSCALE");
    out.writeDouble(40, m_database.celtscale());
    // Millimetres, unless the drawing keeps other units as read.
    if (!HoldsVariable(m_kept.header, L"$INSUNITS")) {
        // A kept $INSUNITS is written with the other kept variables at the end of the section, so
        // writing it here as well would define it twice.
        variable(L"$INSUNITS");
        out.writeInt16(70, 4);
    }
    variable(L"$UCSORG");
    out.writePoint3d(10, m_database.ucsorg());
    variable(L"$UCSXDIR");
    out.writeVector3d(10, m_database.ucsxdir());
    variable(L"$UCSYDIR");
    out.writeVector3d(10, m_database.ucsydir());
    variable(L"$HANDSEED");
    // Reads the counter without drawing from it: the value is the first handle that nothing in the
    // file uses up from the counter.
    out.writeAcDbHandle(5, AcDbHandle(m_nextFileHandle));
    // The kept items include their own group 9 names, so they are copied as they stand.
    for (const AcDbProxyObject* kept : m_kept.header) kept->items().dxfOut(&out);
    out.writeString(0, L"ENDSEC");
}

void DxfDrawingWriter::writeClasses() {
    beginSection(L"CLASSES");
    for (const auto& entry : acrxClassDictionary->entries()) {
        const AcRxClass* kind = AcRxClass::cast(entry.second);
        // The dictionary also holds classes that are not custom ones; those get no record here.
        if (kind == nullptr || !IsCustomClass(*kind)) continue;
        m_out.writeString(0, L"CLASS");
        m_out.writeString(1, kind->dxfName());
        m_out.writeString(2, kind->name());
        m_out.writeString(3, kind->appName());
        m_out.writeInt32(90, kind->proxyFlags());
        m_out.writeInt16(280, 0);
        // Group 281 tells readers whether objects of the class stand among entities or among
        // objects.
        m_out.writeInt16(281, kind->isDerivedFrom(AcDbEntity::desc()) ? 1 : 0);
    }
    // Records of classes that no application registered (when the file was read, and
    // still), as the file held them.
    for (const AcDbProxyObject* kept : m_kept.classes) {
        const vqdb::GroupItems& items = kept->items();
        // Cuts the flat list into records, each running from one group 0 up to the next or to the
        // end of the items. For the codes 0 1 2 3 0 1 2 the first pass takes items 0 to 3 (end is
        // 4) and the second items 4 to 6 (end is 7). Starting end at begin + 1 steps over the
        // record's own group 0 and makes sure the loop advances.
        for (std::size_t begin = 0; begin < items.size();) {
            std::size_t end = begin + 1;
            const wchar_t* className = L"";
            for (; end < items.size() && items.code(end) != 0; ++end) {
                if (items.code(end) == 2) className = items.value(end).resval.rstring;
            }
            // The lookup is by class name, group 2. A custom class registered since the file was
            // read has been written by the loop above, so its kept record is dropped and does not
            // appear twice.
            if (acrxClassDictionary->at(className) == nullptr) items.dxfOut(&m_out, begin, end);
            begin = end;
        }
    }
    endSection();
}

// Writes a table the database has no object for: empty, except that DIMSTYLE gets one record.
// ENDTAB is left to the caller, unlike in writeKeptTable.
void DxfDrawingWriter::writeFileOnlyTable(const wchar_t* name) {
    // Held in a variable because the dimension style below names this handle as its owner.
    const AcDbHandle table = fileOnlyHandle();
    m_out.writeString(0, L"TABLE");
    m_out.writeString(2, name);
    const bool dimensionStyles = std::wstring_view(name) == L"DIMSTYLE";
    m_out.writeAcDbHandle(5, table);
    m_out.writeHandleRef(330, AcDbHandle());
    m_out.writeString(100, L"AcDbSymbolTable");
    // Group 70 is the number of records and must agree with what follows: 1 for the "Standard"
    // style, otherwise 0.
    m_out.writeInt16(70, dimensionStyles ? 1 : 0);
    if (!dimensionStyles) return;
    m_out.writeString(100, L"AcDbDimStyleTable");
    m_out.writeString(0, L"DIMSTYLE");
    // Dimension style records carry their handle in group 105 instead of 5.
    m_out.writeAcDbHandle(105, fileOnlyHandle());
    m_out.writeHandleRef(330, table);
    m_out.writeString(100, L"AcDbSymbolTableRecord");
    m_out.writeString(100, L"AcDbDimStyleTableRecord");
    m_out.writeString(2, L"Standard");
    m_out.writeInt16(70, 0);
}

// Goes through the table slots in their fixed order. The database's own table is written if there
// is one, else a kept table of that name, else a file-only one, so that no slot is missing from
// the file.
void DxfDrawingWriter::writeTables() {
    beginSection(L"TABLES");
    for (const vqdb::DxfTable& slot : vqdb::kDxfTables) {
        // A negative root marks a slot for which the database has no table; the null id then leads
        // to the kept or file-only case.
        const AcDbObjectId tableId =
            slot.root < 0 ? AcDbObjectId::kNull
                          : m_database.rootId(static_cast<AcDbDatabase::RootObject>(slot.root));
        const auto* table = AcDbSymbolTable::cast(vqdb::ObjectAccess::peek(tableId));
        bool kept = false;
        for (const AcDbObjectId& keptId : m_kept.tables) {
            const auto* proxy = AcDbProxyObject::cast(vqdb::ObjectAccess::peek(keptId));
            if (table != nullptr || !vqdb::SameName(proxy->originalDxfName(), slot.name)) continue;
            writeKeptTable(keptId);
            kept = true;
        }
        // writeKeptTable has already closed the table, so the ENDTAB below must not be reached.
        if (kept) continue;
        if (table == nullptr) {
            writeFileOnlyTable(slot.name);
        } else {
            writeObject(tableId, slot.name);
            writeLiveObjects(table->recordIds());
            // Records kept as proxies are not among the table's own recordIds, and must be added
            // before ENDTAB to be read back as part of this table.
            writeLiveObjects(m_kept.records[tableId]);
        }
        m_out.writeString(0, L"ENDTAB");
    }
    // Kept tables of names that are no table of the database.
    for (const AcDbObjectId& keptId : m_kept.tables) {
        const auto* proxy = AcDbProxyObject::cast(vqdb::ObjectAccess::peek(keptId));
        const bool listed =
            std::any_of(std::begin(vqdb::kDxfTables), std::end(vqdb::kDxfTables),
                        [proxy](const vqdb::DxfTable& slot) {
                            return vqdb::SameName(proxy->originalDxfName(), slot.name);
                        });
        // Names that match a slot were settled in the loop above; writing them here would repeat
        // the table.
        if (!listed) writeKeptTable(keptId);
    }
    endSection();
}

// Expects an id out of m_kept.tables, so the proxy is used without a null test.
void DxfDrawingWriter::writeKeptTable(AcDbObjectId tableId) {
    const auto* proxy = AcDbProxyObject::cast(vqdb::ObjectAccess::peek(tableId));
    writeObject(tableId, proxy->originalDxfName());
    writeLiveObjects(m_kept.records[tableId]);
    m_out.writeString(0, L"ENDTAB");
}

// Has to run before any section is written, since header, classes, tables, blocks and kept
// sections all draw on what it sorts.
void DxfDrawingWriter::collectKept() {
    AcDbObjectIdArray ids;
    m_database.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        const auto* proxy = AcDbProxyObject::cast(vqdb::ObjectAccess::peek(id));
        if (proxy == nullptr) continue;
        switch (proxy->role()) {
            case AcDbProxyObject::kHeaderVariables:
                m_kept.header.push_back(proxy);
                break;
            case AcDbProxyObject::kClassRecords:
                m_kept.classes.push_back(proxy);
                break;
            case AcDbProxyObject::kSection:
                m_kept.sections.push_back(proxy);
                break;
            case AcDbProxyObject::kTable:
                m_kept.tables.push_back(id);
                break;
            case AcDbProxyObject::kTableRecord:
                m_kept.records[proxy->ownerId()].push_back(id);
                break;
            case AcDbProxyObject::kBlockBegin:
                // emplace keeps the first BLOCK proxy found for an owner and ignores further ones;
                // the same holds for ENDBLK.
                m_kept.blockBegins.emplace(proxy->ownerId(), id);
                break;
            case AcDbProxyObject::kBlockEnd:
                m_kept.blockEnds.emplace(proxy->ownerId(), id);
                break;
            case AcDbProxyObject::kObject:
                // Ordinary proxy objects need no place of their own; writeObjects writes them
                // along with the other objects.
                break;
        }
    }
}

// Writes the groups that BLOCK and ENDBLK have in common. The database has no object for a pair
// made anew, so the handle is a file-only one, while the owner is the real block record.
void DxfDrawingWriter::writeBlockEntity(const wchar_t* kind, AcDbObjectId recordId,
                                        const wchar_t* subclass) {
    m_out.writeString(0, kind);
    m_out.writeAcDbHandle(5, fileOnlyHandle());
    m_out.writeObjectId(330, recordId);
    m_out.writeString(100, L"AcDbEntity");
    m_out.writeString(8, L"0");
    m_out.writeString(100, subclass);
}

// The BLOCK and ENDBLK entities as the file held them (with the block's flags, paths and
// extended data) while the block keeps the name and origin they give; made anew otherwise.
void DxfDrawingWriter::writeBlock(AcDbObjectId recordId) {
    const auto* record = AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(recordId));
    if (record == nullptr || recordId.isErased()) return;
    // For a block without a kept BLOCK the map yields a default id, which leads to the branch that
    // makes the entity anew.
    const auto* begin =
        AcDbProxyObject::cast(vqdb::ObjectAccess::peek(m_kept.blockBegins[recordId]));
    if (begin != nullptr && GivesNameAndOrigin(begin->items(), *record)) {
        writeObject(begin->objectId());
    } else {
        writeBlockEntity(L"BLOCK", recordId, L"AcDbBlockBegin");
        m_out.writeString(2, record->name());
        m_out.writeInt16(70, 0);
        m_out.writePoint3d(10, record->origin());
        // DXF gives the block name twice, in group 2 and again in group 3.
        m_out.writeString(3, record->name());
        m_out.writeString(1, L"");
    }
    // Model space gets an empty BLOCK and ENDBLK pair here because its entities belong to the
    // ENTITIES section; paper space entities are written inside their block.
    if (!record->isModelSpace()) writeLiveObjects(record->entityIds());
    const AcDbObjectId end = m_kept.blockEnds[recordId];
    // Decided apart from the BLOCK: a renamed block gets a new BLOCK but keeps the ENDBLK it was
    // read with, if that is still live.
    if (vqdb::ObjectAccess::isLive(end)) {
        writeObject(end);
    } else {
        writeBlockEntity(L"ENDBLK", recordId, L"AcDbBlockEnd");
    }
}

void DxfDrawingWriter::writeBlocks() {
    beginSection(L"BLOCKS");
    if (const auto* table = AcDbSymbolTable::cast(vqdb::ObjectAccess::peek(m_database.blockTableId()))) {
        for (const AcDbObjectId& id : table->recordIds()) writeBlock(id);
    }
    endSection();
}

void DxfDrawingWriter::writeEntities() {
    beginSection(L"ENTITIES");
    if (const auto* space = AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(m_database.modelSpaceId())))
        writeLiveObjects(space->entityIds());
    endSection();
}

// The named-object dictionary first, then every object that is neither an entity nor part
// of a table, in handle order.
void DxfDrawingWriter::writeObjects() {
    beginSection(L"OBJECTS");
    const AcDbObjectId root = m_database.namedObjectsDictionaryId();
    if (vqdb::ObjectAccess::isLive(root)) writeObject(root);
    AcDbObjectIdArray ids;
    m_database.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        const AcDbObject* object = vqdb::ObjectAccess::peek(id);
        const auto* proxy = AcDbProxyObject::cast(object);
        // Entities, tables and records already stand in earlier sections, and proxies with a role
        // other than kObject are written by the part that role belongs to. Writing one again would
        // put its handle in the file twice.
        if (id == root || AcDbEntity::cast(object) || AcDbSymbolTable::cast(object) ||
            AcDbSymbolTableRecord::cast(object) ||
            (proxy && proxy->role() != AcDbProxyObject::kObject))
            continue;
        writeObject(id);
    }
    endSection();
}

// Sections of kinds the reader did not know, as the file held them, after the objects
// (where files put the thumbnail and the data-set sections).
void DxfDrawingWriter::writeKeptSections() {
    for (const AcDbProxyObject* kept : m_kept.sections) {
        beginSection(kept->originalDxfName());
        // The items go straight to the writer, not through writeObject, so the result has to be
        // checked here.
        if (kept->items().dxfOut(&m_out) != Acad::eOk) {
            CString what;
            what.Format(L"the %ls section could not be written: %ls", kept->originalDxfName(),
                        acadErrorStatusText(m_out.filerStatus()));
            return fail(m_out.filerStatus(), what);
        }
        endSection();
    }
}

Acad::ErrorStatus DxfDrawingWriter::write(std::string& text) {
    collectKept();
    // Set before the first object is written, as objects in any of the sections may carry handles
    // in their extended data.
    m_out.setExtendedDataHandleCheck([this](const AcDbHandle& handle) {
        return vqdb::ObjectAccess::namesLiveObject(m_database, handle);
    });
    writeClasses();
    writeTables();
    writeBlocks();
    writeEntities();
    writeObjects();
    writeKeptSections();
    m_out.writeString(0, L"EOF");
    // Leaves before text is assigned, so after a failure the caller has the status and message and
    // its string is as it was.
    if (!ok()) return m_status;
    DxfTextWriter header;
    header.setCodePage(kCodePage);
    writeHeader(header);
    text = header.takeText();
    // The body already ends with EOF, so the header text has to go in front and nothing may be
    // added after.
    text += m_out.text();
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus vqdb::WriteDxfDrawing(AcDbDatabase& database, std::string& text,
                                        CString& message) {
    // Each call gets a new writer, because the status, the handle counter and the kept lists are
    // not reset between writes.
    return DxfDrawingWriter(database, message).write(text);
}
