// deepCloneObjects and wblockCloneObjects: copies of objects made through their DWG filing.
//
// Every object asked for (a primary) is copied together with what it owns (its extension
// dictionary and the dictionary's entries: the ids it files as ownership references). The
// copies are made resident first, so that every id pair is known; then each original is
// filed out with its ids translated through the pairs and read into its copy. A reference
// to an object that is not copied stays as it is within one database. Into another
// database, a hard pointer names the same-named symbol table record of the target (or a
// copy of the record when the target has none: duplicate records are ignored, never
// replaced), or the same entry of the target's named-object dictionaries; any other
// reference that leaves the copied objects becomes null. A copy keeps no persistent
// reactor that points outside the copied objects (a copied group member is no member of
// the group).

#include <deque>
#include <unordered_set>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbIdMapping.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbSymbolTable.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/core/OpenedForFiling.h"
#include "host/rx/AcRxClass.h"

namespace {

bool IsOwnership(AcDb::ReferenceType reference) {
    return reference == AcDb::kHardOwnershipRef || reference == AcDb::kSoftOwnershipRef;
}

// The ids an object files, with how it refers to each.
std::vector<std::pair<AcDbObjectId, AcDb::ReferenceType>> References(const AcDbObject& object) {
    std::vector<std::pair<AcDbObjectId, AcDb::ReferenceType>> found;
    AcDbMemoryDwgFiler probe(AcDb::kIdFiler);
    probe.setIdTranslation([&found](const AcDbObjectId& id, AcDb::ReferenceType reference) {
        found.emplace_back(id, reference);
        return id;
    });
    object.dwgOutFields(&probe);
    return found;
}

class Cloner {
  public:
    Cloner(AcDbDatabase& source, AcDbObjectId ownerId, AcDbIdMapping& mapping)
        : m_source(source), m_target(*ownerId.database()), m_ownerId(ownerId), m_mapping(mapping) {}

    Acad::ErrorStatus clone(const AcDbObjectIdArray& ids);

  private:
    struct Copy {
        AcDbObjectId original;
        AcDbObject* object;     // resident, open for write until filled
        AcDbObjectId ownerId;   // the copy's owner once filled
    };

    bool intoOtherDatabase() const { return &m_source != &m_target; }
    Acad::ErrorStatus check(const AcDbObjectIdArray& ids) const;
    AcDbObject* blankCopy(AcDbObjectId original) const;
    Acad::ErrorStatus copyPrimary(AcDbObjectId id);
    Acad::ErrorStatus copyOwned(AcDbObjectId id, AcDbObjectId ownerCopy);
    Acad::ErrorStatus followReferences(const Copy& copy);
    AcDbObjectId targetEquivalent(AcDbObjectId id);
    AcDbObjectId copyRecord(AcDbObjectId id, const AcDbSymbolTableRecord& record);
    AcDbObjectId namedObjectEquivalent(AcDbObjectId id, const AcDbObject& object);
    AcDbObjectId translate(const AcDbObjectId& id) const;
    Acad::ErrorStatus fill(const Copy& copy);

    AcDbDatabase& m_source;
    AcDbDatabase& m_target;
    AcDbObjectId m_ownerId;
    void addCopy(AcDbObjectId original, AcDbObject* object, AcDbObjectId ownerId);

    AcDbIdMapping& m_mapping;
    std::deque<Copy> m_copies;
    std::unordered_set<const vqdb::ObjectStub*> m_copyIds;
};

void Cloner::addCopy(AcDbObjectId original, AcDbObject* object, AcDbObjectId ownerId) {
    m_copies.push_back({original, object, ownerId});
    m_copyIds.insert(object->objectId().stub());
}

Acad::ErrorStatus Cloner::check(const AcDbObjectIdArray& ids) const {
    if (AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(m_ownerId)) == nullptr)
        return Acad::eWrongObjectType;
    for (const AcDbObjectId& id : ids) {
        if (id.database() != &m_source) return Acad::eWrongDatabase;
        if (!id.isValid()) return Acad::eNullObjectId;
        if (id.isErased()) return Acad::eWasErased;
        if (AcDbEntity::cast(vqdb::ObjectAccess::peek(id)) == nullptr) return Acad::eNotAnEntity;
    }
    return Acad::eOk;
}

AcDbObject* Cloner::blankCopy(AcDbObjectId original) const {
    return AcDbObject::cast(vqdb::ObjectAccess::peek(original)->isA()->create());
}

Acad::ErrorStatus Cloner::copyPrimary(AcDbObjectId id) {
    AcDbIdPair known(id, AcDbObjectId(), false);
    if (m_mapping.compute(known)) return Acad::eOk;
    auto* entity = AcDbEntity::cast(blankCopy(id));
    AcDbBlockTableRecord* owner = nullptr;
    Acad::ErrorStatus status = entity != nullptr ? acdbOpenObject(owner, m_ownerId, AcDb::kForWrite)
                                                 : Acad::eNotApplicable;
    AcDbObjectId copyId;
    if (status == Acad::eOk) {
        status = owner->appendAcDbEntity(copyId, entity);
        owner->close();
    }
    if (status != Acad::eOk) {
        delete entity;
        return status;
    }
    m_mapping.assign(AcDbIdPair(id, copyId, true, true));
    addCopy(id, entity, m_ownerId);
    return Acad::eOk;
}

Acad::ErrorStatus Cloner::copyOwned(AcDbObjectId id, AcDbObjectId ownerCopy) {
    AcDbIdPair known(id, AcDbObjectId(), false);
    if (m_mapping.compute(known) || !vqdb::ObjectAccess::isLive(id)) return Acad::eOk;
    AcDbObject* object = blankCopy(id);
    AcDbObjectId copyId;
    const Acad::ErrorStatus status =
        object != nullptr ? m_target.addAcDbObject(copyId, object) : Acad::eNotApplicable;
    if (status != Acad::eOk) {
        delete object;
        return status;
    }
    m_mapping.assign(AcDbIdPair(id, copyId, true, false));
    addCopy(id, object, ownerCopy);
    return Acad::eOk;
}

// Owned objects are copied with their owner; into another database, hard pointers are
// resolved in the target as well.
Acad::ErrorStatus Cloner::followReferences(const Copy& copy) {
    const vqdb::OpenedForFiling original(copy.original);
    if (original.status() != Acad::eOk) return original.status();
    AcDbIdPair self(copy.original, AcDbObjectId(), false);
    m_mapping.compute(self);
    for (const auto& [id, reference] : References(*original.get())) {
        if (id.isNull() || id.database() != &m_source) continue;
        if (IsOwnership(reference)) {
            if (const Acad::ErrorStatus status = copyOwned(id, self.value()); status != Acad::eOk)
                return status;
        } else if (reference == AcDb::kHardPointerRef && intoOtherDatabase()) {
            targetEquivalent(id);
        }
    }
    return Acad::eOk;
}

// The object of the target that a hard pointer of a copied object names instead of `id`.
AcDbObjectId Cloner::targetEquivalent(AcDbObjectId id) {
    AcDbIdPair known(id, AcDbObjectId(), false);
    if (m_mapping.compute(known)) return known.value();
    const AcDbObject* object = vqdb::ObjectAccess::peek(id);
    if (object == nullptr || id.isErased()) return AcDbObjectId();
    if (const auto* record = AcDbSymbolTableRecord::cast(object)) return copyRecord(id, *record);
    return namedObjectEquivalent(id, *object);
}

// A symbol table record: the target's record of that name, or a copy of it.
AcDbObjectId Cloner::copyRecord(AcDbObjectId id, const AcDbSymbolTableRecord& record) {
    const AcDbObject* sourceTable = vqdb::ObjectAccess::peek(record.ownerId());
    AcDbObjectId tableId;
    for (int root = 0; root < AcDbDatabase::kRootCount && sourceTable != nullptr; ++root) {
        const auto which = static_cast<AcDbDatabase::RootObject>(root);
        if (m_source.rootId(which) == record.ownerId()) tableId = m_target.rootId(which);
    }
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId existing;
    if (table->getAt(record.name(), existing) == Acad::eOk) {
        table->close();
        m_mapping.assign(AcDbIdPair(id, existing, false, false));
        return existing;
    }
    auto* copy = AcDbSymbolTableRecord::cast(blankCopy(id));
    AcDbObjectId copyId;
    if (copy == nullptr || copy->setName(record.name()) != Acad::eOk ||
        table->add(copyId, copy) != Acad::eOk) {
        delete copy;
        table->close();
        return AcDbObjectId();
    }
    table->close();
    m_mapping.assign(AcDbIdPair(id, copyId, true, false));
    addCopy(id, copy, tableId);
    return copyId;
}

// An entry of one of the named-object dictionaries (a material, a visual style): the
// target's entry of the same keys, or a copy filed under them.
AcDbObjectId Cloner::namedObjectEquivalent(AcDbObjectId id, const AcDbObject& object) {
    const auto* dictionary = AcDbDictionary::cast(vqdb::ObjectAccess::peek(object.ownerId()));
    const auto* root = AcDbDictionary::cast(vqdb::ObjectAccess::peek(m_source.namedObjectsDictionaryId()));
    CString key;
    CString entry;
    if (dictionary == nullptr || root == nullptr || dictionary->ownerId() != root->objectId() ||
        root->nameAt(dictionary->objectId(), key) != Acad::eOk ||
        dictionary->nameAt(id, entry) != Acad::eOk)
        return AcDbObjectId();
    AcDbDictionary* targetRoot = nullptr;
    AcDbObject* found = nullptr;
    if (acdbOpenObject(targetRoot, m_target.namedObjectsDictionaryId(), AcDb::kForRead) != Acad::eOk)
        return AcDbObjectId();
    targetRoot->getAt(key, found, AcDb::kForWrite);
    targetRoot->close();
    auto* targetDictionary = AcDbDictionary::cast(found);
    if (targetDictionary == nullptr) {
        if (found != nullptr) found->close();
        return AcDbObjectId();
    }
    AcDbObjectId result;
    if (targetDictionary->getAt(entry, result) == Acad::eOk) {
        m_mapping.assign(AcDbIdPair(id, result, false, false));
    } else if (AcDbObject* copy = blankCopy(id); copy != nullptr &&
                                                 targetDictionary->setAt(entry, copy, result) == Acad::eOk) {
        m_mapping.assign(AcDbIdPair(id, result, true, false));
        addCopy(id, copy, targetDictionary->objectId());
    } else {
        delete copy;
        result.setNull();
    }
    targetDictionary->close();
    return result;
}

AcDbObjectId Cloner::translate(const AcDbObjectId& id) const {
    AcDbIdPair pair(id, AcDbObjectId(), false);
    if (m_mapping.compute(pair)) return pair.value();
    return intoOtherDatabase() ? AcDbObjectId() : id;
}

Acad::ErrorStatus Cloner::fill(const Copy& copy) {
    const vqdb::OpenedForFiling original(copy.original);
    if (original.status() != Acad::eOk) return original.status();
    AcDbMemoryDwgFiler filer(intoOtherDatabase() ? AcDb::kWblockCloneFiler : AcDb::kDeepCloneFiler);
    filer.setIdTranslation([this](const AcDbObjectId& id, AcDb::ReferenceType) { return translate(id); });
    Acad::ErrorStatus status = original->dwgOutFields(&filer);
    filer.rewind();
    if (status == Acad::eOk) status = copy.object->dwgInFields(&filer);
    if (status != Acad::eOk) return status;
    copy.object->setOwnerId(copy.ownerId);
    if (const AcDbVoidPtrArray* reactors = copy.object->reactors()) {
        std::vector<AcDbObjectId> outside;
        for (void* reactor : *reactors) {
            const AcDbObjectId reactorId = acdbPersistentReactorObjectId(reactor);
            if (m_copyIds.count(reactorId.stub()) == 0) outside.push_back(reactorId);
        }
        for (const AcDbObjectId& reactorId : outside) copy.object->removePersistentReactor(reactorId);
    }
    return Acad::eOk;
}

Acad::ErrorStatus Cloner::clone(const AcDbObjectIdArray& ids) {
    if (const Acad::ErrorStatus status = check(ids); status != Acad::eOk) return status;
    Acad::ErrorStatus status = Acad::eOk;
    for (const AcDbObjectId& id : ids) {
        if (status == Acad::eOk) status = copyPrimary(id);
    }
    // The copies found on the way join the end of the list and are followed in turn.
    for (std::size_t i = 0; i < m_copies.size() && status == Acad::eOk; ++i)
        status = followReferences(m_copies[i]);
    for (const Copy& copy : m_copies) {
        if (status == Acad::eOk) status = fill(copy);
    }
    for (const Copy& copy : m_copies) copy.object->close();
    return status;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids,
                                                 const AcDbObjectId& ownerId, AcDbIdMapping& idMap,
                                                 bool) {
    if (ownerId.database() != this) return Acad::eWrongDatabase;
    idMap.reset(this, this, AcDb::kDrcNotApplicable);
    return Cloner(*this, ownerId, idMap).clone(ids);
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids,
                                                   const AcDbObjectId& ownerId,
                                                   AcDbIdMapping& idMap,
                                                   AcDb::DuplicateRecordCloning duplicateRecords,
                                                   bool) {
    if (ownerId.database() == nullptr) return Acad::eNoDatabase;
    if (duplicateRecords != AcDb::kDrcIgnore) return Acad::eNotImplementedYet;
    idMap.reset(this, ownerId.database(), duplicateRecords);
    return Cloner(*this, ownerId, idMap).clone(ids);
}
