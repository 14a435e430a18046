// The group dictionary: listing, look-up by name and creation of groups.

#include "editing/GroupFun.h"

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbGroup.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/CommandLine.h"

namespace GroupFun {

namespace {

AcDbDatabase* WorkingDatabase() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) acedAlert(L"No database!");
    return database;
}

// The group dictionary open in `mode`, or null after the alert.
AcDbDictionary* OpenGroupDictionary(AcDbDatabase* db, AcDb::OpenMode mode) {
    AcDbDictionary* dictionary = nullptr;
    if (db == nullptr || db->getGroupDictionary(dictionary, mode) != Acad::eOk) {
        acedAlert(L"Failed to get GroupDictionary!");
        return nullptr;
    }
    return dictionary;
}

}  // namespace

int GetAllGroup(AcDbDatabase* db, AcDbObjectIdArray& ids) {
    AcDbDictionary* dictionary = OpenGroupDictionary(db, AcDb::kForRead);
    if (dictionary == nullptr) return 0;
    std::unique_ptr<AcDbDictionaryIterator> entries(dictionary->newIterator());
    for (; !entries->done(); entries->next()) ids.append(entries->objectId());
    dictionary->close();
    return 1;
}

int IsGroupExist(CString name) {
    AcDbDatabase* db = WorkingDatabase();
    return db == nullptr ? 0 : IsGroupExist(db, name);
}

int IsGroupExist(AcDbDatabase* db, CString name) {
    AcDbObjectId unused;
    return GetGroupId(db, name, unused);
}

int GetGroupId(CString name, AcDbObjectId& id) {
    AcDbDatabase* db = WorkingDatabase();
    return db == nullptr ? 0 : GetGroupId(db, name, id);
}

int GetGroupId(AcDbDatabase* db, CString name, AcDbObjectId& id) {
    AcDbDictionary* dictionary = OpenGroupDictionary(db, AcDb::kForRead);
    if (dictionary == nullptr) return 0;
    AcDbObjectId found;
    const bool has = dictionary->getAt(name.GetString(), found) == Acad::eOk;
    dictionary->close();
    if (has) id = found;
    return has ? 1 : 0;
}

int createGroup(const AcDbObjectIdArray& ids, CString name, AcDbObjectId& id) {
    AcDbDatabase* db = WorkingDatabase();
    return db == nullptr ? 0 : createGroup(db, ids, name, id);
}

int createGroup(AcDbDatabase* db, const AcDbObjectIdArray& ids, CString name, AcDbObjectId& id) {
    auto group = std::make_unique<AcDbGroup>(name.GetString(), true);
    for (const AcDbObjectId& member : ids) group->append(member);
    AcDbDictionary* dictionary = OpenGroupDictionary(db, AcDb::kForWrite);
    if (dictionary == nullptr) return 0;
    const bool filed = dictionary->setAt(name.GetString(), group.get(), id) == Acad::eOk;
    dictionary->close();
    // A group the dictionary refused is in no database and is deleted with `group`.
    if (filed) group.release()->close();
    return filed ? 1 : 0;
}

}  // namespace GroupFun
