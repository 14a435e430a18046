#pragma once
// Internal to the database layer: access to objects that bypasses opening, for owners that
// look at what they own (a table reading its records' names, a dictionary skipping erased
// entries) and for the database itself.

#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/core/resbuf.h"

namespace vqdb {

// The rarely used parts of an object, allocated on first use.
struct ObjectExtras {
    ObjectExtras() = default;
    ObjectExtras(const ObjectExtras&) = delete;
    ObjectExtras& operator=(const ObjectExtras&) = delete;
    ~ObjectExtras();

    std::vector<resbuf*> xdata;  // one list per application, each starting with 1001
    AcDbVoidPtrArray reactors;
    AcDbObjectId extensionDictionary;
};

struct ObjectAccess {
    // The object of a resident id without opening it; null when there is none.
    static AcDbObject* peek(AcDbObjectId id) { return id.stub() ? id.stub()->object : nullptr; }
    // Live: the object exists and is not erased.
    static bool isLive(AcDbObjectId id) { return peek(id) != nullptr && !id.isErased(); }
    // True when the handle names a live object of the database (what a drawing file may
    // name: a handle of extended data that names none is written as 0).
    static bool namesLiveObject(AcDbDatabase& database, const AcDbHandle& handle);
    static bool isOpen(const AcDbObject& object) {
        return object.m_writeOpen || object.m_readers > 0 || object.m_notifiers > 0;
    }
    static void setOwner(AcDbObject& object, AcDbObjectId owner) { object.m_ownerId = owner; }
    // Erases or unerases an object that its owner erases with itself, without opening it;
    // an object erased for good that is not open is deleted at once.
    static void eraseOwned(AcDbObjectId id, bool erasing, bool permanently);
    // Opens an object for write for a short change made on a caller's behalf: through a
    // write open (then `opened` is true and the caller closes it), or as it is when someone
    // holds it open for write already. Null, with the status, when it cannot be changed.
    static AcDbObject* openForChange(AcDbObjectId id, bool& opened, Acad::ErrorStatus& status);
    // Persistent reactors changed by an owner without opening the object.
    static void addReactorUnchecked(AcDbObject& object, AcDbObjectId reactor);
    static void removeReactorUnchecked(AcDbObject& object, AcDbObjectId reactor);
    // Puts `replacement`, a new object outside any database, in the place of `object`, which
    // is open for write and held by no one else: the replacement takes its id, handle, owner
    // and write open, and `object` is deleted. For a reader that finds half-way that another
    // class must hold what it reads.
    static void replaceOpenObject(AcDbObject* object, AcDbObject* replacement);
    // Stores extended data without the registration check (drawing files).
    static void setXDataUnchecked(AcDbObject& object, const resbuf* xdata);
};

// Case-insensitive comparison of names (tables, dictionaries, application names).
bool SameName(const wchar_t* a, const wchar_t* b);
int CompareNames(const wchar_t* a, const wchar_t* b);

// Counts uses of objects in a wrong open state (a setter on an object open for read).
int OpenStateViolations();
void NoteOpenStateViolation();

}  // namespace vqdb
