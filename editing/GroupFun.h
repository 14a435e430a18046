#pragma once
// GroupFun: the host's named groups of a database's group dictionary. A group is linked to
// each member through a persistent reactor on the member, which is how the groups of an
// entity are found. An object counts as a group when it opens as an AcDbGroup (or a class
// derived from it). Objects are opened and closed within each call.
//
// The forms without a database use the working database and show the alert "No database!"
// (result 0) when there is none; every function that opens the group dictionary shows
// "Failed to get GroupDictionary!" (result 0) when it does not open.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"

class AcDbDatabase;
class AcDbObject;

namespace GroupFun {

// Appends the id of every group of the dictionary in its order. 1.
VQ_EXPORT int GetAllGroup(AcDbDatabase* db, AcDbObjectIdArray& ids);
// 1 when the dictionary has a group of that name.
VQ_EXPORT int IsGroupExist(CString name);
VQ_EXPORT int IsGroupExist(AcDbDatabase* db, CString name);
// 1 with `id` set when the dictionary has the name; else 0, `id` unchanged.
VQ_EXPORT int GetGroupId(CString name, AcDbObjectId& id);
VQ_EXPORT int GetGroupId(AcDbDatabase* db, CString name, AcDbObjectId& id);
// A new selectable group described and filed as `name` with the ids as members, in order.
// 1 with `id` set when it was filed; 0 otherwise, and then no group is left behind.
VQ_EXPORT int createGroup(const AcDbObjectIdArray& ids, CString name, AcDbObjectId& id);
VQ_EXPORT int createGroup(AcDbDatabase* db, const AcDbObjectIdArray& ids, CString name,
                          AcDbObjectId& id);

// Erases the group; with `eraseMembers` nonzero its former members too.
VQ_EXPORT void RemoveGroup(AcDbObjectId groupId, int eraseMembers);
// Takes the entity out of the group and drops the group from the entity's reactors.
VQ_EXPORT void RemoveEntGroup(AcDbObjectId entId, AcDbObjectId groupId);
// Removes the persistent reactor `reactorId` from the entity; 1 when one was removed.
VQ_EXPORT int RemovePersisReactor(AcDbObjectId entId, AcDbObjectId reactorId);

VQ_EXPORT int GetGroupName(AcDbObjectId groupId, CString& name);
// Renames the group; 1 when it opened as a group (the host's result is not looked at).
VQ_EXPORT int SetGroupName(AcDbObjectId groupId, CString name);
// Sets the colour index of the group, which the host gives to every member.
VQ_EXPORT void SetGroupColor(AcDbObjectId groupId, int colorIndex);

// Adds members: the valid ids of the current members followed by `ids`, each kept once
// (its last occurrence). A group whose new list the host refuses keeps its members.
VQ_EXPORT void AppendObject(AcDbObjectId entId, AcDbObjectId groupId);
VQ_EXPORT void GroupObjects(const AcDbObjectIdArray& ids, AcDbObjectId groupId);

VQ_EXPORT int IsGroupId(AcDbObjectId id);
// Fills `ids` (passed empty) with the group's valid members.
VQ_EXPORT void GetObjsInGroup(AcDbObjectId groupId, AcDbObjectIdArray& ids);

// Appends the groups of the entity in reactor order; 1 when there is one.
VQ_EXPORT int GetGroup(AcDbObjectId entId, AcDbObjectIdArray& groupIds);
// The first group of the entity; 1 when there is one.
VQ_EXPORT int GetGroup(AcDbObjectId entId, AcDbObjectId& groupId);
// The groups of an object the caller holds open; `groupId` ends as the last one found.
VQ_EXPORT int GetGroup(const AcDbObject* obj, AcDbObjectId& groupId);
// The first group of the entity and its valid members; 0 when it has no group.
VQ_EXPORT int GetGroup(AcDbObjectId entId, AcDbObjectId& groupId, AcDbObjectIdArray& ids);

// Splits `ids`: an entity in a group adds its first group to `groups` (once), any other
// id goes to `loose`. Neither output is emptied.
VQ_EXPORT void SortObjects(const AcDbObjectIdArray& ids, AcDbObjectIdArray& loose,
                           AcDbObjectIdArray& groups);

}  // namespace GroupFun
