/*
 * Reads the text of a DXF file into a drawing. Sections are taken as they come, and each object is
 * built in a scratch database: it is added first, so that it has its id and handle, and then
 * filled from its groups through a filer. Objects that no class can read are kept as proxies for
 * the writer. Objects with a usable handle in the file keep it, and the others get numbers from
 * 2^60 up. Only at EOF does the drawing move to the target, so an earlier fault leaves the target
 * untouched. The first fault stops the reading.
 */
#include "host/db/dxf/DxfDrawingReader.h"

#include <cstdarg>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbProxyObject.h"
#include "host/db/core/AcDbSymbolTable.h"
#include "host/db/core/DrawingTransfer.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/dxf/DxfEntitySequences.h"
#include "host/db/dxf/DxfHeaderVariables.h"
#include "host/db/dxf/DxfItemFiler.h"
#include "host/db/dxf/DxfItems.h"
#include "host/db/dxf/DxfRelease12.h"
#include "host/db/dxf/DxfTables.h"
#include "host/db/dxf/DxfTextReader.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/mfc/WideFormat.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"

namespace vqdb {

namespace {

// Handles the scratch database gives: far above any handle of a file, which are refused
// from here on.
constexpr std::uint64_t kScratchHandles = std::uint64_t(1) << 60;

// Header values that wait for finish(), which applies them to the target. The current layer and
// linetype are held as names, because the records they name may not have been read yet. The
// defaults serve a file that leaves the variables out.
struct Header {
    // Without $ACADVER the file counts as release 12, so its text is not switched to UTF-8.
    CString version = L"AC1009";
    // Stays null when $HANDSEED is absent, unreadable or too high; finish() then counts it as 0.
    AcDbHandle handseed;
    CString clayer;
    CString celtype;
    double celtscale = 1.0;
    AcGePoint3d ucsOrigin;
    AcGeVector3d ucsXDir = AcGeVector3d::kXAxis;
    AcGeVector3d ucsYDir = AcGeVector3d::kYAxis;
    bool tilemode = true;
};

// Reads one drawing through one call of read(). The methods that return bool give false once a
// fault is recorded in m_status and m_message, and their callers only pass the false on. The
// private base lets ReadDxfFollowers pull further objects from the same text, so vertices and
// attributes are consumed before the section loops go on.
class DxfDrawingReader : private DxfObjectSource {
  public:
    DxfDrawingReader(AcDbDatabase& target, std::string_view text, DxfReadReport& report,
                     CString& message)
        : m_target(target),
          m_scratch(false, true),
          m_text(text),
          m_report(report),
          m_message(message) {}

    Acad::ErrorStatus read();

  private:
    // Faults.
    bool ok() const { return m_status == Acad::eOk; }
    bool fail(Acad::ErrorStatus status, int line, const wchar_t* format, ...);
    bool textFault();
    bool objectFault(const std::wstring& kind, const DxfItemFiler& filer, Acad::ErrorStatus status);
    void skip(const std::wstring& kind) { ++m_report.skipped[kind]; }

    // Items.
    bool nextItem(DxfItem& item);
    bool peekKind(std::wstring& kind) override;
    bool nextObject(std::wstring& kind, std::vector<DxfItem>& items) override;
    AcDbObjectId resolve(const AcDbHandle& handle);
    AcDbHandle claimHandle(const std::vector<DxfItem>& items);

    // Sections.
    bool readHeader();
    void takeHeaderValue(const std::wstring& variable, const DxfItem& item);
    bool readClasses();
    bool readTables();
    bool readTable(const std::vector<DxfItem>& head);
    bool readKeptTable(const std::wstring& name, const std::vector<DxfItem>& head);
    bool readRecord(AcDbDatabase::RootObject root, const std::wstring& kind,
                    std::vector<DxfItem>& items);
    bool readBlocks();
    bool keepBlockBegin(const wchar_t* name, AcDbObjectId blockId);
    bool keepBlockEntity(AcDbProxyObject::Role role, const std::wstring& kind,
                         std::vector<DxfItem> items, AcDbObjectId blockId);
    bool readEntities();
    bool readEntity(const std::wstring& kind, std::vector<DxfItem>& items, AcDbObjectId ownerId);
    bool readFollowers(AcDbEntity& entity);
    bool readObjects();
    bool readObject(const std::wstring& kind, std::vector<DxfItem>& items);
    bool readKeptSection(const wchar_t* name);
    bool addProxy(AcDbProxyObject* proxy, const std::vector<DxfItem>& items, AcDbObjectId ownerId);
    void keep(std::unique_ptr<AcDbProxyObject>& kept, AcDbProxyObject::Role role,
              const DxfItem& item);
    void addKept(std::unique_ptr<AcDbProxyObject>& kept);
    void keepUnits(const DxfItem& units);
    const wchar_t* classNameOf(const std::wstring& kind) const;
    bool finish();

    // What a drawing needs.
    AcRxClass* classFor(const std::wstring& kind);
    AcDbObjectId ensureTable(AcDbDatabase::RootObject root, const wchar_t* className);
    AcDbObjectId ensureRecord(AcDbDatabase::RootObject root, const wchar_t* name);
    AcDbObjectId ensureBlock(const wchar_t* name);
    void ensureTablesAndRecords();
    void ensureNamedRecords(const std::vector<DxfItem>& items);
    void ensureApplications(const std::vector<DxfItem>& items);
    void ensureDictionaries();
    void dropDanglingEntries();
    AcDbHandle targetHandle(const AcDbHandle& scratch) const;

    // Not used before finish(), which fills it in one move and then sets the header values.
    AcDbDatabase& m_target;
    // Holds the drawing while it is read. Its handles are of two sorts, told apart by
    // kScratchHandles: those of the file below it, those the database gave itself from there on.
    AcDbDatabase m_scratch;
    DxfTextReader m_text;
    DxfReadReport& m_report;
    CString& m_message;
    Acad::ErrorStatus m_status = Acad::eOk;
    Header m_header;

    // The groups of the object that a section loop is working on.
    std::vector<DxfItem> m_items;
    // The groups of a table's records. They need a vector of their own, because readTable and
    // readKeptTable are handed m_items as the table's head.
    std::vector<DxfItem> m_more;
    std::unique_ptr<AcDbProxyObject> m_keptHeader;   // variables the reader does not use
    std::unique_ptr<AcDbProxyObject> m_keptClasses;  // records of classes not registered
    std::unordered_map<std::wstring, std::wstring> m_classNames;  // DXF name -> class name
    std::unordered_map<std::wstring, AcRxClass*> m_classes;       // DXF name -> class
    // Two objects may not share a handle: the first to claim one keeps it, and a later one is
    // treated as having none.
    std::unordered_set<std::uint64_t> m_claimed;                  // handles objects hold
    // Raised by handles that are only referred to as well as by those that objects claim, so that
    // a fresh handle cannot fall on either.
    std::uint64_t m_highestHandle = 0;
    // The first handle for objects the file gave none. It is set in finish(), and targetHandle()
    // gives meaningful results only after that.
    std::uint64_t m_nextFresh = 0;
    // Upper-case names of records known to exist, one set for each root table. Every entity names
    // a layer, and a hit here saves opening the table; a miss proves nothing, so ensureRecord
    // still asks the table itself.
    std::unordered_set<std::wstring> m_knownNames[AcDbDatabase::kRootCount];
    std::wstring m_nameKey;  // look-up key, reused
};

// Records a fault and always returns false, so that callers can write "return fail(...)". Only the
// first fault is kept: when the status is bad already, the later call changes nothing, and the
// message goes on naming the place where reading first went wrong.
bool DxfDrawingReader::fail(Acad::ErrorStatus status, int line, const wchar_t* format, ...) {
    if (!ok()) return false;
    va_list args;
    va_start(args, format);
    m_message.Format(L"line %d: ", line);
    m_message += CString(vqmfc::FormatWideV(format, args));
    va_end(args);
    m_status = status;
    return false;
}

// Takes over the status and message of the text reader, which are used as they stand, without the
// "line" prefix that fail() adds. A fault recorded earlier is kept.
bool DxfDrawingReader::textFault() {
    if (ok()) {
        m_status = m_text.status();
        m_message = m_text.message();
    }
    return false;
}

// Reports an object whose dxfIn failed, at the line its filer had reached. The filer's own words
// are preferred; when they are empty or blank, the general text of the status is used instead.
bool DxfDrawingReader::objectFault(const std::wstring& kind, const DxfItemFiler& filer,
                                   Acad::ErrorStatus status) {
    CString reason(filer.errorMessage());
    reason.Trim();
    if (reason.IsEmpty()) reason = acadErrorStatusText(status);
    return fail(status, filer.line(), L"%ls: %ls", kind.c_str(), reason.GetString());
}

// Gives the next group that is not a comment (999), so no other method has to expect comments
// between groups. The text running out is always a fault here, since a whole file ends with 0 EOF,
// and read() stops at that group before asking for more.
bool DxfDrawingReader::nextItem(DxfItem& item) {
    do {
        if (m_text.next(item) != Acad::eOk) {
            if (m_text.status() == Acad::eEndOfFile)
                return fail(Acad::eEndOfFile, m_text.line(),
                            L"the file ends without 0 EOF (it is cut short)");
            return textFault();
        }
    } while (item.value.restype == 999);
    return true;
}

// Tells the kind of the next object without consuming it: the group is pushed back before it is
// checked, and the next call of nextObject meets it again.
bool DxfDrawingReader::peekKind(std::wstring& kind) {
    DxfItem item;
    if (!nextItem(item)) return false;
    m_text.pushBack(item);
    if (item.value.restype != 0)
        return fail(Acad::eBadDxfSequence, item.line, L"expected group 0, found group %d",
                    item.value.restype);
    kind = UpperName(item.value.resval.rstring);
    return true;
}

// The next object's kind (its group 0) and its items, up to the next group 0.
bool DxfDrawingReader::nextObject(std::wstring& kind, std::vector<DxfItem>& items) {
    DxfItem item;
    if (!nextItem(item)) return false;
    if (item.value.restype != 0)
        return fail(Acad::eBadDxfSequence, item.line, L"expected group 0, found group %d",
                    item.value.restype);
    AssignUpperName(kind, item.value.resval.rstring);
    if (kind.empty())
        return fail(Acad::eBadDxfSequence, item.line, L"group 0 names no kind of object");
    items.clear();
    // Nothing needs to follow EOF, so no further group is asked for; asking would turn a complete
    // file into one that is cut short.
    if (kind == L"EOF") return true;
    while (nextItem(item)) {
        if (item.value.restype == 0) {
            // This group 0 opens the next object. Without the push back that object would lose its
            // kind, and its groups would be refused for not starting with group 0.
            m_text.pushBack(item);
            return true;
        }
        items.push_back(item);
    }
    // The text ended or was faulty within the object; nextItem has recorded why.
    return false;
}

// Turns a handle named in the file into an id of the scratch database. The id is made even when no
// object holds the handle yet, so an object may refer to one that comes later in the file. If that
// object never comes, the id stays without an object, which is what dropDanglingEntries looks for.
// Handles from 2^60 up give a null id, because they would collide with the scratch database's own.
AcDbObjectId DxfDrawingReader::resolve(const AcDbHandle& handle) {
    if (handle.value() >= kScratchHandles) return AcDbObjectId();
    if (handle.value() > m_highestHandle) m_highestHandle = handle.value();
    AcDbObjectId id;
    m_scratch.getAcDbObjectId(id, true, handle);
    return id;
}

// The handle an object's group 5 (105 for dimension styles, whose group 5 in files of
// release 12 names their arrow block) gives, when no other object took it already; null
// otherwise.
AcDbHandle DxfDrawingReader::claimHandle(const std::vector<DxfItem>& items) {
    const wchar_t* text = TextOf(items, 105);
    if (text == nullptr) text = TextOf(items, 5);
    AcDbHandle handle;
    // The order of the tests matters: insert() comes last, so only a readable handle that is not
    // null and lies below 2^60 is marked as taken. With two objects of handle 2A, the first gets
    // 2A and the second a null handle, and so a fresh one.
    if (text == nullptr || !handle.fromString(text) || handle.isNull() ||
        handle.value() >= kScratchHandles || !m_claimed.insert(handle.value()).second)
        return AcDbHandle();
    if (handle.value() > m_highestHandle) m_highestHandle = handle.value();
    return handle;
}

// Finds the class for a DXF name, or null when there is none. A class name from the file's CLASSES
// section is tried first, then the map of registered classes, which is built on the first call and
// not renewed. The section can therefore settle a name that several classes share.
AcRxClass* DxfDrawingReader::classFor(const std::wstring& kind) {
    if (m_classes.empty()) {
        for (const auto& entry : acrxClassDictionary->entries()) {
            AcRxClass* found = AcRxClass::cast(entry.second);
            if (found == nullptr || *found->dxfName() == L'\0' ||
                !found->isDerivedFrom(AcDbObject::desc()))
                continue;
            const std::wstring name = UpperName(found->dxfName());
            // A DXF name that several classes share (TABLE) names none of them.
            const auto placed = m_classes.emplace(name, found);
            // The entry stays in the map as null instead of being erased, so that a third class of
            // the same name cannot take the place.
            if (!placed.second) placed.first->second = nullptr;
        }
    }
    const auto named = m_classNames.find(kind);
    if (named != m_classNames.end()) {
        if (AcRxClass* found = AcRxClass::cast(acrxClassDictionary->at(named->second.c_str())))
            return found;
    }
    const auto it = m_classes.find(kind);
    return it != m_classes.end() ? it->second : nullptr;
}

// Groups of the file that the reader does not use, kept in a proxy that the writer puts
// back in their section.
void DxfDrawingReader::keep(std::unique_ptr<AcDbProxyObject>& kept, AcDbProxyObject::Role role,
                            const DxfItem& item) {
    // The proxy is made with the first group to keep, so a file with nothing to keep gets none.
    if (!kept)
        kept = std::make_unique<AcDbProxyObject>(
            role, role == AcDbProxyObject::kClassRecords ? L"CLASSES" : L"HEADER");
    kept->appendItem(item.value, item.axes);
}

// Hands a kept proxy to the scratch database. Ownership passes only when the add succeeds;
// otherwise the unique_ptr still holds the proxy and frees it. Afterwards the pointer is empty, so
// a second section of the same kind starts a new proxy.
void DxfDrawingReader::addKept(std::unique_ptr<AcDbProxyObject>& kept) {
    AcDbObjectId id;
    if (!kept || m_scratch.addAcDbObject(id, kept.get()) != Acad::eOk) return;
    kept.release()->close();
}

// The class name that the CLASSES section gave for a kind, or an empty string. The pointer leads
// into m_classNames and lasts as long as that entry is not changed.
const wchar_t* DxfDrawingReader::classNameOf(const std::wstring& kind) const {
    const auto named = m_classNames.find(kind);
    return named != m_classNames.end() ? named->second.c_str() : L"";
}

// The writer gives a drawing millimetres (4) unless it keeps other units as read.
void DxfDrawingReader::keepUnits(const DxfItem& units) {
    // For example, 70 with 1 is kept as the pair 9 $INSUNITS, 70 1, while 70 with 4 needs no
    // record.
    if (units.value.resval.rint == 4) return;
    resbuf name{};
    name.restype = 9;
    name.resval.rstring = const_cast<wchar_t*>(L"$INSUNITS");
    keep(m_keptHeader, AcDbProxyObject::kHeaderVariables, DxfItem{name, units.line, 0});
    keep(m_keptHeader, AcDbProxyObject::kHeaderVariables, units);
}

// Walks the variables as a flat run of groups: a 9 names the variable, and the groups up to the
// next 9 are its values. Each group is kept, used or both, and its text is released at once.
// Values before the first 9 belong to no variable and are dropped.
bool DxfDrawingReader::readHeader() {
    std::wstring variable;
    DxfItem item;
    while (nextItem(item)) {
        if (item.value.restype == 0) {
            if (IsText(item, 0, L"ENDSEC")) break;
            return fail(Acad::eBadDxfSequence, item.line,
                        L"the HEADER section ends without ENDSEC");
        }
        if (item.value.restype == 9) variable = UpperName(item.value.resval.rstring);
        // The 9 itself passes through here too, so a kept variable has its name in front of its
        // values.
        if (!variable.empty() && !IsWrittenHeaderVariable(variable))
            keep(m_keptHeader, AcDbProxyObject::kHeaderVariables, item);
        if (variable == L"$INSUNITS" && item.value.restype == 70) keepUnits(item);
        if (item.value.restype != 9) takeHeaderValue(variable, item);
        m_text.releaseItems();
    }
    if (!ok()) return false;
    addKept(m_keptHeader);
    // Settles the encoding once more after the whole section, because a $DWGCODEPAGE that stands
    // before $ACADVER is judged by the default version.
    if (m_header.version.Compare(L"AC1021") >= 0) m_text.setUtf8();
    return true;
}

// Uses a value only if both the variable and the group code fit; anything else is ignored without
// a fault, so an odd group cannot spoil a header value.
void DxfDrawingReader::takeHeaderValue(const std::wstring& variable, const DxfItem& item) {
    const ads_u_val& v = item.value.resval;
    const int code = item.value.restype;
    if (variable == L"$ACADVER" && code == 1) {
        m_header.version = v.rstring;
        // The switch takes effect here and not at the end of the section, because the next groups
        // may already hold text beyond ASCII. Versions compare as strings: AC1015 sorts below
        // AC1021 and keeps its code page, AC1032 sorts above it and is read as UTF-8.
        if (m_header.version.Compare(L"AC1021") >= 0) m_text.setUtf8();
    } else if (variable == L"$DWGCODEPAGE" && code == 3) {
        if (m_header.version.Compare(L"AC1021") < 0) m_text.setCodePage(v.rstring);
    } else if (variable == L"$HANDSEED" && code == 5) {
        AcDbHandle seed;
        // A seed in the scratch range is ignored, since finish() takes the seed as a lower bound
        // for fresh handles.
        if (seed.fromString(v.rstring) && seed.value() < kScratchHandles) m_header.handseed = seed;
    } else if (variable == L"$CLAYER" && code == 8) {
        m_header.clayer = v.rstring;
    } else if (variable == L"$CELTYPE" && code == 6) {
        m_header.celtype = v.rstring;
    } else if (variable == L"$CELTSCALE" && code == 40) {
        m_header.celtscale = v.rreal;
    } else if (variable == L"$TILEMODE" && code == 70) {
        m_header.tilemode = v.rint != 0;
    } else if (variable == L"$UCSORG" && code == 10) {
        m_header.ucsOrigin.set(v.rpoint[0], v.rpoint[1], v.rpoint[2]);
    } else if (variable == L"$UCSXDIR" && code == 10) {
        m_header.ucsXDir.set(v.rpoint[0], v.rpoint[1], v.rpoint[2]);
    } else if (variable == L"$UCSYDIR" && code == 10) {
        m_header.ucsYDir.set(v.rpoint[0], v.rpoint[1], v.rpoint[2]);
    }
}

// Learns which class stands behind each DXF name, for classFor and for the proxies of kinds
// without a class. Records of registered classes are only noted in the map; the rest are also kept
// for the writer. The section must come before the objects that depend on it, since names are
// looked up when an object is read.
bool DxfDrawingReader::readClasses() {
    std::wstring kind;
    // The release stands before each nextObject, so the groups of one object stay usable until its
    // turn of the loop is over. The other section loops do the same.
    while (m_text.releaseItems(), nextObject(kind, m_items)) {
        if (kind == L"ENDSEC") {
            addKept(m_keptClasses);
            return true;
        }
        if (kind == L"EOF")
            return fail(Acad::eBadDxfSequence, m_text.line(),
                        L"the CLASSES section ends without ENDSEC");
        const wchar_t* dxfName = TextOf(m_items, 1);
        const wchar_t* className = TextOf(m_items, 2);
        if (kind != L"CLASS" || dxfName == nullptr || className == nullptr) continue;
        m_classNames[UpperName(dxfName)] = className;
        if (acrxClassDictionary->at(className) != nullptr) continue;
        resbuf head{};
        head.restype = 0;
        head.resval.rstring = const_cast<wchar_t*>(L"CLASS");
        // nextObject gives the kind apart from the groups, so the 0 CLASS that separates one
        // record from the next has to be put back.
        keep(m_keptClasses, AcDbProxyObject::kClassRecords, DxfItem{head, 0, 0});
        for (const DxfItem& item : m_items)
            keep(m_keptClasses, AcDbProxyObject::kClassRecords, item);
    }
    return false;
}

bool DxfDrawingReader::readTables() {
    std::wstring kind;
    while (m_text.releaseItems(), nextObject(kind, m_items)) {
        if (kind == L"ENDSEC") return true;
        if (kind == L"TABLE") {
            if (!readTable(m_items)) return false;
        } else if (kind == L"EOF") {
            return fail(Acad::eBadDxfSequence, m_text.line(),
                        L"the TABLES section ends without ENDSEC");
        } else {
            skip(kind);
        }
    }
    return false;
}

// Makes the table when its root is still empty and then reads records up to ENDTAB. A second TABLE
// of the same name finds the root set and adds its records to the first, and its head is not read.
bool DxfDrawingReader::readTable(const std::vector<DxfItem>& head) {
    // A copy, because the name is still needed for messages after the loop below has released the
    // groups of the head.
    const std::wstring name = TextOf(head, 2) ? TextOf(head, 2) : L"";
    const int line = head.empty() ? m_text.line() : head.front().line;
    const DxfTable* slot = nullptr;
    for (const DxfTable& table : kDxfTables) {
        if (SameName(name.c_str(), table.name)) slot = &table;
    }
    // A negative root marks a table that the database has no place for.
    if (slot == nullptr || slot->root < 0) return readKeptTable(name, head);
    const auto root = static_cast<AcDbDatabase::RootObject>(slot->root);
    if (!m_scratch.rootId(root).isValid()) {
        AcRxClass* tableClass = AcRxClass::cast(acrxClassDictionary->at(slot->className));
        AcDbObject* table = tableClass ? AcDbObject::cast(tableClass->create()) : nullptr;
        if (table == nullptr)
            return fail(Acad::eNotApplicable, line, L"no class reads table %ls", name.c_str());
        std::vector<DxfItem> items;
        for (const DxfItem& item : head) {
            if (item.value.restype != 2) items.push_back(item);
        }
        // Heads of older files have no subclass markers. One is put in behind the groups common to
        // all objects, so that dxfIn sees the same layout in both forms.
        if (!HasMarkers(items))
            items.insert(items.begin() + static_cast<long>(ObjectGroupsEnd(items)),
                         Marker(L"AcDbSymbolTable", line));
        AcDbObjectId tableId;
        // Must be in force before the add, which gives the table its handle. When the file gave
        // none, the scratch database numbers the table itself.
        const HandleForNextObject fileHandle(m_scratch, claimHandle(items));
        const Acad::ErrorStatus added = m_scratch.addAcDbObject(tableId, table);
        if (added != Acad::eOk) {
            delete table;
            return fail(added, line, L"TABLE %ls: %ls", name.c_str(), acadErrorStatusText(added));
        }
        DxfItemFiler filer(items, &m_scratch);
        const Acad::ErrorStatus status = table->dxfIn(&filer);
        table->close();
        if (status != Acad::eOk) return objectFault(L"TABLE", filer, status);
        // Set only after the head was read without a fault; the records below find their table
        // through this root.
        m_scratch.setRootId(root, tableId);
    }
    std::wstring kind;
    while (m_text.releaseItems(), nextObject(kind, m_more)) {
        if (kind == L"ENDTAB") return true;
        if (kind == L"ENDSEC" || kind == L"EOF")
            return fail(Acad::eBadDxfSequence, m_text.line(), L"table %ls ends without ENDTAB",
                        name.c_str());
        if (!readRecord(root, kind, m_more)) return false;
    }
    return false;
}

// A table the database has no class for (DIMSTYLE, UCS), and its records: kept as proxies.
bool DxfDrawingReader::readKeptTable(const std::wstring& name, const std::vector<DxfItem>& head) {
    std::vector<DxfItem> items;
    for (const DxfItem& item : head) {
        if (item.value.restype != 2) items.push_back(item);
    }
    auto* table = new AcDbProxyObject(AcDbProxyObject::kTable, name.c_str());
    if (!addProxy(table, items, AcDbObjectId())) return false;
    // Taken before the records are read, as each of their proxies is given this id as its owner.
    const AcDbObjectId tableId = table->objectId();
    std::wstring kind;
    while (m_text.releaseItems(), nextObject(kind, m_more)) {
        if (kind == L"ENDTAB") return true;
        if (kind == L"ENDSEC" || kind == L"EOF")
            return fail(Acad::eBadDxfSequence, m_text.line(), L"table %ls ends without ENDTAB",
                        name.c_str());
        auto* record =
            new AcDbProxyObject(AcDbProxyObject::kTableRecord, kind.c_str(), classNameOf(kind));
        if (!addProxy(record, m_more, tableId)) return false;
    }
    return false;
}

// Reads one record into a table that is already there. The record is named and added first and
// filled afterwards, since the table files it under its name and refuses a name that is taken. A
// refusal at that point is no fault and leads to a proxy, but a record that fails in dxfIn stops
// the whole reading.
bool DxfDrawingReader::readRecord(AcDbDatabase::RootObject root, const std::wstring& kind,
                                  std::vector<DxfItem>& items) {
    const AcDbObjectId tableId = m_scratch.rootId(root);
    const auto* table = AcDbSymbolTable::cast(ObjectAccess::peek(tableId));
    AcRxClass* recordClass = table != nullptr ? table->recordClass() : nullptr;
    // A record of another kind than the table's is kept as a proxy of the table.
    if (recordClass == nullptr || !SameName(recordClass->dxfName(), kind.c_str()))
        return addProxy(
            new AcDbProxyObject(AcDbProxyObject::kTableRecord, kind.c_str(), classNameOf(kind)),
            items, tableId);
    const wchar_t* name = TextOf(items, 2);
    if (name == nullptr) name = L"";
    // Both markers go in together, the general one before the one of the record's class, at the
    // place where the common groups end.
    if (!HasMarkers(items)) {
        const int line = items.empty() ? 0 : items.front().line;
        const auto at = items.begin() + static_cast<long>(ObjectGroupsEnd(items));
        items.insert(at,
                     {Marker(L"AcDbSymbolTableRecord", line), Marker(recordClass->name(), line)});
    }
    auto* record = AcDbSymbolTableRecord::cast(recordClass->create());
    AcDbSymbolTable* writable = nullptr;
    AcDbObjectId recordId;
    // Claimed before the record can be refused, so the refusal below has to give the handle back.
    const AcDbHandle handle = claimHandle(items);
    Acad::ErrorStatus status = record != nullptr ? record->setName(name) : Acad::eNotApplicable;
    if (status == Acad::eOk) status = acdbOpenObject(writable, tableId, AcDb::kForWrite);
    if (status == Acad::eOk) {
        const HandleForNextObject fileHandle(m_scratch, handle);
        status = writable->add(recordId, record);
        writable->close();
    }
    if (status != Acad::eOk) {
        // A record that the table refuses (a second layer of one name, a name no record may
        // have) is kept as a proxy of the table, under the handle the file gave it.
        delete record;
        // Without this, addProxy would find the handle taken by the record just deleted and give
        // the proxy a fresh one. Erasing a null handle does nothing, since 0 is never claimed.
        m_claimed.erase(handle.value());
        return addProxy(
            new AcDbProxyObject(AcDbProxyObject::kTableRecord, kind.c_str(), classNameOf(kind)),
            items, tableId);
    }
    DxfItemFiler filer(items, &m_scratch);
    status = record->dxfIn(&filer);
    record->close();
    if (status != Acad::eOk) return objectFault(kind, filer, status);
    // Lets the ensure methods pass over this name without opening the table.
    m_knownNames[root].insert(UpperName(name));
    return true;
}

// Reads blocks as runs from BLOCK to ENDBLK, with blockId telling which block is open. It is null
// outside a run, and also after a BLOCK without a name or with a name the table refuses; entities
// met then are counted as skipped instead of landing in some other block.
bool DxfDrawingReader::readBlocks() {
    ensureTablesAndRecords();
    std::wstring kind;
    AcDbObjectId blockId;
    while (m_text.releaseItems(), nextObject(kind, m_items)) {
        if (kind == L"ENDSEC") return true;
        if (kind == L"EOF")
            return fail(Acad::eBadDxfSequence, m_text.line(),
                        L"the BLOCKS section ends without ENDSEC");
        if (kind == L"BLOCK") {
            const wchar_t* name = TextOf(m_items, 2);
            if (name != nullptr && SameName(name, L"$MODEL_SPACE")) name = ACDB_MODEL_SPACE;
            if (name != nullptr && SameName(name, L"$PAPER_SPACE")) name = ACDB_PAPER_SPACE;
            // ensureBlock finds a block that the TABLES section already gave and makes one
            // otherwise, so files without block records work the same way.
            blockId = name != nullptr ? ensureBlock(name) : AcDbObjectId();
            if (!blockId.isNull() && !keepBlockBegin(name, blockId)) return false;
            AcDbBlockTableRecord* block = nullptr;
            const DxfItem* origin = FindItem(m_items, 10);
            // With a null blockId the open fails and the origin is left alone.
            if (origin != nullptr && acdbOpenObject(block, blockId, AcDb::kForWrite) == Acad::eOk) {
                block->setOrigin(AcGePoint3d(origin->value.resval.rpoint[0],
                                             origin->value.resval.rpoint[1],
                                             origin->value.resval.rpoint[2]));
                block->close();
            }
        } else if (kind == L"ENDBLK") {
            if (!blockId.isNull() &&
                !keepBlockEntity(AcDbProxyObject::kBlockEnd, kind, m_items, blockId))
                return false;
            // Ends the run, so that an entity straying behind ENDBLK does not join the block just
            // closed.
            blockId.setNull();
        } else if (blockId.isNull()) {
            skip(kind);
        } else if (!readEntity(kind, m_items, blockId)) {
            return false;
        }
    }
    return false;
}

// The BLOCK entity of a block (m_items) under the block's name (release 12 names model and
// paper space $MODEL_SPACE and $PAPER_SPACE).
bool DxfDrawingReader::keepBlockBegin(const wchar_t* name, AcDbObjectId blockId) {
    // A copy, as the caller still looks for the origin in m_items. The names put in below are only
    // borrowed, and addProxy reads them before this method returns.
    std::vector<DxfItem> items = m_items;
    for (DxfItem& item : items) {
        if (item.value.restype == 2 || item.value.restype == 3)
            item.value.resval.rstring = const_cast<wchar_t*>(name);
    }
    return keepBlockEntity(AcDbProxyObject::kBlockBegin, L"BLOCK", std::move(items), blockId);
}

// The BLOCK or ENDBLK entity of a block, kept with its flags, paths and extended data; the
// block's record owns it.
bool DxfDrawingReader::keepBlockEntity(AcDbProxyObject::Role role, const std::wstring& kind,
                                       std::vector<DxfItem> items, AcDbObjectId blockId) {
    if (!HasMarkers(items)) AddRelease12Markers(kind, items);
    return addProxy(new AcDbProxyObject(role, kind.c_str()), items, blockId);
}

bool DxfDrawingReader::readEntities() {
    ensureTablesAndRecords();
    const AcDbObjectId modelSpace = m_scratch.modelSpaceId();
    const AcDbObjectId paperSpace = m_scratch.paperSpaceId();
    std::wstring kind;
    while (m_text.releaseItems(), nextObject(kind, m_items)) {
        if (kind == L"ENDSEC") return true;
        if (kind == L"EOF")
            return fail(Acad::eBadDxfSequence, m_text.line(),
                        L"the ENTITIES section ends without ENDSEC");
        // Group 67 with 1 puts an entity in paper space; without the group, or with another value,
        // it goes to model space.
        const DxfItem* space = FindItem(m_items, 67);
        const bool inPaperSpace = space != nullptr && space->value.resval.rint == 1;
        if (!readEntity(kind, m_items, inPaperSpace ? paperSpace : modelSpace)) return false;
    }
    return false;
}

// Reads one entity into the block ownerId. The steps depend on their order: choose a class, add
// what the entity names, append it under its handle, fill it from its groups, set its owner, and
// last read its followers. An entity of no known kind takes the same path as a proxy, so it keeps
// its place among the block's entities.
bool DxfDrawingReader::readEntity(const std::wstring& kind, std::vector<DxfItem>& items,
                                  AcDbObjectId ownerId) {
    // Kinds that no class reads (and entities of release 12 that no class reads in that
    // form) are kept as proxies; a POLYLINE is read by the class of its flags.
    AcRxClass* entityClass = kind == L"POLYLINE" ? PolylineClassOf(items) : classFor(kind);
    // AddRelease12Markers is reached only for an entity class whose groups have no markers, and it
    // changes items. When it cannot handle the kind, the entity becomes a proxy.
    const bool readable = entityClass != nullptr &&
                          entityClass->isDerivedFrom(AcDbEntity::desc()) &&
                          (HasMarkers(items) || AddRelease12Markers(kind, items));
    // Done before dxfIn, so that the layer, linetype and applications the entity names have
    // records by the time it is read.
    ensureNamedRecords(items);
    ensureApplications(items);
    AcDbEntity* entity = readable ? AcDbEntity::cast(entityClass->create()) : nullptr;
    if (!readable) entity = new AcDbProxyEntity(kind.c_str(), classNameOf(kind));
    AcDbBlockTableRecord* owner = nullptr;
    AcDbObjectId entityId;
    Acad::ErrorStatus status =
        entity != nullptr ? acdbOpenObject(owner, ownerId, AcDb::kForWrite) : Acad::eNotApplicable;
    if (status == Acad::eOk) {
        // The braces limit this handle to the one append; objects that are added later take their
        // own.
        const HandleForNextObject fileHandle(m_scratch, claimHandle(items));
        status = owner->appendAcDbEntity(entityId, entity);
        owner->close();
    }
    if (status != Acad::eOk) {
        // The append failed, so the entity is still this method's to delete; it may also be null
        // here, which delete accepts.
        delete entity;
        return fail(status, items.empty() ? m_text.line() : items.front().line, L"%ls: %ls",
                    kind.c_str(), acadErrorStatusText(status));
    }
    DxfItemFiler filer(items, &m_scratch);
    status = entity->dxfIn(&filer);
    // A form of its kind that the class cannot hold (a hatch boundary with elliptic or
    // spline edges) is kept as a proxy of its kind, which takes the entity's place: its id
    // and handle, which other objects of the file may name.
    std::optional<DxfItemFiler> proxyFiler;
    // Only this one status leads to a proxy; other failures are faults. An entity that is a proxy
    // already is left out, since replacing it would gain nothing.
    if (status == Acad::eNotImplementedYet && AcDbProxyEntity::cast(entity) == nullptr) {
        auto* proxy = new AcDbProxyEntity(kind.c_str(), classNameOf(kind));
        vqdb::ObjectAccess::replaceOpenObject(entity, proxy);
        entity = proxy;
        // A second filer starts again from the first group, because the first one has already used
        // up some of them. It lives outside this block, so that a fault below can report its line.
        status = entity->dxfIn(&proxyFiler.emplace(items, &m_scratch));
    }
    // The block the entity is read into owns it, whatever its owner group said.
    if (status == Acad::eOk) entity->setOwnerId(ownerId);
    // The followers stand directly behind the entity in the text, so they must be read before the
    // section loop asks for its next object, and while the entity is still open. After a failed
    // dxfIn they are not touched, and the fault is returned below.
    const bool followersRead = status != Acad::eOk || readFollowers(*entity);
    entity->close();
    if (status != Acad::eOk) return objectFault(kind, proxyFiler ? *proxyFiler : filer, status);
    return followersRead;
}

// The vertices of a polyline, the attributes of a block reference.
bool DxfDrawingReader::readFollowers(AcDbEntity& entity) {
    FollowerFault fault;
    if (ReadDxfFollowers(entity, *this, &m_scratch, fault)) return true;
    // The text itself was at fault and the message is already recorded; otherwise the fault lies
    // in a follower and is reported here under that follower's kind and line.
    if (!ok()) return false;
    return fail(fault.status, fault.line, L"%ls: %ls", fault.kind.c_str(),
                fault.reason.GetString());
}

bool DxfDrawingReader::readObjects() {
    ensureTablesAndRecords();
    std::wstring kind;
    while (m_text.releaseItems(), nextObject(kind, m_items)) {
        if (kind == L"ENDSEC") return true;
        if (kind == L"EOF")
            return fail(Acad::eBadDxfSequence, m_text.line(),
                        L"the OBJECTS section ends without ENDSEC");
        if (!readObject(kind, m_items)) return false;
    }
    return false;
}

// Reads one object of the OBJECTS section. Entities, tables and table records have no business
// here, as they are reached through a block or a root, so kinds of those classes are kept as
// proxies, just like kinds without a class.
bool DxfDrawingReader::readObject(const std::wstring& kind, std::vector<DxfItem>& items) {
    AcRxClass* objectClass = classFor(kind);
    AcDbObject* object = nullptr;
    if (objectClass != nullptr && !objectClass->isDerivedFrom(AcDbEntity::desc()) &&
        !objectClass->isDerivedFrom(AcDbSymbolTable::desc()) &&
        !objectClass->isDerivedFrom(AcDbSymbolTableRecord::desc()))
        object = AcDbObject::cast(objectClass->create());
    if (object == nullptr) {
        auto* proxy =
            new AcDbProxyObject(AcDbProxyObject::kObject, kind.c_str(), classNameOf(kind));
        return addProxy(proxy, items, AcDbObjectId());
    }
    ensureApplications(items);
    AcDbObjectId id;
    // Stays in force to the end of the method, unlike in readEntity.
    const HandleForNextObject fileHandle(m_scratch, claimHandle(items));
    const Acad::ErrorStatus added = m_scratch.addAcDbObject(id, object);
    if (added != Acad::eOk) {
        delete object;
        return fail(added, items.empty() ? m_text.line() : items.front().line, L"%ls: %ls",
                    kind.c_str(), acadErrorStatusText(added));
    }
    DxfItemFiler filer(items, &m_scratch);
    const Acad::ErrorStatus status = object->dxfIn(&filer);
    // Asked while the object is still open and after dxfIn, which is what reads the owner from the
    // file.
    const bool ownerless = object->ownerId().isNull();
    object->close();
    if (status != Acad::eOk) return objectFault(kind, filer, status);
    // The named-object dictionary is the first dictionary that no object owns.
    if (ownerless && AcDbDictionary::cast(object) != nullptr &&
        !m_scratch.namedObjectsDictionaryId().isValid())
        m_scratch.setRootId(AcDbDatabase::kNamedObjectsRoot, id);
    return true;
}

// Adds a proxy under the handle its items give and reads them into it; a proxy of a table's
// record is owned by the table, whatever its owner group said.
bool DxfDrawingReader::addProxy(AcDbProxyObject* proxy, const std::vector<DxfItem>& items,
                                AcDbObjectId ownerId) {
    // A null owner means that the proxy keeps the owner its groups give. A given owner means a
    // record of a table or the BLOCK or ENDBLK of a block, and for those no applications are
    // added.
    if (ownerId.isNull()) ensureApplications(items);
    AcDbObjectId id;
    const HandleForNextObject fileHandle(m_scratch, claimHandle(items));
    const Acad::ErrorStatus added = m_scratch.addAcDbObject(id, proxy);
    if (added != Acad::eOk) {
        // Copied, because the message needs the kind after the proxy is gone.
        const std::wstring kind = proxy->originalDxfName();
        delete proxy;
        return fail(added, items.empty() ? m_text.line() : items.front().line, L"%ls: %ls",
                    kind.c_str(), acadErrorStatusText(added));
    }
    DxfItemFiler filer(items, &m_scratch);
    const Acad::ErrorStatus status = proxy->dxfIn(&filer);
    // Comes after dxfIn, so that it overrides the owner group the proxy has just read.
    if (status == Acad::eOk && !ownerId.isNull()) proxy->setOwnerId(ownerId);
    proxy->close();
    if (status != Acad::eOk) return objectFault(proxy->originalDxfName(), filer, status);
    return true;
}

// A section of a kind the reader does not know, kept whole (its items in order, groups 0
// of its records included) for the writer to put back.
bool DxfDrawingReader::readKeptSection(const wchar_t* name) {
    auto kept = std::make_unique<AcDbProxyObject>(AcDbProxyObject::kSection, name);
    DxfItem item;
    while (nextItem(item)) {
        if (IsText(item, 0, L"ENDSEC")) {
            addKept(kept);
            return true;
        }
        if (IsText(item, 0, L"EOF"))
            return fail(Acad::eBadDxfSequence, item.line, L"the %ls section ends without ENDSEC",
                        kept->originalDxfName());
        if (!kept->appendItem(item.value, item.axes))
            return fail(Acad::eInvalidDxfCode, item.line,
                        L"the %ls section: group code %d cannot be kept", kept->originalDxfName(),
                        item.value.restype);
        m_text.releaseItems();
    }
    return false;
}

// Gives the table of a root, making an empty one when there is none. The result is null when no
// class of that name can be created or the add fails; the root then stays as it was.
AcDbObjectId DxfDrawingReader::ensureTable(AcDbDatabase::RootObject root,
                                           const wchar_t* className) {
    AcDbObjectId id = m_scratch.rootId(root);
    if (id.isValid()) return id;
    AcRxClass* tableClass = AcRxClass::cast(acrxClassDictionary->at(className));
    AcDbObject* table = tableClass ? AcDbObject::cast(tableClass->create()) : nullptr;
    if (table == nullptr || m_scratch.addAcDbObject(id, table) != Acad::eOk) {
        delete table;
        return AcDbObjectId();
    }
    table->close();
    m_scratch.setRootId(root, id);
    return id;
}

// Gives the record of a name, making it when the table has none. Calling it twice does no harm:
// the second call finds the first one's record. The result is null when the table cannot be opened
// or the name is refused, and only a name that has a record goes into m_knownNames.
AcDbObjectId DxfDrawingReader::ensureRecord(AcDbDatabase::RootObject root, const wchar_t* name) {
    AcDbSymbolTable* table = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(table, m_scratch.rootId(root), AcDb::kForWrite) != Acad::eOk) return id;
    if (table->getAt(name, id) != Acad::eOk) {
        // The table's own class decides what is made, so one method serves layers, linetypes,
        // blocks and the rest.
        auto* record = AcDbSymbolTableRecord::cast(table->recordClass()->create());
        if (record != nullptr && record->setName(name) == Acad::eOk &&
            table->add(id, record) == Acad::eOk) {
            record->close();
        } else {
            delete record;
            id.setNull();
        }
    }
    table->close();
    if (!id.isNull()) m_knownNames[root].insert(UpperName(name));
    return id;
}

AcDbObjectId DxfDrawingReader::ensureBlock(const wchar_t* name) {
    ensureTable(AcDbDatabase::kBlockTableRoot, L"AcDbBlockTable");
    return ensureRecord(AcDbDatabase::kBlockTableRoot, name);
}

// Gives the drawing what entities rely on: every table, model and paper space, layer 0, the
// standard linetypes and so on. It runs before blocks, entities and objects and again in finish(),
// so it holds even when a section is absent, and repeating it adds nothing. In the usual order it
// follows TABLES, so the file's own records are in place first, with their own handles.
void DxfDrawingReader::ensureTablesAndRecords() {
    for (const DxfTable& table : kDxfTables) {
        if (table.root >= 0)
            ensureTable(static_cast<AcDbDatabase::RootObject>(table.root), table.className);
    }
    const std::pair<AcDbDatabase::RootObject, const wchar_t*> records[] = {
        {AcDbDatabase::kBlockTableRoot, ACDB_MODEL_SPACE},
        {AcDbDatabase::kBlockTableRoot, ACDB_PAPER_SPACE},
        {AcDbDatabase::kLayerTableRoot, L"0"},
        {AcDbDatabase::kLinetypeTableRoot, L"ByBlock"},
        {AcDbDatabase::kLinetypeTableRoot, L"ByLayer"},
        {AcDbDatabase::kLinetypeTableRoot, L"Continuous"},
        {AcDbDatabase::kTextStyleTableRoot, L"Standard"},
        {AcDbDatabase::kRegAppTableRoot, L"ACAD"},
        {AcDbDatabase::kViewportTableRoot, L"*Active"},
    };
    for (const auto& [root, name] : records) {
        if (m_knownNames[root].count(UpperName(name)) == 0) ensureRecord(root, name);
    }
    // Gives the scratch drawing a current layer and linetype for MoveDrawing to carry over;
    // finish() later replaces them with those the header named, if they exist.
    if (m_scratch.clayer().isNull()) m_scratch.setClayer(m_scratch.layerZero());
    if (m_scratch.celtype().isNull()) m_scratch.setCeltype(m_scratch.byLayerLinetype());
}

// Applications whose extended data an entity or object holds, that the file did not
// register. (Not for table records: the application table may follow theirs.)
void DxfDrawingReader::ensureApplications(const std::vector<DxfItem>& items) {
    // Extended data closes an object's groups, so the walk goes backwards and stops at the first
    // code below 1000. For codes 8, 10, 1001, 1070 it looks at 1070 and 1001 and ends at 10, which
    // keeps the cost low for entities without such data.
    for (auto item = items.rbegin(); item != items.rend() && item->value.restype >= 1000; ++item) {
        if (item->value.restype != 1001 || item->value.resval.rstring == nullptr) continue;
        AssignUpperName(m_nameKey, item->value.resval.rstring);
        if (m_knownNames[AcDbDatabase::kRegAppTableRoot].count(m_nameKey) == 0)
            ensureRecord(AcDbDatabase::kRegAppTableRoot, item->value.resval.rstring);
    }
}

// Layers and linetypes that an entity names but the file did not define.
void DxfDrawingReader::ensureNamedRecords(const std::vector<DxfItem>& items) {
    for (const auto& [code, root] :
         {std::pair<int, AcDbDatabase::RootObject>{8, AcDbDatabase::kLayerTableRoot},
          {6, AcDbDatabase::kLinetypeTableRoot}}) {
        const wchar_t* name = TextOf(items, code);
        if (name == nullptr || *name == L'\0') continue;
        AssignUpperName(m_nameKey, name);
        if (m_knownNames[root].count(m_nameKey) == 0) ensureRecord(root, name);
    }
}

// Makes the named-object dictionary when the file had none, then the entries in it that a drawing
// needs. Entries the file already has are left alone. If the dictionary cannot be added or opened,
// the method returns without recording a fault.
void DxfDrawingReader::ensureDictionaries() {
    if (!m_scratch.namedObjectsDictionaryId().isValid()) {
        auto* root = new AcDbDictionary;
        AcDbObjectId id;
        if (m_scratch.addAcDbObject(id, root) != Acad::eOk) {
            delete root;
            return;
        }
        root->close();
        m_scratch.setRootId(AcDbDatabase::kNamedObjectsRoot, id);
    }
    AcDbDictionary* root = nullptr;
    if (acdbOpenObject(root, m_scratch.namedObjectsDictionaryId(), AcDb::kForWrite) != Acad::eOk)
        return;
    for (const wchar_t* key : {L"ACAD_GROUP", L"ACAD_MATERIAL", L"ACAD_VISUALSTYLE"}) {
        if (root->has(key)) continue;
        auto* dictionary = new AcDbDictionary;
        AcDbObjectId id;
        // setAt gives the new dictionary both its entry and its id; if it fails, the dictionary
        // belongs to nobody and is deleted here.
        if (root->setAt(key, dictionary, id) == Acad::eOk) {
            dictionary->close();
        } else {
            delete dictionary;
        }
    }
    root->close();
}

// Entries that name objects the file did not hold, or held in a kind that was skipped.
void DxfDrawingReader::dropDanglingEntries() {
    AcDbObjectIdArray ids;
    m_scratch.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        // A look without opening, so that only dictionaries are opened for writing.
        if (AcDbDictionary::cast(ObjectAccess::peek(id)) == nullptr) continue;
        AcDbDictionary* dictionary = nullptr;
        if (acdbOpenObject(dictionary, id, AcDb::kForWrite) != Acad::eOk) continue;
        std::vector<std::wstring> dangling;
        std::unique_ptr<AcDbDictionaryIterator> entry(dictionary->newIterator());
        for (; !entry->done(); entry->next()) {
            // The names are gathered first and removed after the walk, so the dictionary does not
            // change under its iterator.
            if (!entry->objectId().isValid()) dangling.emplace_back(entry->name());
        }
        for (const std::wstring& name : dangling) dictionary->remove(name.c_str());
        dictionary->close();
    }
}

// File handles stay; objects that the file gave no handle get theirs from the scratch
// database, in order, above every handle of the file.
AcDbHandle DxfDrawingReader::targetHandle(const AcDbHandle& scratch) const {
    if (scratch.value() < kScratchHandles) return scratch;
    return AcDbHandle(m_nextFresh + (scratch.value() - kScratchHandles));
}

// Completes the scratch drawing, moves it to the target and applies the header. Whatever adds or
// removes objects has to happen before the move, since nothing done to the scratch database later
// reaches the target.
bool DxfDrawingReader::finish() {
    ensureTablesAndRecords();
    ensureDictionaries();
    dropDanglingEntries();
    // Fresh handles start above every handle seen in the file and not below its seed, so neither a
    // holder of a handle nor a mere reference to one can meet a new object.
    m_nextFresh = std::max(m_highestHandle + 1, m_header.handseed.value());
    if (m_nextFresh == 0) m_nextFresh = 1;
    CString what;
    const Acad::ErrorStatus moved = MoveDrawing(
        m_scratch, m_target, [this](const AcDbHandle& h) { return targetHandle(h); }, what);
    if (moved != Acad::eOk) return fail(moved, m_text.line(), L"%ls", what.GetString());

    AcDbSymbolTable* table = nullptr;
    AcDbObjectId id;
    if (!m_header.clayer.IsEmpty() &&
        acdbOpenObject(table, m_target.layerTableId(), AcDb::kForRead) == Acad::eOk) {
        // The name is looked up in the target, since ids of the scratch database mean nothing
        // there. A name without a layer leaves the current layer that the move brought; the
        // linetype below is treated the same way.
        if (table->getAt(m_header.clayer, id) == Acad::eOk) m_target.setClayer(id);
        table->close();
    }
    if (!m_header.celtype.IsEmpty() &&
        acdbOpenObject(table, m_target.linetypeTableId(), AcDb::kForRead) == Acad::eOk) {
        if (table->getAt(m_header.celtype, id) == Acad::eOk) m_target.setCeltype(id);
        table->close();
    }
    m_target.setCeltscale(m_header.celtscale);
    m_target.setUcs(m_header.ucsOrigin, m_header.ucsXDir, m_header.ucsYDir);
    m_target.setTilemode(m_header.tilemode);
    m_target.setHandseed(m_header.handseed);
    return true;
}

// Runs over the sections in whatever order the file has them. The section readers' results are not
// looked at, because a failure is also recorded in m_status, and the loop ends on it. Success is
// reached only through EOF and finish().
Acad::ErrorStatus DxfDrawingReader::read() {
    m_scratch.disableUndoRecording(true);
    // Must come before the first object is added: it puts every handle the scratch database gives
    // at 2^60 or above, which is how targetHandle tells them from the file's own.
    m_scratch.setHandseed(AcDbHandle(kScratchHandles));
    // Set before the first group is read, so that no handle in the text goes past resolve().
    m_text.setHandleResolver([this](const AcDbHandle& handle) { return resolve(handle); });
    DxfItem item;
    while (ok()) {
        m_text.releaseItems();
        if (!nextItem(item)) break;
        if (IsText(item, 0, L"EOF")) {
            finish();
            break;
        }
        if (!IsText(item, 0, L"SECTION")) {
            fail(Acad::eBadDxfSequence, item.line, L"expected 0 SECTION or 0 EOF");
            break;
        }
        if (!nextItem(item)) break;
        if (item.value.restype != 2) {
            fail(Acad::eBadDxfSequence, item.line, L"a section without its name (group 2)");
            break;
        }
        // A copy, because readKeptSection still uses the name after the groups have been released.
        // It passes the spelling of the file, while the comparison is made in upper case.
        const CString name = item.value.resval.rstring;
        const std::wstring section = UpperName(name);
        if (section == L"HEADER") {
            readHeader();
        } else if (section == L"CLASSES") {
            readClasses();
        } else if (section == L"TABLES") {
            readTables();
        } else if (section == L"BLOCKS") {
            readBlocks();
        } else if (section == L"ENTITIES") {
            readEntities();
        } else if (section == L"OBJECTS") {
            readObjects();
        } else {
            readKeptSection(name);
        }
    }
    // Set after a failure too, so the caller learns which version the file claimed; AC1009 is
    // given when it claimed none.
    m_report.version = m_header.version;
    return m_status;
}

}  // namespace

// The reader and its scratch database last for this one call. The text must stay alive until it
// returns, as the reader takes only a view of it.
Acad::ErrorStatus ReadDxfDrawing(AcDbDatabase& database, std::string_view text,
                                 DxfReadReport& report, CString& message) {
    return DxfDrawingReader(database, text, report, message).read();
}

}  // namespace vqdb
