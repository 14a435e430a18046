// Group members and the groups of an entity: membership, removal, names and colours.

#include "editing/GroupFun.h"
#include "editing/ObjectIdArrays.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbGroup.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/arxbase/VqFunEnt.h"

namespace GroupFun {

namespace {

// Appends the groups among the object's persistent reactors, in reactor order.
void AppendGroupsOf(const AcDbObject& object, AcDbObjectIdArray& groupIds) {
    const AcDbVoidPtrArray* reactors = object.reactors();
    if (reactors == nullptr) return;
    for (void* reactor : *reactors) {
        if (!acdbIsPersistentReactor(reactor)) continue;
        const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
        if (IsGroupId(id)) groupIds.append(id);
    }
}

}  // namespace

void RemoveGroup(AcDbObjectId groupId, int eraseMembers) {
    AcDbObjectIdArray members;
    {
        CVqAcDbOpenAction<AcDbGroup> group;
        if (group.OpenObject(groupId, AcDb::kForWrite) != Acad::eOk) return;
        group->allEntityIds(members);
        group->erase();
    }
    if (eraseMembers != 0) VqFun::ent::Erase(members);
}

void RemoveEntGroup(AcDbObjectId entId, AcDbObjectId groupId) {
    {
        CVqAcDbOpenAction<AcDbObject> object;
        if (object.OpenObject(groupId, AcDb::kForWrite) != Acad::eOk) return;
        if (AcDbGroup* group = AcDbGroup::cast(object.object())) group->remove(entId);
    }
    RemovePersisReactor(entId, groupId);
}

int RemovePersisReactor(AcDbObjectId entId, AcDbObjectId reactorId) {
    CVqAcDbOpenAction<AcDbEntity> entity;
    if (entity.OpenObject(entId, AcDb::kForWrite) != Acad::eOk) return 0;
    const AcDbVoidPtrArray* reactors = entity->reactors();
    if (reactors == nullptr) return 0;
    // Counted first: removing changes the list being read.
    int matches = 0;
    for (void* reactor : *reactors) {
        if (acdbIsPersistentReactor(reactor) && acdbPersistentReactorObjectId(reactor) == reactorId)
            ++matches;
    }
    for (int i = 0; i < matches; ++i) entity->removePersistentReactor(reactorId);
    return matches > 0 ? 1 : 0;
}

int GetGroupName(AcDbObjectId groupId, CString& name) {
    CVqAcDbOpenAction<AcDbGroup> group;
    if (group.OpenObject(groupId, AcDb::kForRead) != Acad::eOk) return 0;
    name = group->name();
    return 1;
}

int SetGroupName(AcDbObjectId groupId, CString name) {
    CVqAcDbOpenAction<AcDbGroup> group;
    if (group.OpenObject(groupId, AcDb::kForWrite) != Acad::eOk) return 0;
    group->setName(name.GetString());
    return 1;
}

void SetGroupColor(AcDbObjectId groupId, int colorIndex) {
    CVqAcDbOpenAction<AcDbGroup> group;
    if (group.OpenObject(groupId, AcDb::kForWrite) != Acad::eOk) return;
    group->setColorIndex(static_cast<std::uint16_t>(colorIndex));
}

void AppendObject(AcDbObjectId entId, AcDbObjectId groupId) {
    AcDbObjectIdArray ids;
    ids.append(entId);
    GroupObjects(ids, groupId);
}

void GroupObjects(const AcDbObjectIdArray& ids, AcDbObjectId groupId) {
    AcDbObjectIdArray members;
    {
        CVqAcDbOpenAction<AcDbGroup> group;
        if (group.OpenObject(groupId, AcDb::kForRead) != Acad::eOk) return;
        group->allEntityIds(members);
    }
    const AcDbObjectIdArray before = members;
    members.append(ids);
    VqFun::ent::GetObjectValid(members, members);
    VqFun::ent::RemoveSameObjs(members);
    CVqAcDbOpenAction<AcDbGroup> group;
    if (group.OpenObject(groupId, AcDb::kForWrite) != Acad::eOk) return;
    group->clear();
    // The host takes a list all or nothing; a refused one must not leave the group empty.
    if (group->append(members) != Acad::eOk) group->append(before);
}

int IsGroupId(AcDbObjectId id) {
    CVqAcDbOpenAction<AcDbGroup> group;
    return group.OpenObject(id, AcDb::kForRead) == Acad::eOk ? 1 : 0;
}

void GetObjsInGroup(AcDbObjectId groupId, AcDbObjectIdArray& ids) {
    {
        CVqAcDbOpenAction<AcDbGroup> group;
        if (group.OpenObject(groupId, AcDb::kForRead) != Acad::eOk) return;
        group->allEntityIds(ids);
    }
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (VqFun::ent::IsObjectValid(ids[i]) == 0) ids.removeAt(i);
    }
}

int GetGroup(AcDbObjectId entId, AcDbObjectIdArray& groupIds) {
    CVqAcDbOpenAction<AcDbObject> entity;
    if (entity.OpenObject(entId, AcDb::kForRead) != Acad::eOk) return 0;
    const int before = groupIds.length();
    AppendGroupsOf(*entity.object(), groupIds);
    return groupIds.length() > before ? 1 : 0;
}

int GetGroup(AcDbObjectId entId, AcDbObjectId& groupId) {
    AcDbObjectIdArray groupIds;
    if (GetGroup(entId, groupIds) == 0) return 0;
    groupId = groupIds.first();
    return 1;
}

int GetGroup(const AcDbObject* obj, AcDbObjectId& groupId) {
    if (obj == nullptr) return 0;
    AcDbObjectIdArray groupIds;
    AppendGroupsOf(*obj, groupIds);
    if (groupIds.isEmpty()) return 0;
    groupId = groupIds.last();
    return 1;
}

int GetGroup(AcDbObjectId entId, AcDbObjectId& groupId, AcDbObjectIdArray& ids) {
    if (GetGroup(entId, groupId) == 0) return 0;
    GetObjsInGroup(groupId, ids);
    return 1;
}

void SortObjects(const AcDbObjectIdArray& ids, AcDbObjectIdArray& loose,
                 AcDbObjectIdArray& groups) {
    for (const AcDbObjectId& id : ids) {
        AcDbObjectId groupId;
        if (GetGroup(id, groupId) == 0) {
            loose.append(id);
        } else if (!groups.contains(groupId)) {
            groups.append(groupId);
        }
    }
}

}  // namespace GroupFun
