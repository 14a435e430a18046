#include "host/db/core/AcDbGroup.h"

#include <algorithm>

#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbGroup, AcDbObject, L"GROUP", &vqdb::NewObject<AcDbGroup>);

AcDbGroup::AcDbGroup() = default;

AcDbGroup::AcDbGroup(const wchar_t* description, bool selectable)
    : m_description(description ? description : L""), m_selectable(selectable) {}

const wchar_t* AcDbGroup::description() const {
    assertReadEnabled();
    return m_description.GetString();
}

Acad::ErrorStatus AcDbGroup::setDescription(const wchar_t* description) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_description = description ? description : L"";
    return Acad::eOk;
}

bool AcDbGroup::isSelectable() const {
    assertReadEnabled();
    return m_selectable;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_selectable = selectable;
    return Acad::eOk;
}

bool AcDbGroup::isAnonymous() const {
    assertReadEnabled();
    return m_anonymous;
}

Acad::ErrorStatus AcDbGroup::setAnonymous() {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_anonymous = true;
    return Acad::eOk;
}

const wchar_t* AcDbGroup::name() const {
    assertReadEnabled();
    const auto* owner = AcDbDictionary::cast(vqdb::ObjectAccess::peek(ownerId()));
    const wchar_t* key = owner != nullptr ? owner->keyOf(objectId()) : nullptr;
    return key != nullptr ? key : L"";
}

Acad::ErrorStatus AcDbGroup::getName(CString& name) const {
    name = this->name();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setName(const wchar_t* newName) {
    if (!writable()) return Acad::eNotOpenForWrite;
    const CString oldName = name();
    if (oldName.IsEmpty()) return Acad::eNotInDatabase;
    bool opened = false;
    Acad::ErrorStatus status = Acad::eOk;
    auto* owner =
        AcDbDictionary::cast(vqdb::ObjectAccess::openForChange(ownerId(), opened, status));
    if (owner == nullptr) return status != Acad::eOk ? status : Acad::eWrongObjectType;
    status = owner->setName(oldName.GetString(), newName);
    if (opened) owner->close();
    return status;
}

// ---- Members -------------------------------------------------------------------------------

Acad::ErrorStatus AcDbGroup::checkNewMember(AcDbObjectId id) const {
    if (id.isNull()) return Acad::eNullObjectId;
    const AcDbObject* object = vqdb::ObjectAccess::peek(id);
    if (object == nullptr) return Acad::eUnknownHandle;
    if (id.isErased()) return Acad::eWasErased;
    if (!object->isKindOf(AcDbEntity::desc())) return Acad::eNotAnEntity;
    if (database() != nullptr && id.database() != database()) return Acad::eWrongDatabase;
    if (std::find(m_members.begin(), m_members.end(), id) != m_members.end())
        return Acad::eDuplicateKey;
    return Acad::eOk;
}

void AcDbGroup::link(AcDbObjectId member, bool on) const {
    if (database() == nullptr) return;
    AcDbObject* object = vqdb::ObjectAccess::peek(member);
    if (object == nullptr) return;
    if (on) {
        vqdb::ObjectAccess::addReactorUnchecked(*object, objectId());
    } else {
        vqdb::ObjectAccess::removeReactorUnchecked(*object, objectId());
    }
}

void AcDbGroup::linkAllMembers() const {
    for (const AcDbObjectId& member : m_members) {
        if (member.database() == database()) link(member, true);
    }
}

Acad::ErrorStatus AcDbGroup::insertMember(std::size_t position, AcDbObjectId id) {
    if (!writable()) return Acad::eNotOpenForWrite;
    const Acad::ErrorStatus status = checkNewMember(id);
    if (status != Acad::eOk) return status;
    m_members.insert(m_members.begin() + static_cast<long>(position), id);
    link(id, true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) { return insertMember(m_members.size(), id); }

// All or nothing: the ids are checked first (against each other too).
Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
    if (!writable()) return Acad::eNotOpenForWrite;
    for (int i = 0; i < ids.length(); ++i) {
        const Acad::ErrorStatus status = checkNewMember(ids[i]);
        if (status != Acad::eOk) return status;
        for (int j = 0; j < i; ++j) {
            if (ids[j] == ids[i]) return Acad::eDuplicateKey;
        }
    }
    for (const AcDbObjectId& id : ids) {
        m_members.push_back(id);
        link(id, true);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::prepend(AcDbObjectId id) { return insertMember(0, id); }

Acad::ErrorStatus AcDbGroup::insertAt(int index, AcDbObjectId id) {
    if (index < 0 || static_cast<std::size_t>(index) > m_members.size()) return Acad::eInvalidIndex;
    return insertMember(static_cast<std::size_t>(index), id);
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
    if (!writable()) return Acad::eNotOpenForWrite;
    const auto it = std::find(m_members.begin(), m_members.end(), id);
    if (it == m_members.end() || id.isNull()) return Acad::eKeyNotFound;
    m_members.erase(it);
    link(id, false);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::removeAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_members.size())
        return Acad::eInvalidIndex;
    return remove(m_members[static_cast<std::size_t>(index)]);
}

Acad::ErrorStatus AcDbGroup::replace(AcDbObjectId oldId, AcDbObjectId newId) {
    if (!writable()) return Acad::eNotOpenForWrite;
    const auto it = std::find(m_members.begin(), m_members.end(), oldId);
    if (it == m_members.end() || oldId.isNull()) return Acad::eKeyNotFound;
    const Acad::ErrorStatus status = checkNewMember(newId);
    if (status != Acad::eOk) return status;
    *it = newId;
    link(oldId, false);
    link(newId, true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::clear() {
    if (!writable()) return Acad::eNotOpenForWrite;
    for (const AcDbObjectId& id : m_members) link(id, false);
    m_members.clear();
    return Acad::eOk;
}

int AcDbGroup::numEntities() const {
    assertReadEnabled();
    return static_cast<int>(std::count_if(m_members.begin(), m_members.end(),
                                          [](AcDbObjectId id) { return !id.isErased(); }));
}

int AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
    assertReadEnabled();
    int count = 0;
    for (const AcDbObjectId& id : m_members) {
        if (id.isErased()) continue;
        ids.append(id);
        ++count;
    }
    return count;
}

bool AcDbGroup::has(AcDbObjectId id) const {
    assertReadEnabled();
    return !id.isNull() && !id.isErased() &&
           std::find(m_members.begin(), m_members.end(), id) != m_members.end();
}

Acad::ErrorStatus AcDbGroup::getIndex(AcDbObjectId id, int& index) const {
    assertReadEnabled();
    int position = 0;
    for (const AcDbObjectId& member : m_members) {
        if (member.isErased()) continue;
        if (member == id) {
            index = position;
            return Acad::eOk;
        }
        ++position;
    }
    return Acad::eKeyNotFound;
}

// ---- Properties of the members -------------------------------------------------------------

template <class Change>
Acad::ErrorStatus AcDbGroup::forEachMember(Change change) {
    assertReadEnabled();
    Acad::ErrorStatus result = Acad::eOk;
    for (const AcDbObjectId& id : m_members) {
        if (id.isErased()) continue;
        bool opened = false;
        Acad::ErrorStatus status = Acad::eOk;
        AcDbEntity* entity =
            AcDbEntity::cast(vqdb::ObjectAccess::openForChange(id, opened, status));
        if (entity != nullptr) status = change(*entity);
        if (opened) entity->close();
        if (status != Acad::eOk && result == Acad::eOk) result = status;
    }
    return result;
}

Acad::ErrorStatus AcDbGroup::setColorIndex(std::uint16_t colorIndex) {
    if (colorIndex > 256) return Acad::eInvalidInput;
    return forEachMember([&](AcDbEntity& e) { return e.setColorIndex(colorIndex); });
}

Acad::ErrorStatus AcDbGroup::setColor(const AcCmColor& color) {
    return forEachMember([&](AcDbEntity& e) { return e.setColor(color); });
}

Acad::ErrorStatus AcDbGroup::setLayer(const wchar_t* layerName) {
    return forEachMember([&](AcDbEntity& e) { return e.setLayer(layerName); });
}

Acad::ErrorStatus AcDbGroup::setVisibility(AcDb::Visibility visibility) {
    return forEachMember([&](AcDbEntity& e) { return e.setVisibility(visibility); });
}

Acad::ErrorStatus AcDbGroup::setHighlight(bool on) {
    assertReadEnabled();
    for (const AcDbObjectId& id : m_members) {
        if (const auto* entity = AcDbEntity::cast(vqdb::ObjectAccess::peek(id))) {
            if (!id.isErased()) on ? entity->highlight() : entity->unhighlight();
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::subErase(bool erasing) {
    for (const AcDbObjectId& id : m_members) link(id, !erasing);
    return AcDbObject::subErase(erasing);
}

// ---- Filing --------------------------------------------------------------------------------

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(m_description);
    filer->writeBool(m_selectable);
    filer->writeBool(m_anonymous);
    filer->writeInt32(static_cast<std::int32_t>(m_members.size()));
    for (const AcDbObjectId& id : m_members) filer->writeHardPointerId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::int32_t count = 0;
    filer->readString(m_description);
    filer->readBool(&m_selectable);
    filer->readBool(&m_anonymous);
    filer->readInt32(&count);
    if (count < 0) {
        filer->setFilerStatus(Acad::eFilerError);
        return filer->filerStatus();
    }
    m_members.clear();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        filer->readHardPointerId(&id);
        if (!id.isNull() && std::find(m_members.begin(), m_members.end(), id) == m_members.end())
            m_members.push_back(id);
    }
    return filer->filerStatus();
}

// 100 AcDbGroup, 300 description, 70 unnamed, 71 selectable, 340 per member.
Acad::ErrorStatus AcDbGroup::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"AcDbGroup");
    filer->writeString(300, m_description);
    filer->writeInt16(70, m_anonymous ? 1 : 0);
    filer->writeInt16(71, m_selectable ? 1 : 0);
    for (const AcDbObjectId& id : m_members) {
        if (!id.isErased()) filer->writeObjectId(340, id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"AcDbGroup")) {
        filer->setError(Acad::eBadDxfSequence, L"\nError: expected group code %d", 100);
        return filer->filerStatus();
    }
    m_members.clear();
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readResBuf(&item) == Acad::eOk) {
        switch (item.restype) {
            case 300:
                m_description = item.resval.rstring ? item.resval.rstring : L"";
                break;
            case 70:
                m_anonymous = item.resval.rint != 0;
                break;
            case 71:
                m_selectable = item.resval.rint != 0;
                break;
            case 340: {
                AcDbObjectId id;
                id.setFromOldId(item.resval.rlname[0]);
                if (!id.isNull() &&
                    std::find(m_members.begin(), m_members.end(), id) == m_members.end())
                    m_members.push_back(id);
                break;
            }
            default:
                break;
        }
    }
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}
