/*
 * Keeps the objects of a drawing behind stubs: a stub holds the handle, the object pointer and the
 * erased state, and ids are made from stubs. Adding an object finds or makes its stub, indexes it
 * by handle and leaves the object open for write, so the caller has to close it. The ids in
 * m_roots lead to the symbol tables and the named-object dictionary, and the look-ups by name
 * start from them. Databases share a process-wide map from serial number to database and one
 * working-database pointer, which the constructor, the destructor and swapSerialNumbers keep in
 * step. The default drawing is built through the same adding calls, with what others refer to made
 * first.
 */
#include "host/db/core/AcDbDatabase.h"

#include <algorithm>
#include <utility>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbGroup.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/AcDbVisualStyle.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbDatabase, AcRxObject, L"", nullptr);

namespace {

// Raised before use, so the first database gets 1; a number is not given again after its database
// is gone.
std::uint64_t g_lastSerial = 0;
// Not owned. The destructor of the database it points to sets it back to null.
AcDbDatabase* g_workingDatabase = nullptr;

// A local static is made on first use, so a database constructed during static initialization
// still finds the map ready.
std::unordered_map<std::uint64_t, AcDbDatabase*>& Databases() {
    static std::unordered_map<std::uint64_t, AcDbDatabase*> databases;
    return databases;
}

// Handles above the dense look-up by more than this go to the sparse map.
constexpr std::uint64_t kDenseSlack = 4096;
// The dense look-up grows only while it would keep at least one stub in this many slots, so
// that handles far apart (a file may name any) cost no more than their stubs.
constexpr std::uint64_t kDenseSlotsPerStub = 4;

// Reaches the dictionary through peek instead of acdbOpenObject, so there is no open mode to
// choose and nothing to close afterwards. The result is null when the object is not a dictionary.
const AcDbDictionary* PeekDictionary(AcDbObjectId id) {
    return AcDbDictionary::cast(vqdb::ObjectAccess::peek(id));
}

}  // namespace

AcDbDatabase* vqdb::WorkingDatabase() { return g_workingDatabase; }
void vqdb::SetWorkingDatabase(AcDbDatabase* database) { g_workingDatabase = database; }

// Returns null for a number whose database has been destroyed, so a stored serial number can be
// checked where a stored pointer would dangle.
AcDbDatabase* AcDbDatabase::fromSerialNumber(std::uint64_t serial) {
    const auto it = Databases().find(serial);
    return it != Databases().end() ? it->second : nullptr;
}

AcDbDatabase::AcDbDatabase(bool buildDefault, bool /*noDocument*/)
    : m_serial(++g_lastSerial), m_ucsXDir(AcGeVector3d::kXAxis), m_ucsYDir(AcGeVector3d::kYAxis) {
    // Registered before the default drawing is built, so fromSerialNumber already finds this
    // database while its first objects are being added.
    Databases()[m_serial] = this;
    if (buildDefault) buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase() {
    Databases().erase(m_serial);
    // Leaves no working-database pointer to freed memory; another database that is the working one
    // stays so.
    if (g_workingDatabase == this) g_workingDatabase = nullptr;
    // Objects are deleted in handle-creation order; none looks at another while it goes.
    for (vqdb::ObjectStub& stub : m_stubs) {
        AcDbObject* object = stub.object;
        if (object == nullptr) continue;
        // Both links are cut before the delete, so the object's destructor sees an object that is
        // in no database and the stub no longer leads to it.
        stub.object = nullptr;
        object->m_stub = nullptr;
        delete object;
    }
}

// Both map entries are rewritten after the swap; otherwise fromSerialNumber would return the other
// database for each of the two numbers. No entry is added, since both numbers are already keys.
void AcDbDatabase::swapSerialNumbers(AcDbDatabase& other) {
    std::swap(m_serial, other.m_serial);
    Databases()[m_serial] = this;
    Databases()[other.m_serial] = &other;
}

// A handle below the size of m_dense is looked up only there, with null for an unused slot. That
// holds only as long as m_sparse keeps no handle below that size, which indexStub sees to.
vqdb::ObjectStub* AcDbDatabase::findStub(std::uint64_t handle) const {
    if (handle < m_dense.size()) return m_dense[static_cast<std::size_t>(handle)];
    const auto it = m_sparse.find(handle);
    return it != m_sparse.end() ? it->second : nullptr;
}

// Enters a stub in one of the two look-ups, growing the dense one first if the handle is close
// enough and there are enough stubs to justify it. The first stub of an empty database with handle
// 1 has room 4 * 1 + 4096 = 4100, so m_dense grows to 1024 slots; with handle 5000 it fails the
// distance test and goes to m_sparse.
void AcDbDatabase::indexStub(vqdb::ObjectStub* stub) {
    const std::uint64_t handle = stub->handle;
    // m_stubs already counts the stub being indexed, because newStub appends it first.
    const std::uint64_t room = kDenseSlotsPerStub * m_stubs.size() + kDenseSlack;
    if (handle >= m_dense.size() && handle < m_dense.size() + kDenseSlack && handle < room) {
        // Doubling keeps the number of resizes low as handles are given one after another. Handle
        // 3000 in an empty look-up takes the size from 1024 through 2048 to 4096, the first size
        // above it.
        std::size_t size = std::max<std::size_t>(m_dense.size() * 2, 1024);
        while (size <= handle) size *= 2;
        m_dense.resize(size, nullptr);
        // Sparse entries that now fall inside move over.
        for (auto it = m_sparse.begin(); it != m_sparse.end();) {
            if (it->first < m_dense.size()) {
                m_dense[static_cast<std::size_t>(it->first)] = it->second;
                // erase returns the next entry, so the loop advances only in the other branch.
                it = m_sparse.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (handle < m_dense.size()) {
        m_dense[static_cast<std::size_t>(handle)] = stub;
    } else {
        m_sparse[handle] = stub;
    }
}

// Makes the stub for a handle that has none yet; callers check with findStub first or pass
// m_nextHandle. The stub starts without an object.
vqdb::ObjectStub* AcDbDatabase::newStub(std::uint64_t handle) {
    m_stubs.emplace_back();
    // The address may be kept in ids and look-ups because appending to a deque does not move its
    // elements; a vector would break them when it grows.
    vqdb::ObjectStub* stub = &m_stubs.back();
    stub->database = this;
    stub->handle = handle;
    stub->index = static_cast<std::uint32_t>(m_stubs.size() - 1);
    indexStub(stub);
    // Keeps m_nextHandle above the handle of every stub made here, so addAcDbObject can use it
    // without a search. With 10 as the next handle, a stub for 500 makes the next one 501.
    if (handle >= m_nextHandle) m_nextHandle = handle + 1;
    return stub;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object) {
    AcDbObjectId unused;
    return addAcDbObject(unused, object);
}

// Takes the handle waiting in m_handleForNext if there is one, otherwise the next free handle. An
// object that already has a stub is refused, so it cannot belong to two databases or have two
// handles.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    if (object->m_stub != nullptr) return Acad::eAlreadyInDb;
    if (m_handleForNext != 0) {
        // The waiting handle is cleared before it is tried, so a failure does not pass it on to
        // the next object added.
        const AcDbHandle handle(std::exchange(m_handleForNext, 0));
        if (const Acad::ErrorStatus status = addAcDbObjectWithHandle(id, object, handle);
            status != Acad::eOk)
            return status;
    } else {
        vqdb::ObjectStub* stub = newStub(m_nextHandle);
        stub->object = object;
        object->m_stub = stub;
        object->m_writeOpen = true;
        id = AcDbObjectId(stub);
    }
    // A group made outside the database links the members it was given now.
    if (const AcDbGroup* group = AcDbGroup::cast(object)) group->linkAllMembers();
    return Acad::eOk;
}

// A stub without an object, left by getAcDbObjectId for a forward reference, is filled in place,
// so ids handed out earlier now lead to this object. On failure neither id nor object is changed.
Acad::ErrorStatus AcDbDatabase::addAcDbObjectWithHandle(AcDbObjectId& id, AcDbObject* object,
                                                        AcDbHandle handle) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    if (object->m_stub != nullptr) return Acad::eAlreadyInDb;
    if (handle.isNull()) return Acad::eNullHandle;
    vqdb::ObjectStub* stub = findStub(handle.value());
    // An erased object still sits in its stub and keeps its handle taken. The handle of a
    // permanently erased one is refused too, even with no object left, so that old ids cannot come
    // to mean a different object.
    if (stub != nullptr && (stub->object != nullptr || stub->permanentlyErased))
        return Acad::eHandleInUse;
    if (stub == nullptr) stub = newStub(handle.value());
    stub->object = object;
    stub->erased = false;
    object->m_stub = stub;
    object->m_writeOpen = true;
    id = AcDbObjectId(stub);
    return Acad::eOk;
}

// The last parameter is ignored. On failure id keeps its earlier value.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                                const AcDbHandle& handle, std::uint32_t) {
    if (handle.isNull()) return Acad::eNullHandle;
    vqdb::ObjectStub* stub = findStub(handle.value());
    if (stub == nullptr) {
        if (!createIfNotFound) return Acad::eUnknownHandle;
        // This also raises m_nextHandle past the handle, so a new object cannot take a handle that
        // a reference is still waiting on.
        stub = newStub(handle.value());
    }
    id = AcDbObjectId(stub);
    return Acad::eOk;
}

void AcDbDatabase::setHandseed(const AcDbHandle& seed) {
    // A seed at or below the current value is ignored, since lowering it could give out a handle
    // already in use.
    if (seed.value() > m_nextHandle) m_nextHandle = seed.value();
}

// The dense look-up is in handle order already, and every handle of the sparse one is above
// it, so only the (usually few) sparse stubs need sorting.
std::vector<vqdb::ObjectStub*> AcDbDatabase::stubsInHandleOrder() const {
    std::vector<vqdb::ObjectStub*> stubs;
    stubs.reserve(m_stubs.size());
    for (vqdb::ObjectStub* stub : m_dense) {
        if (stub != nullptr) stubs.push_back(stub);
    }
    // Kept as an offset, not an iterator, so it stays valid while the sparse stubs are pushed
    // behind it.
    const auto sparse = stubs.end() - stubs.begin();
    for (const auto& entry : m_sparse) stubs.push_back(entry.second);
    std::sort(
        stubs.begin() + sparse, stubs.end(),
        [](const vqdb::ObjectStub* a, const vqdb::ObjectStub* b) { return a->handle < b->handle; });
    return stubs;
}

void AcDbDatabase::getObjectIds(AcDbObjectIdArray& ids, bool includeErased) const {
    const std::vector<vqdb::ObjectStub*> stubs = stubsInHandleOrder();
    // Makes room for the worst case at once; ids are added after those the array already holds.
    ids.setPhysicalLength(ids.length() + static_cast<int>(stubs.size()));
    for (vqdb::ObjectStub* stub : stubs) {
        // Stubs without an object, such as forward references not yet filled, are left out even
        // when erased objects are wanted.
        if (stub->object != nullptr && (includeErased || !stub->erased))
            ids.append(AcDbObjectId(stub));
    }
}

// ---- Tables and dictionaries ---------------------------------------------------------------

template <class Table>
Acad::ErrorStatus AcDbDatabase::openRoot(Table*& table, RootObject root, AcDb::OpenMode mode) {
    table = nullptr;
    // A database made without a default drawing has null roots until setRootId names them.
    if (m_roots[root].isNull()) return Acad::eNullObjectId;
    return acdbOpenObject(table, m_roots[root], mode);
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
    return openRoot(table, kBlockTableRoot, mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
    return openRoot(table, kLayerTableRoot, mode);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) {
    return openRoot(table, kLinetypeTableRoot, mode);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode) {
    return openRoot(table, kTextStyleTableRoot, mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) {
    return openRoot(table, kRegAppTableRoot, mode);
}
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode) {
    return openRoot(table, kViewportTableRoot, mode);
}
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode) {
    return openRoot(table, kViewTableRoot, mode);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary,
                                                          AcDb::OpenMode mode) {
    return openRoot(dictionary, kNamedObjectsRoot, mode);
}

// An erased named-object dictionary counts as missing, although its object can still be there.
// Since the dictionary is only peeked at, this also works while a caller has it open for write, as
// buildDefaultDrawing does.
AcDbObjectId AcDbDatabase::namedDictionaryEntry(const wchar_t* key) const {
    const AcDbDictionary* named = PeekDictionary(m_roots[kNamedObjectsRoot]);
    if (named == nullptr || m_roots[kNamedObjectsRoot].isErased()) return AcDbObjectId::kNull;
    return named->entryId(key);
}

Acad::ErrorStatus AcDbDatabase::openNamedDictionary(AcDbDictionary*& dictionary, const wchar_t* key,
                                                    AcDb::OpenMode mode) {
    dictionary = nullptr;
    const AcDbObjectId id = namedDictionaryEntry(key);
    // The same status covers a missing entry and a missing or erased named-object dictionary.
    if (id.isNull()) return Acad::eKeyNotFound;
    return acdbOpenObject(dictionary, id, mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dictionary,
                                                   AcDb::OpenMode mode) {
    return openNamedDictionary(dictionary, L"ACAD_GROUP", mode);
}
Acad::ErrorStatus AcDbDatabase::getMaterialDictionary(AcDbDictionary*& dictionary,
                                                      AcDb::OpenMode mode) {
    return openNamedDictionary(dictionary, L"ACAD_MATERIAL", mode);
}
Acad::ErrorStatus AcDbDatabase::getVisualStyleDictionary(AcDbDictionary*& dictionary,
                                                         AcDb::OpenMode mode) {
    return openNamedDictionary(dictionary, L"ACAD_VISUALSTYLE", mode);
}

AcDbObjectId AcDbDatabase::groupDictionaryId() const { return namedDictionaryEntry(L"ACAD_GROUP"); }
AcDbObjectId AcDbDatabase::materialDictionaryId() const {
    return namedDictionaryEntry(L"ACAD_MATERIAL");
}
AcDbObjectId AcDbDatabase::visualStyleDictionaryId() const {
    return namedDictionaryEntry(L"ACAD_VISUALSTYLE");
}

// Casting to the common base class lets one look-up serve every symbol table root. A root that is
// unset or is no symbol table gives a null id, which callers must expect.
AcDbObjectId AcDbDatabase::symbolRecord(RootObject root, const wchar_t* name) const {
    const auto* table = AcDbSymbolTable::cast(vqdb::ObjectAccess::peek(m_roots[root]));
    return table != nullptr ? table->findName(name) : AcDbObjectId::kNull;
}

AcDbObjectId AcDbDatabase::blockRecord(const wchar_t* name) const {
    return symbolRecord(kBlockTableRoot, name);
}

AcDbObjectId AcDbDatabase::modelSpaceId() const { return blockRecord(ACDB_MODEL_SPACE); }
AcDbObjectId AcDbDatabase::paperSpaceId() const { return blockRecord(ACDB_PAPER_SPACE); }
AcDbObjectId AcDbDatabase::continuousLinetype() const {
    return symbolRecord(kLinetypeTableRoot, L"Continuous");
}
AcDbObjectId AcDbDatabase::byLayerLinetype() const {
    return symbolRecord(kLinetypeTableRoot, L"ByLayer");
}
AcDbObjectId AcDbDatabase::byBlockLinetype() const {
    return symbolRecord(kLinetypeTableRoot, L"ByBlock");
}
AcDbObjectId AcDbDatabase::layerZero() const { return symbolRecord(kLayerTableRoot, L"0"); }

// ---- Settings ------------------------------------------------------------------------------

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
    if (layerId.database() != this || !vqdb::ObjectAccess::isLive(layerId) ||
        !AcDbLayerTableRecord::cast(vqdb::ObjectAccess::peek(layerId)))
        return Acad::eInvalidInput;
    m_clayer = layerId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetypeId) {
    if (linetypeId.database() != this || !vqdb::ObjectAccess::isLive(linetypeId) ||
        !AcDbLinetypeTableRecord::cast(vqdb::ObjectAccess::peek(linetypeId)))
        return Acad::eInvalidInput;
    m_celtype = linetypeId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCeltscale(double scale) {
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0)) return Acad::eInvalidInput;
    m_celtscale = scale;
    return Acad::eOk;
}

// Keeps the stored axes at unit length and perpendicular. The x direction is kept and the y
// direction is turned within their common plane: x (2,0,0) with y (1,1,0) gives x (1,0,0), z
// (0,0,1) and y (0,1,0). Zero or parallel axes span no plane and are refused before anything is
// stored.
Acad::ErrorStatus AcDbDatabase::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                       const AcGeVector3d& yAxis) {
    if (xAxis.isZeroLength() || yAxis.isZeroLength() || xAxis.isParallelTo(yAxis))
        return Acad::eInvalidInput;
    const AcGeVector3d x = xAxis.normal();
    const AcGeVector3d z = x.crossProduct(yAxis).normal();
    m_ucsOrigin = origin;
    m_ucsXDir = x;
    // z and x are perpendicular unit vectors, so the product needs no normalizing.
    m_ucsYDir = z.crossProduct(x);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTilemode(bool on) {
    m_tilemode = on;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getFilename(const wchar_t*& fileName) const {
    // Points into the database's own string: the caller must not free it, and it does not outlast
    // a setFilename or the database.
    fileName = m_fileName.GetString();
    return Acad::eOk;
}

// Made on first use, so forcedFailuresIfAny stays null in a database where no test hook was
// called.
vqdb::ForcedFailures& AcDbDatabase::forcedFailures() {
    if (!m_failures) m_failures = std::make_unique<vqdb::ForcedFailures>();
    return *m_failures;
}

// ---- The default drawing -------------------------------------------------------------------

namespace {

// Adds a named record to an open table and closes it. It takes over the record in either case: one
// the table refuses is deleted and a null id returned, so callers must not touch the pointer
// afterwards. Without a record a default one is made, and the type must then be given explicitly.
template <class Record>
AcDbObjectId AddRecord(AcDbSymbolTable* table, const wchar_t* name, Record* record = nullptr) {
    if (record == nullptr) record = new Record;
    record->setName(name);
    AcDbObjectId id;
    if (table->add(id, record) != Acad::eOk) {
        delete record;
        return AcDbObjectId::kNull;
    }
    record->close();
    return id;
}

// The dictionary counterpart of AddRecord, with the same ownership: the object is deleted if setAt
// fails and closed if it succeeds. Its pointer is not for use after the call.
AcDbObjectId AddEntry(AcDbDictionary* dictionary, const wchar_t* key, AcDbObject* object) {
    AcDbObjectId id;
    if (dictionary->setAt(key, object, id) != Acad::eOk) {
        delete object;
        return AcDbObjectId::kNull;
    }
    object->close();
    return id;
}

}  // namespace

void AcDbDatabase::buildDefaultDrawing() {
    auto* blocks = new AcDbBlockTable;
    auto* layers = new AcDbLayerTable;
    auto* styles = new AcDbTextStyleTable;
    auto* linetypes = new AcDbLinetypeTable;
    auto* views = new AcDbViewTable;
    auto* viewports = new AcDbViewportTable;
    auto* regApps = new AcDbRegAppTable;
    auto* named = new AcDbDictionary;
    // The ids go straight into m_roots, which the look-ups by name further down depend on. The
    // order of these calls also sets the handles: in a new database the block table gets 1 and the
    // named-object dictionary 8. All eight stay open for write until the end of the method.
    addAcDbObject(m_roots[kBlockTableRoot], blocks);
    addAcDbObject(m_roots[kLayerTableRoot], layers);
    addAcDbObject(m_roots[kTextStyleTableRoot], styles);
    addAcDbObject(m_roots[kLinetypeTableRoot], linetypes);
    addAcDbObject(m_roots[kViewTableRoot], views);
    addAcDbObject(m_roots[kViewportTableRoot], viewports);
    addAcDbObject(m_roots[kRegAppTableRoot], regApps);
    addAcDbObject(m_roots[kNamedObjectsRoot], named);

    AddRecord<AcDbLinetypeTableRecord>(linetypes, L"ByBlock");
    AddRecord<AcDbLinetypeTableRecord>(linetypes, L"ByLayer");
    auto* solid = new AcDbLinetypeTableRecord;
    solid->setComments(L"Solid line");
    // Made before the layers because layer "0" needs its id.
    const AcDbObjectId continuous = AddRecord(linetypes, L"Continuous", solid);

    auto* zero = new AcDbLayerTableRecord;
    zero->setLinetypeObjectId(continuous);
    m_clayer = AddRecord(layers, L"0", zero);
    // Works while the linetype table is still open for write, because symbolRecord peeks at it
    // instead of opening it.
    m_celtype = symbolRecord(kLinetypeTableRoot, L"ByLayer");

    auto* standard = new AcDbTextStyleTableRecord;
    standard->setFileName(L"txt");
    AddRecord(styles, L"Standard", standard);
    AddRecord<AcDbRegAppTableRecord>(regApps, L"ACAD");
    AddRecord<AcDbBlockTableRecord>(blocks, ACDB_MODEL_SPACE);
    AddRecord<AcDbBlockTableRecord>(blocks, ACDB_PAPER_SPACE);

    auto* groups = new AcDbDictionary;
    auto* materials = new AcDbDictionary;
    auto* visualStyles = new AcDbDictionary;
    AddEntry(named, L"ACAD_GROUP", groups);
    AddEntry(named, L"ACAD_MATERIAL", materials);
    AddEntry(named, L"ACAD_VISUALSTYLE", visualStyles);
    // The entries were closed by AddEntry; reopen them for filling.
    AcDbDictionary* materialDictionary = nullptr;
    AcDbDictionary* styleDictionary = nullptr;
    // Opened again by name through the root, not through the pointers above, which were given up
    // to AddEntry.
    getMaterialDictionary(materialDictionary, AcDb::kForWrite);
    getVisualStyleDictionary(styleDictionary, AcDb::kForWrite);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Global"}) {
        auto* material = new AcDbMaterial;
        material->setName(name);
        AddEntry(materialDictionary, name, material);
    }
    // Ties a style's name, used both as its dictionary key and as its description, to its type;
    // the two need not read alike, as with "Shaded" and kGouraud.
    struct StyleSpec {
        const wchar_t* name;
        AcDbVisualStyle::Type type;
    };
    const StyleSpec styleSpecs[] = {
        {L"2dWireframe", AcDbVisualStyle::k2DWireframe},
        {L"3dWireframe", AcDbVisualStyle::k3DWireframe},
        {L"3D Hidden", AcDbVisualStyle::kHidden},
        {L"Realistic", AcDbVisualStyle::kRealistic},
        {L"Conceptual", AcDbVisualStyle::kConceptual},
        {L"Shaded", AcDbVisualStyle::kGouraud},
    };
    AcDbObjectId wireframe;
    for (const StyleSpec& spec : styleSpecs) {
        auto* style = new AcDbVisualStyle;
        style->setDescription(spec.name);
        style->setType(spec.type);
        const AcDbObjectId id = AddEntry(styleDictionary, spec.name, style);
        // Remembered for the active viewport below, which is why the visual styles come before it.
        if (spec.type == AcDbVisualStyle::k2DWireframe) wireframe = id;
    }
    materialDictionary->close();
    styleDictionary->close();

    auto* active = new AcDbViewportTableRecord;
    active->setCenterPoint(AcGePoint2d(0.0, 0.0));
    active->setHeight(1000.0);
    active->setWidth(1000.0);
    active->setViewDirection(AcDb::kTopView);
    active->setVisualStyle(wireframe);
    AddRecord(viewports, L"*Active", active);

    // Ends the write access that addAcDbObject left on the tables and the dictionary; without it
    // later opens would meet objects still open for write.
    blocks->close();
    layers->close();
    styles->close();
    linetypes->close();
    views->close();
    viewports->close();
    regApps->close();
    named->close();
}

// ---- Test hooks ----------------------------------------------------------------------------

void vqdb::testhooks::RefuseOpen(AcDbObjectId id, Acad::ErrorStatus status) {
    if (id.database() != nullptr) id.database()->forcedFailures().refusedOpens[id.stub()] = status;
}

void vqdb::testhooks::AllowOpen(AcDbObjectId id) {
    if (id.database() != nullptr) id.database()->forcedFailures().refusedOpens.erase(id.stub());
}

// One status for the whole database, not per block record; it stays until the next call replaces
// it.
void vqdb::testhooks::RefuseAppends(AcDbDatabase* database, Acad::ErrorStatus status) {
    if (database != nullptr) database->forcedFailures().appendStatus = status;
}

void vqdb::testhooks::RefuseSetXData(AcDbDatabase* database, Acad::ErrorStatus status) {
    if (database != nullptr) database->forcedFailures().setXDataStatus = status;
}

bool vqdb::ObjectAccess::namesLiveObject(AcDbDatabase& database, const AcDbHandle& handle) {
    // Passing false for createIfNotFound keeps the question free of side effects: an unknown
    // handle gets no stub and does not raise the next handle. A null handle gives false.
    AcDbObjectId id;
    return database.getAcDbObjectId(id, false, handle) == Acad::eOk && isLive(id);
}

// The qualification matters: an unqualified call would find this function itself and recurse
// without end.
int vqdb::testhooks::OpenStateViolations() { return vqdb::OpenStateViolations(); }
