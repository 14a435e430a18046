#include "support/arxbase/VqFunEnt.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"

namespace VqFun {
namespace ent {
namespace {

// Opens each entity in `mode`, applies `action` and closes it; 1 when all succeeded.
template <class Action>
int ForEachEntity(const AcDbObjectIdArray& ids, AcDb::OpenMode mode, Action action) {
    int result = 1;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], mode) != Acad::eOk) {
            result = 0;
            continue;
        }
        if (action(*entity) != Acad::eOk) result = 0;
        entity->close();
    }
    return result;
}

// Sets a database's undo recording for a scope and puts the old state back.
class UndoRecordingOff {
  public:
    explicit UndoRecordingOff(AcDbDatabase* database)
        : m_database(database), m_wasRecording(database->undoRecording()) {
        m_database->disableUndoRecording(true);
    }
    ~UndoRecordingOff() { m_database->disableUndoRecording(!m_wasRecording); }
    UndoRecordingOff(const UndoRecordingOff&) = delete;
    UndoRecordingOff& operator=(const UndoRecordingOff&) = delete;

  private:
    AcDbDatabase* m_database;
    bool m_wasRecording;
};

}  // namespace

int Erase(const AcDbObjectIdArray& ids) {
    int result = 1;
    for (int i = 0; i < ids.length(); ++i) {
        if (Erase(ids[i], true) == 0) result = 0;
    }
    return result;
}

int Erase(AcDbObjectId id, bool erase) {
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, !erase) != Acad::eOk) return 0;
    const Acad::ErrorStatus status = object->erase(erase);
    object->close();
    return status == Acad::eOk ? 1 : 0;
}

int ErasePermanence(const AcDbObjectIdArray& ids) {
    int result = 1;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbDatabase* database = ids[i].database();
        if (database == nullptr) {
            result = 0;
            continue;
        }
        const UndoRecordingOff off(database);
        if (Erase(ids[i], true) == 0) result = 0;
    }
    return result;
}

int IsObjectValid(AcDbObjectId id) { return id.isValid() && !id.isErased() ? 1 : 0; }

void GetObjectValid(const AcDbObjectIdArray& in, AcDbObjectIdArray& out) {
    AcDbObjectIdArray valid;
    for (int i = 0; i < in.length(); ++i) {
        if (IsObjectValid(in[i]) != 0) valid.append(in[i]);
    }
    out = valid;
}

int HighLight(const AcDbObjectIdArray& ids) {
    return ForEachEntity(ids, AcDb::kForRead,
                         [](AcDbEntity& entity) { return entity.highlight(); });
}

int HighLight(AcDbObjectId id) {
    AcDbObjectIdArray ids;
    ids.append(id);
    return HighLight(ids);
}

int UnHighLight(const AcDbObjectIdArray& ids) {
    return ForEachEntity(ids, AcDb::kForRead,
                         [](AcDbEntity& entity) { return entity.unhighlight(); });
}

int SetEntVisible(const AcDbObjectIdArray& ids, int visible) {
    const AcDb::Visibility visibility = visible != 0 ? AcDb::kVisible : AcDb::kInvisible;
    return ForEachEntity(ids, AcDb::kForWrite, [visibility](AcDbEntity& entity) {
        return entity.setVisibility(visibility);
    });
}

}  // namespace ent
}  // namespace VqFun
