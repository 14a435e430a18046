/*
 * Implements the object life cycle on top of the id stub, which holds the object's address, its
 * database and its erased flags and stays behind when the object is deleted. OpenObject finds the
 * object through the stub and records the open on the object itself; close ends one open and
 * deletes an object erased for good once none is left. Reactors, extension dictionary and extended
 * data live in an extras block made on first use. Filing writes them in a fixed order that reading
 * must repeat, and clone is one such write and read through a memory filer.
 */
#include "host/db/core/AcDbObject.h"

#include <cwchar>
#include <cwctype>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/core/ResBufFiling.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbObject, AcGiDrawable, L"", nullptr);

namespace {

// Counts breaches of the open rules instead of stopping on them; the assert functions add to it
// and OpenStateViolations reads it.
int g_openStateViolations = 0;

// Persistent reactors are listed as their stub's address with the low bit set; stubs are
// aligned, so the bit tells them apart from any transient reactor pointer.
void* EncodeReactor(AcDbObjectId id) {
    // A stub at 0x1000 is listed as 0x1001; acdbPersistentReactorObjectId clears the bit to get
    // 0x1000 back.
    return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(id.stub()) | 1u);
}

// Gives an empty string, not null, for anything that is not a named 1001 item, so the result can
// go straight into a name comparison.
const wchar_t* AppNameOf(const resbuf* group) {
    return group && group->restype == 1001 && group->resval.rstring ? group->resval.rstring : L"";
}

// 1001 is left out because it starts the next group and so cannot be an item within one.
bool IsXDataItemCode(int code) { return code >= 1000 && code <= 1071 && code != 1001; }

// Splits a list of application groups into separate copies, one per 1001 item.
bool SplitXData(const resbuf* xdata, std::vector<resbuf*>& groups) {
    // The items 1001 "A", 1000 "x", 1001 "B" give two groups: "A" with one item and "B" with none.
    // On a false return `groups` still holds the copies made so far, and the caller must free
    // them.
    for (const resbuf* item = xdata; item != nullptr;) {
        if (item->restype != 1001 || item->resval.rstring == nullptr ||
            *item->resval.rstring == L'\0')
            return false;
        resbuf* group = vqdb::CopyResBuf(item);
        groups.push_back(group);
        resbuf** tail = &group->rbnext;
        for (item = item->rbnext; item != nullptr && item->restype != 1001; item = item->rbnext) {
            if (!IsXDataItemCode(item->restype)) return false;
            *tail = vqdb::CopyResBuf(item);
            tail = &(*tail)->rbnext;
        }
    }
    return true;
}

// Takes over the groups: each ends up in the extras or is freed, and the vector is left empty.
// They are handled in order, so when a name occurs twice in one call the later group decides.
void StoreXDataGroups(vqdb::ObjectExtras& extras, std::vector<resbuf*>& groups) {
    for (resbuf* group : groups) {
        auto it = extras.xdata.begin();
        while (it != extras.xdata.end() && !vqdb::SameName(AppNameOf(*it), AppNameOf(group))) ++it;
        // A group that is only its 1001 item asks for removal. It is never stored, so every group
        // stored here has at least one item after its name.
        const bool empty = group->rbnext == nullptr;
        if (it != extras.xdata.end()) {
            acutRelRb(*it);
            if (empty) {
                extras.xdata.erase(it);
            } else {
                *it = group;
            }
        } else if (!empty) {
            extras.xdata.push_back(group);
        }
        if (empty) acutRelRb(group);
    }
    groups.clear();
}

}  // namespace

vqdb::ObjectExtras::~ObjectExtras() {
    for (resbuf* group : xdata) acutRelRb(group);
}

int vqdb::OpenStateViolations() { return g_openStateViolations; }
void vqdb::NoteOpenStateViolation() { ++g_openStateViolations; }

bool vqdb::SameName(const wchar_t* a, const wchar_t* b) { return CompareNames(a, b) == 0; }

// Orders names without regard to case, with null counted as empty. "Layer" against "LAYER1" agrees
// for five characters, then compares the terminator with '1' and gives -1, so a prefix sorts
// first.
int vqdb::CompareNames(const wchar_t* a, const wchar_t* b) {
    a = a ? a : L"";
    b = b ? b : L"";
    for (;; ++a, ++b) {
        const std::wint_t x = std::towupper(static_cast<std::wint_t>(*a));
        const std::wint_t y = std::towupper(static_cast<std::wint_t>(*b));
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

// Erases or unerases an object that belongs to another one, without needing it open. An id already
// in the wanted state is left alone. subErase runs first, so the object's own extension dictionary
// follows it.
void vqdb::ObjectAccess::eraseOwned(AcDbObjectId id, bool erasing, bool permanently) {
    AcDbObject* object = peek(id);
    if (object == nullptr || id.isErased() == erasing) return;
    object->subErase(erasing);
    id.stub()->erased = erasing;
    id.stub()->permanentlyErased = erasing && permanently;
    // An object someone still holds open must survive until then; its last close() sees the
    // permanent flag and deletes it.
    if (id.stub()->permanentlyErased && !isOpen(*object)) delete object;
}

// Lets a caller change an object that may already be open for write further up the call chain.
// `opened` is true only when this call did the opening, and only then does the caller owe a
// close().
AcDbObject* vqdb::ObjectAccess::openForChange(AcDbObjectId id, bool& opened,
                                              Acad::ErrorStatus& status) {
    opened = false;
    AcDbObject* object = nullptr;
    status = acdbOpenAcDbObject(object, id, AcDb::kForWrite);
    if (status == Acad::eOk) {
        opened = true;
        return object;
    }
    // The status alone is not enough, since a forced failure can return the same code; m_writeOpen
    // confirms that a write open really exists.
    if (status == Acad::eWasOpenForWrite && peek(id) != nullptr && peek(id)->m_writeOpen) {
        status = Acad::eOk;
        return peek(id);
    }
    return nullptr;
}

void vqdb::ObjectAccess::addReactorUnchecked(AcDbObject& object, AcDbObjectId reactor) {
    if (reactor.isNull() || object.hasPersistentReactor(reactor)) return;
    object.extras().reactors.append(EncodeReactor(reactor));
}

void vqdb::ObjectAccess::removeReactorUnchecked(AcDbObject& object, AcDbObjectId reactor) {
    if (object.m_extras) object.m_extras->reactors.remove(EncodeReactor(reactor));
}

void vqdb::ObjectAccess::setXDataUnchecked(AcDbObject& object, const resbuf* xdata) {
    std::vector<resbuf*> groups;
    // Malformed data is dropped as a whole, not stored up to the bad item: the copies already
    // split off are freed and the object keeps what it had.
    if (!SplitXData(xdata, groups)) {
        for (resbuf* group : groups) acutRelRb(group);
        return;
    }
    StoreXDataGroups(object.extras(), groups);
}

// Puts `replacement` behind the same id while the object is open for write, so ids held elsewhere
// now lead to the new object. The write open moves over with it, and whoever held the old object
// must close the new one. The old pointer is dead afterwards.
void vqdb::ObjectAccess::replaceOpenObject(AcDbObject* object, AcDbObject* replacement) {
    ObjectStub* stub = object->m_stub;
    replacement->m_stub = stub;
    replacement->m_ownerId = object->m_ownerId;
    replacement->m_writeOpen = true;
    stub->object = replacement;
    // Without a stub the old object's destructor has no id to mark as erased.
    object->m_stub = nullptr;
    object->m_writeOpen = false;
    delete object;
}

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject() {
    // A resident object deleted by its owner (or wrongly by a caller) leaves its id
    // pointing at nothing rather than at freed memory.
    if (m_stub != nullptr && m_stub->object == this) {
        m_stub->object = nullptr;
        m_stub->erased = true;
        m_stub->permanentlyErased = true;
    }
}

// Creates the block on first use, so an object without reactors, dictionary or extended data does
// without it. Code that only reads tests m_extras instead of calling this.
vqdb::ObjectExtras& AcDbObject::extras() {
    if (!m_extras) m_extras = std::make_unique<vqdb::ObjectExtras>();
    return *m_extras;
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
    assertWriteEnabled();
    m_ownerId = ownerId;
    return Acad::eOk;
}

AcDbDatabase* AcDbObject::database() const { return m_stub ? m_stub->database : nullptr; }

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const { handle = objectId().handle(); }

// An object without a stub is outside any database and has no open state, so these three checks
// all pass for it.
bool AcDbObject::isReadEnabled() const { return m_stub == nullptr || m_readers > 0 || m_writeOpen; }
bool AcDbObject::isWriteEnabled() const { return m_stub == nullptr || m_writeOpen; }
bool AcDbObject::isNotifyEnabled() const { return m_stub == nullptr || m_notifiers > 0; }

void AcDbObject::assertReadEnabled() const {
    // A notify open is enough for reading here, although isReadEnabled() itself says no for it.
    if (!isReadEnabled() && m_notifiers == 0) vqdb::NoteOpenStateViolation();
}
void AcDbObject::assertWriteEnabled(bool, bool) {
    // Every change starts here: what was worked out from the object no longer holds.
    m_derived.reset();
    if (!isWriteEnabled()) vqdb::NoteOpenStateViolation();
}
void AcDbObject::assertNotifyEnabled() const {
    if (!isNotifyEnabled() && !m_writeOpen) vqdb::NoteOpenStateViolation();
}

// Opens are refused in a fixed order: null id, no object, forced failure, erased, wrong class,
// then a conflict with opens already held. An erased object of the wrong class therefore reports
// eWasErased. `object` stays null unless the open succeeds.
Acad::ErrorStatus vqdb::OpenObject(AcDbObject*& object, AcDbObjectId id, AcRxClass* wanted,
                                   AcDb::OpenMode mode, bool openErased) {
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    ObjectStub* stub = id.stub();
    // An id can exist with no object behind it, either because the object was deleted for good or
    // because none was ever attached; the flag tells the two apart.
    if (stub->object == nullptr)
        return stub->permanentlyErased ? Acad::ePermanentlyErased : Acad::eUnknownHandle;
    if (const ForcedFailures* failures = stub->database->forcedFailuresIfAny()) {
        const auto refused = failures->refusedOpens.find(stub);
        if (refused != failures->refusedOpens.end()) return refused->second;
    }
    if (stub->erased && !openErased) return Acad::eWasErased;
    AcDbObject* target = stub->object;
    if (wanted != nullptr && !target->isKindOf(wanted)) return Acad::eNotThatKindOfClass;
    switch (mode) {
        case AcDb::kForRead:
            if (target->m_writeOpen) return Acad::eWasOpenForWrite;
            // The 256th reader still gets in and the next one is refused.
            if (target->m_readers >= 256) return Acad::eAtMaxReaders;
            ++target->m_readers;
            break;
        case AcDb::kForWrite:
            if (target->m_writeOpen) return Acad::eWasOpenForWrite;
            // Notify opens do not count as a conflict, so an object can be opened for write while
            // they are held.
            if (target->m_readers > 0) return Acad::eWasOpenForRead;
            target->m_writeOpen = true;
            target->m_derived.reset();
            break;
        case AcDb::kForNotify:
            // m_notifiers is an 8-bit counter; one more open at 255 would wrap it to 0 and lose
            // track of every notify open.
            if (target->m_notifiers == 255) return Acad::eAtMaxReaders;
            ++target->m_notifiers;
            break;
    }
    object = target;
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    return vqdb::OpenObject(object, id, nullptr, mode, openErased);
}

Acad::ErrorStatus AcDbObject::close() {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (m_writeOpen) {
        m_writeOpen = false;
    } else if (m_readers > 0) {
        --m_readers;
    } else if (m_notifiers > 0) {
        --m_notifiers;
    } else {
        return Acad::eNotOpenForRead;
    }
    // `this` may be gone after this line, so nothing below it may touch a member.
    if (m_stub->permanentlyErased && !vqdb::ObjectAccess::isOpen(*this)) delete this;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (m_stub == nullptr) return Acad::eOk;
    if (m_writeOpen) return Acad::eWasOpenForWrite;
    if (m_readers == 0) return Acad::eNotOpenForRead;
    // Only the caller's own read open may exist. That open turns into the write open, so the
    // caller still owes one close(), not two.
    if (m_readers > 1) return Acad::eWasOpenForRead;
    m_readers = 0;
    m_writeOpen = true;
    m_derived.reset();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (m_stub == nullptr) return Acad::eOk;
    if (!m_writeOpen) return Acad::eNotOpenForWrite;
    m_writeOpen = false;
    // A write open excludes readers, so the count was 0 and the former writer becomes the single
    // reader.
    m_readers = 1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subErase(bool erasing) {
    // The extension dictionary shares its object's fate in both directions: erased with it, for
    // good when undo recording is off, and brought back with it.
    if (m_extras && !m_extras->extensionDictionary.isNull()) {
        vqdb::ObjectAccess::eraseOwned(m_extras->extensionDictionary, erasing,
                                       erasing && !database()->undoRecording());
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writeOpen) return Acad::eNotOpenForWrite;
    if (erasing && m_stub->erased) return Acad::eWasErased;
    if (!erasing && !m_stub->erased) return Acad::eWasNotErased;
    // Comes before the flags change, so an override that refuses leaves the object's own erased
    // state as it was.
    const Acad::ErrorStatus status = subErase(erasing);
    if (status != Acad::eOk) return status;
    m_stub->erased = erasing;
    // The object is still open for write here, so it is only marked; close() does the deleting.
    m_stub->permanentlyErased = erasing && !database()->undoRecording();
    return Acad::eOk;
}

resbuf* AcDbObject::xData(const wchar_t* regappName) const {
    assertReadEnabled();
    if (!m_extras) return nullptr;
    resbuf* head = nullptr;
    resbuf** tail = &head;
    // Each matching group is copied whole and `tail` then moves to the end of the copy, which
    // joins several applications into one chain. When no name matches, `head` stays null.
    for (const resbuf* group : m_extras->xdata) {
        if (regappName != nullptr && !vqdb::SameName(AppNameOf(group), regappName)) continue;
        *tail = vqdb::CopyResBufList(group);
        while (*tail != nullptr) tail = &(*tail)->rbnext;
    }
    return head;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
    if (m_stub != nullptr && !m_writeOpen) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = database();
    if (db != nullptr && db->forcedFailuresIfAny() != nullptr &&
        db->forcedFailuresIfAny()->setXDataStatus != Acad::eOk)
        return db->forcedFailuresIfAny()->setXDataStatus;
    std::vector<resbuf*> groups;
    Acad::ErrorStatus status =
        xdata != nullptr && SplitXData(xdata, groups) ? Acad::eOk : Acad::eInvalidResBuf;
    // Every name is checked before anything is stored, so one unregistered application rejects the
    // whole call and leaves the present data untouched. Outside a database there is no table to
    // check against and any name is accepted.
    if (status == Acad::eOk && db != nullptr) {
        const auto* table = AcDbRegAppTable::cast(vqdb::ObjectAccess::peek(db->regAppTableId()));
        for (const resbuf* group : groups) {
            if (table == nullptr || table->findName(AppNameOf(group)).isNull())
                status = Acad::eRegappIdNotFound;
        }
    }
    if (status != Acad::eOk) {
        for (resbuf* group : groups) acutRelRb(group);
        return status;
    }
    StoreXDataGroups(extras(), groups);
    return Acad::eOk;
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactorId) {
    assertWriteEnabled();
    if (reactorId.isNull() || hasPersistentReactor(reactorId)) return;
    extras().reactors.append(EncodeReactor(reactorId));
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId) {
    assertWriteEnabled();
    if (!m_extras || !m_extras->reactors.remove(EncodeReactor(reactorId)))
        return Acad::eKeyNotFound;
    return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const {
    return m_extras && m_extras->reactors.contains(EncodeReactor(reactorId));
}

const AcDbVoidPtrArray* AcDbObject::reactors() const {
    assertReadEnabled();
    // An emptied list also gives null, so a caller that gets a pointer finds at least one entry.
    // The list still belongs to the object and must not be freed.
    return m_extras && !m_extras->reactors.isEmpty() ? &m_extras->reactors : nullptr;
}

bool acdbIsPersistentReactor(void* reactor) {
    return (reinterpret_cast<std::uintptr_t>(reactor) & 1u) != 0;
}

AcDbObjectId acdbPersistentReactorObjectId(void* reactor) {
    if (!acdbIsPersistentReactor(reactor)) return AcDbObjectId::kNull;
    return AcDbObjectId(reinterpret_cast<vqdb::ObjectStub*>(
        reinterpret_cast<std::uintptr_t>(reactor) & ~std::uintptr_t{1}));
}

AcDbObjectId AcDbObject::extensionDictionary() const {
    return m_extras ? m_extras->extensionDictionary : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (m_stub == nullptr) return Acad::eNoDatabase;
    if (!m_writeOpen) return Acad::eNotOpenForWrite;
    // An erased dictionary does not block a new one; its id is simply replaced below.
    if (!extensionDictionary().isNull() && !extensionDictionary().isErased())
        return Acad::eAlreadyInDb;
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId id;
    const Acad::ErrorStatus status = database()->addAcDbObject(id, dictionary);
    if (status != Acad::eOk) {
        // A dictionary the database did not accept still belongs to this function.
        delete dictionary;
        return status;
    }
    vqdb::ObjectAccess::setOwner(*dictionary, objectId());
    dictionary->close();
    extras().extensionDictionary = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
    if (!m_writeOpen && m_stub != nullptr) return Acad::eNotOpenForWrite;
    const AcDbObjectId id = extensionDictionary();
    if (id.isNull()) return Acad::eKeyNotFound;
    const auto* dictionary = AcDbDictionary::cast(vqdb::ObjectAccess::peek(id));
    // Erased entries do not count: a dictionary holding nothing but those can be released.
    if (dictionary != nullptr && dictionary->liveEntryCount() > 0) return Acad::eInvalidInput;
    vqdb::ObjectAccess::eraseOwned(id, true, !database()->undoRecording());
    m_extras->extensionDictionary.setNull();
    return Acad::eOk;
}

bool AcDbObject::worldDraw(AcGiWorldDraw* draw) { return subWorldDraw(draw); }

bool AcDbObject::subWorldDraw(AcGiWorldDraw*) { return true; }

// Writes owner, reactor count and ids, extension dictionary, then group count and groups. Counts
// and the dictionary id are written even when zero or null, because dwgInFields reads the same
// sequence without asking what is there.
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    filer->writeSoftPointerId(m_ownerId);
    const AcDbVoidPtrArray* list = m_extras ? &m_extras->reactors : nullptr;
    filer->writeInt32(list ? list->length() : 0);
    if (list) {
        for (void* reactor : *list)
            filer->writeSoftPointerId(acdbPersistentReactorObjectId(reactor));
    }
    filer->writeHardOwnershipId(extensionDictionary());
    const std::int32_t groups = m_extras ? static_cast<std::int32_t>(m_extras->xdata.size()) : 0;
    filer->writeInt32(groups);
    for (std::int32_t i = 0; i < groups; ++i) vqdb::WriteResBufList(filer, m_extras->xdata[i]);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    filer->readSoftPointerId(&m_ownerId);
    std::int32_t count = 0;
    filer->readInt32(&count);
    // Reading replaces what the object had, so the old reactors go first; the old extended data is
    // freed further down for the same reason, as storing a group replaces only the one with its
    // name.
    if (m_extras) m_extras->reactors.removeAll();
    // The status test ends the loop at the first failed read, so a huge count from damaged data
    // does not keep it running. A negative count reads nothing.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId reactor;
        filer->readSoftPointerId(&reactor);
        if (!reactor.isNull()) extras().reactors.append(EncodeReactor(reactor));
    }
    AcDbObjectId dictionary;
    filer->readHardOwnershipId(&dictionary);
    // A null id is stored only if an extras block exists, where it overwrites an older id;
    // otherwise there is nothing to clear and no block is made.
    if (!dictionary.isNull() || m_extras) extras().extensionDictionary = dictionary;
    std::int32_t groups = 0;
    filer->readInt32(&groups);
    if (m_extras) {
        for (resbuf* group : m_extras->xdata) acutRelRb(group);
        m_extras->xdata.clear();
    }
    for (std::int32_t i = 0; i < groups && filer->filerStatus() == Acad::eOk; ++i) {
        resbuf* group = nullptr;
        vqdb::ReadResBufList(filer, group);
        if (group != nullptr) {
            vqdb::ObjectAccess::setXDataUnchecked(*this, group);
            // The extras hold their own copy, so the list read from the filer is freed here.
            acutRelRb(group);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    if (m_stub != nullptr) filer->writeAcDbHandle(dxfHandleCode(), objectId().handle());
    if (const AcDbVoidPtrArray* list = m_extras ? &m_extras->reactors : nullptr;
        list && !list->isEmpty()) {
        // The 102 brackets matter: reactors and owner both use code 330, and only the enclosing
        // group tells a reactor from the owner written after it.
        filer->writeString(102, L"{ACAD_REACTORS");
        for (void* reactor : *list)
            filer->writeObjectId(330, acdbPersistentReactorObjectId(reactor));
        filer->writeString(102, L"}");
    }
    if (!extensionDictionary().isNull()) {
        filer->writeString(102, L"{ACAD_XDICTIONARY");
        filer->writeObjectId(360, extensionDictionary());
        filer->writeString(102, L"}");
    }
    filer->writeObjectId(330, m_ownerId);
    return filer->filerStatus();
}

// Reads the object's own groups: 5 (105) handle, the 102 groups of reactors and extension
// dictionary, 330 owner. Each is optional; the first other group ends them.
Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    resbuf item;
    while (filer->readResBuf(&item) == Acad::eOk) {
        if (item.restype == 5 || item.restype == 105) continue;
        if (item.restype == 330) {
            m_ownerId.setFromOldId(item.resval.rlname[0]);
            continue;
        }
        if (item.restype != 102 || item.resval.rstring == nullptr) {
            // This item belongs to a derived class or to the extended data, so it goes back for
            // the next reader.
            filer->pushBackItem();
            break;
        }
        const bool reactorGroup = std::wcscmp(item.resval.rstring, L"{ACAD_REACTORS") == 0;
        // Uses up the group through its closing 102, so the 330 items of reactors never reach the
        // owner case above.
        while (filer->readResBuf(&item) == Acad::eOk && item.restype != 102) {
            AcDbObjectId id;
            id.setFromOldId(item.resval.rlname[0]);
            if (id.isNull()) continue;
            if (reactorGroup && item.restype == 330) {
                if (!hasPersistentReactor(id)) extras().reactors.append(EncodeReactor(id));
            } else if (!reactorGroup && item.restype == 360) {
                extras().extensionDictionary = id;
            }
        }
    }
    // Running out of items is a normal end for an object whose groups are all optional; any other
    // status is passed on.
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOut(AcDbDxfFiler* filer) const {
    if (dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    if (m_extras) {
        // Goes last because dxfOutFields is virtual: the groups of derived classes must come
        // before the extended data.
        for (const resbuf* group : m_extras->xdata) vqdb::WriteResBufItems(filer, group);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfIn(AcDbDxfFiler* filer) {
    if (dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atExtendedData()) return filer->filerStatus();
    resbuf* head = nullptr;
    resbuf** tail = &head;
    resbuf item;
    while (filer->readResBuf(&item) == Acad::eOk) {
        // Code 0 starts the next object, so it is put back for whoever reads that one.
        if (item.restype == 0) {
            filer->pushBackItem();
            break;
        }
        item.rbnext = nullptr;
        *tail = vqdb::CopyResBuf(&item);
        tail = &(*tail)->rbnext;
    }
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    // The whole chain goes in at once and is split at its 1001 items; the chain itself is copied,
    // hence the release after it.
    vqdb::ObjectAccess::setXDataUnchecked(*this, head);
    acutRelRb(head);
    return filer->filerStatus();
}

AcRxObject* AcDbObject::clone() const {
    AcRxObject* made = isA()->create();
    AcDbObject* copy = AcDbObject::cast(made);
    if (copy == nullptr) {
        delete made;
        return nullptr;
    }
    AcDbMemoryDwgFiler filer(AcDb::kCopyFiler);
    // The outcome is kept before rewind(), which resets the filer's status and would hide a failed
    // write.
    const bool written = dwgOutFields(&filer) == Acad::eOk;
    filer.rewind();
    if (!written || copy->dwgInFields(&filer) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    // A copy is outside any database: it has no owner, reactors or extension dictionary.
    copy->m_ownerId.setNull();
    // Extended data is left in place, so the copy keeps it.
    if (copy->m_extras) {
        copy->m_extras->reactors.removeAll();
        copy->m_extras->extensionDictionary.setNull();
    }
    return copy;
}
