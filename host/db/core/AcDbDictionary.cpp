/*
 * Keeps a sorted map from names to object ids and maintains it through look-up, filing, renaming,
 * removal, erasure and the DWG and DXF streams. Look-ups by name go through findLive, which hides
 * entries whose object is erased; those entries stay in the map until they are replaced, renamed
 * over or cleared by a read. Filing an object also makes the dictionary its owner and reactor, and
 * removing it undoes both, so map and object must change together. Iterators work on a copy of the
 * live entries and don't touch the map again.
 */
#include "host/db/core/AcDbDictionary.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, L"DICTIONARY",
                         &vqdb::NewObject<AcDbDictionary>);

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

// Null is turned away first because a std::wstring key can't be built from it. Callers compare the
// result with m_entries.end(), and remove and setName erase through the same iterator.
AcDbDictionary::Entries::const_iterator AcDbDictionary::findLive(const wchar_t* name) const {
    if (name == nullptr) return m_entries.end();
    const auto it = m_entries.find(name);
    if (it == m_entries.end() || it->second.isErased()) return m_entries.end();
    return it;
}

AcDbObjectId AcDbDictionary::entryId(const wchar_t* name) const {
    const auto it = findLive(name);
    return it != m_entries.end() ? it->second : AcDbObjectId::kNull;
}

// On failure id keeps the value the caller passed in.
Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* name, AcDbObjectId& id) const {
    assertReadEnabled();
    const auto it = findLive(name);
    if (it == m_entries.end()) return Acad::eKeyNotFound;
    id = it->second;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* name, AcDbObject*& object,
                                        AcDb::OpenMode mode) const {
    // Cleared first so a failed look-up can't leave the caller with a stale pointer.
    object = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus status = getAt(name, id);
    return status == Acad::eOk ? acdbOpenAcDbObject(object, id, mode) : status;
}

// The map is ordered by name, so finding an id walks the entries in turn. The pointer returned is
// the map's own key and lasts only until that entry is erased; nameAt copies it for callers who
// need it longer.
const wchar_t* AcDbDictionary::keyOf(AcDbObjectId id) const {
    if (id.isNull() || id.isErased()) return nullptr;
    for (const auto& entry : m_entries) {
        if (entry.second == id) return entry.first.c_str();
    }
    return nullptr;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, CString& name) const {
    assertReadEnabled();
    const wchar_t* key = keyOf(id);
    if (key == nullptr) return Acad::eKeyNotFound;
    name = CString(key);
    return Acad::eOk;
}

bool AcDbDictionary::has(const wchar_t* name) const {
    assertReadEnabled();
    return findLive(name) != m_entries.end();
}

bool AcDbDictionary::has(AcDbObjectId id) const {
    CString unused;
    return !id.isNull() && nameAt(id, unused) == Acad::eOk;
}

int AcDbDictionary::numEntries() const {
    assertReadEnabled();
    return liveEntryCount();
}

// The map's size would be too large here, since erased entries remain in it. With three entries,
// one of them erased, the count is 2.
int AcDbDictionary::liveEntryCount() const {
    int count = 0;
    for (const auto& entry : m_entries) count += entry.second.isErased() ? 0 : 1;
    return count;
}

// Each error return comes before the first change to the map, so a failed call leaves the entries
// as they were.
Acad::ErrorStatus AcDbDictionary::setAt(const wchar_t* name, AcDbObject* object, AcDbObjectId& id) {
    if (database() == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (object == nullptr) return Acad::eNullObjectPointer;
    if (name == nullptr || *name == L'\0') return Acad::eInvalidKey;
    if (object->database() != nullptr && object->database() != database())
        return Acad::eWrongDatabase;
    // An object already in this database is accepted if this dictionary owns it, or if its owner
    // is null or erased. An object detached by remove has a null owner and can therefore be filed
    // again.
    if (object->database() != nullptr && object->ownerId() != objectId() &&
        !object->ownerId().isNull() && !object->ownerId().isErased())
        return Acad::eAlreadyInDb;  // owned by someone else
    if (object->database() == nullptr) {
        const Acad::ErrorStatus status = database()->addAcDbObject(id, object);
        if (status != Acad::eOk) return status;
    }
    id = object->objectId();
    // Searches the raw map, not findLive: emplace below doesn't overwrite an existing key, so even
    // an erased entry of this name has to go first.
    const auto it = m_entries.find(name);
    if (it != m_entries.end()) {
        // Filing the same object again under its own name must not erase it. A different object
        // loses its reactor link and is then erased, permanently when undo isn't recording.
        if (it->second != id) {
            if (AcDbObject* old = vqdb::ObjectAccess::peek(it->second))
                vqdb::ObjectAccess::removeReactorUnchecked(*old, objectId());
            vqdb::ObjectAccess::eraseOwned(it->second, true, !database()->undoRecording());
        }
        m_entries.erase(it);
    }
    // An object filed under another name moves to the new one.
    for (auto other = m_entries.begin(); other != m_entries.end(); ++other) {
        if (other->second == id) {
            m_entries.erase(other);
            // Erasing invalidates the iterator, so the loop must stop before advancing it. Filing
            // an object held as "A" under "B" drops "A" here, and "B" is added next.
            break;
        }
    }
    m_entries.emplace(name, id);
    vqdb::ObjectAccess::setOwner(*object, objectId());
    vqdb::ObjectAccess::addReactorUnchecked(*object, objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const wchar_t* name) {
    AcDbObjectId unused;
    return remove(name, unused);
}

Acad::ErrorStatus AcDbDictionary::remove(const wchar_t* name, AcDbObjectId& removedId) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    const auto it = findLive(name);
    if (it == m_entries.end()) return Acad::eKeyNotFound;
    // Taken before the erase, which ends the life of the entry that the iterator points to.
    removedId = it->second;
    if (AcDbObject* object = vqdb::ObjectAccess::peek(removedId)) {
        vqdb::ObjectAccess::setOwner(*object, AcDbObjectId::kNull);
        vqdb::ObjectAccess::removeReactorUnchecked(*object, objectId());
    }
    m_entries.erase(it);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
    CString name;
    const Acad::ErrorStatus status = nameAt(id, name);
    // Passes on a copy of the key, so the name stays valid while the entry is being erased.
    return status == Acad::eOk ? remove(name) : status;
}

Acad::ErrorStatus AcDbDictionary::setName(const wchar_t* oldName, const wchar_t* newName) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (newName == nullptr || *newName == L'\0') return Acad::eInvalidKey;
    const auto it = findLive(oldName);
    if (it == m_entries.end()) return Acad::eKeyNotFound;
    const auto clash = findLive(newName);
    // Renaming an entry to its present name finds the entry itself and is allowed; only another
    // live entry counts as a duplicate.
    if (clash != m_entries.end() && clash != it) return Acad::eDuplicateKey;
    const AcDbObjectId id = it->second;
    m_entries.erase(it);
    // If it stayed, emplace would do nothing and the id, already taken out under its old name,
    // would be lost from the dictionary.
    m_entries.erase(newName);  // an erased entry of the new name
    m_entries.emplace(newName, id);
    return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
    assertReadEnabled();
    std::vector<std::pair<std::wstring, AcDbObjectId>> live;
    for (const auto& entry : m_entries) {
        if (!entry.second.isErased()) live.emplace_back(entry.first, entry.second);
    }
    return new AcDbDictionaryIterator(std::move(live));
}

// The flag is filed and picks the DXF group code of the entries. Erasing and DWG output treat the
// entries alike whatever its value.
void AcDbDictionary::setTreatElementsAsHard(bool hard) {
    assertWriteEnabled();
    m_hardOwner = hard;
}

void AcDbDictionary::setMergeStyle(int style) {
    assertWriteEnabled();
    m_mergeStyle = style;
}

// Passes the erase or unerase on to the entries before the dictionary itself. Entries stay in the
// map, so a later unerase can reach the same objects.
Acad::ErrorStatus AcDbDictionary::subErase(bool erasing) {
    const bool permanently = erasing && !database()->undoRecording();
    for (const auto& entry : m_entries) {
        vqdb::ObjectAccess::eraseOwned(entry.second, erasing, permanently);
    }
    return AcDbObject::subErase(erasing);
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeBool(m_hardOwner);
    filer->writeInt16(static_cast<std::int16_t>(m_mergeStyle));
    // Must equal the number of pairs written below, because the reader loops by this count; both
    // leave out erased entries.
    filer->writeInt32(numEntries());
    for (const auto& entry : m_entries) {
        if (entry.second.isErased()) continue;
        filer->writeString(entry.first.c_str());
        filer->writeHardOwnershipId(entry.second);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::int16_t mergeStyle = 1;
    std::int32_t count = 0;
    filer->readBool(&m_hardOwner);
    filer->readInt16(&mergeStyle);
    filer->readInt32(&count);
    m_mergeStyle = mergeStyle;
    m_entries.clear();
    // The status check ends the loop at the first failure, however large the count. A zero or
    // negative count reads nothing, and a repeated name keeps the last id.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        CString name;
        AcDbObjectId id;
        filer->readString(name);
        filer->readHardOwnershipId(&id);
        if (filer->filerStatus() == Acad::eOk && !name.IsEmpty()) m_entries[name.str()] = id;
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"AcDbDictionary");
    filer->writeInt16(280, m_hardOwner ? 1 : 0);
    filer->writeInt16(281, static_cast<std::int16_t>(m_mergeStyle));
    for (const auto& entry : m_entries) {
        if (entry.second.isErased()) continue;
        filer->writeString(3, entry.first.c_str());
        // In DXF, 360 marks a hard owner reference and 350 a soft one. No count is written; each
        // name in group 3 is followed by its id.
        filer->writeObjectId(m_hardOwner ? 360 : 350, entry.second);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"AcDbDictionary")) return Acad::eBadDxfSequence;
    m_entries.clear();
    // Holds the latest name until its id arrives in a later group.
    std::wstring key;
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readResBuf(&item) == Acad::eOk) {
        switch (item.restype) {
            case 280:
                m_hardOwner = item.resval.rint != 0;
                break;
            case 281:
                m_mergeStyle = item.resval.rint;
                break;
            case 3:
                key = item.resval.rstring ? item.resval.rstring : L"";
                break;
            case 350:
            // Either code is accepted whatever the flag says. Clearing the key ties each name to
            // one id: after 3 "A", 350, 350 only the first id is filed, and the second is skipped
            // for want of a name.
            case 360: {
                AcDbObjectId id;
                id.setFromOldId(item.resval.rlname[0]);
                if (!key.empty() && !id.isNull()) m_entries[key] = id;
                key.clear();
                break;
            }
            default:
                break;
        }
    }
    return filer->filerStatus();
}

// Starts on the first entry, so read before advancing. With two entries, the first call returns
// true and the second false; further calls leave the position at the end.
bool AcDbDictionaryIterator::next() {
    if (!done()) ++m_position;
    return !done();
}

// The text belongs to the iterator's copy, so it stays valid when the dictionary changes but not
// after the iterator is deleted.
const wchar_t* AcDbDictionaryIterator::name() const {
    return done() ? L"" : m_entries[m_position].first.c_str();
}

AcDbObjectId AcDbDictionaryIterator::objectId() const {
    return done() ? AcDbObjectId::kNull : m_entries[m_position].second;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object,
                                                    AcDb::OpenMode mode) const {
    object = nullptr;
    if (done()) return Acad::eInvalidIndex;
    return acdbOpenAcDbObject(object, objectId(), mode);
}
