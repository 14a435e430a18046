#pragma once
// The root of every database object. A database owns the objects added to it; they are
// reached through their ids and opened for read (many readers), for write (one writer) or
// for notify, and closed again. Objects outside any database are plain heap or stack
// objects, always readable and writable, and deleted by whoever made them.

#include <cstdint>
#include <memory>

#include "host/db/core/AcDb.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/gi/AcGiDrawable.h"
#include "host/mfc/CString.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vqdb {
struct ObjectExtras;
struct ObjectAccess;
// Data that users of an object work out from it and keep with it (an index of a polyline's
// edges, say): dropped whenever the object is opened for write or changed.
class DerivedData {
  public:
    virtual ~DerivedData() = default;
};
Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, AcRxClass* wanted,
                             AcDb::OpenMode mode, bool openErased);
}  // namespace vqdb

class AcDbObject : public AcGiDrawable {
  public:
    ACRX_DECLARE_MEMBERS(AcDbObject);
    ~AcDbObject() override;

    AcDbObjectId objectId() const { return AcDbObjectId(m_stub); }
    AcDbObjectId ownerId() const { return m_ownerId; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    // The database the object is in, null outside any database.
    AcDbDatabase* database() const;
    void getAcDbHandle(AcDbHandle& handle) const;

    bool isErased() const { return m_stub != nullptr && m_stub->erased; }
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isNotifyEnabled() const;
    // True while the object is outside any database.
    bool isNewObject() const { return m_stub == nullptr; }

    // Ends one open (the write open first, then a read or notify open). An object erased
    // for good is deleted when its last open ends.
    Acad::ErrorStatus close();
    // Read to write: fails while other readers hold the object.
    Acad::ErrorStatus upgradeOpen();
    // Write to read.
    Acad::ErrorStatus downgradeOpen();
    // Erases (true) or unerases (false). Needs a write open. With undo recording on, the
    // erase can be undone; with it off, the object is erased for good and deleted on close.
    Acad::ErrorStatus erase(bool erasing = true);

    // Checks used at the start of getters, setters and filing overrides. They only report;
    // the object is always left usable.
    void assertReadEnabled() const;
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
    void assertNotifyEnabled() const;

    // The data kept with the object by keepDerivedData, null when none is kept or the object
    // was opened for write or changed since.
    vqdb::DerivedData* derivedData() const { return m_derived.get(); }
    void keepDerivedData(std::unique_ptr<vqdb::DerivedData> data) const {
        m_derived = std::move(data);
    }

    // Extended data. xData gives a new copy (caller frees it with acutRelRb) of one
    // application's items starting with its 1001 item, or of every application's for a
    // null name; null when there is none. setXData takes one or more application groups,
    // each starting with 1001, and replaces each named application's data while keeping
    // the others'; a group with no items after its name removes that application's data.
    // The names must be registered in the object's database.
    virtual resbuf* xData(const wchar_t* regappName = nullptr) const;
    virtual Acad::ErrorStatus setXData(const resbuf* xdata);

    // Persistent reactors: ids of objects told about changes to this one. reactors() lists
    // them (null when there are none); acdbIsPersistentReactor/acdbPersistentReactorObjectId
    // decode the entries.
    void addPersistentReactor(AcDbObjectId reactorId);
    Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
    bool hasPersistentReactor(AcDbObjectId reactorId) const;
    const AcDbVoidPtrArray* reactors() const;

    // The extension dictionary: null until created. Creating needs a database.
    AcDbObjectId extensionDictionary() const;
    Acad::ErrorStatus createExtensionDictionary();
    // Erases an empty extension dictionary and forgets it.
    Acad::ErrorStatus releaseExtensionDictionary();

    // Filing. The base writes the object's own data; overrides call their base first.
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
    // The whole object for a DXF file: dxfOutFields, then the extended data (1001 groups).
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer);

    // Drawing: worldDraw calls the overridable subWorldDraw. An object draws nothing.
    bool worldDraw(AcGiWorldDraw* draw) override;
    virtual bool subWorldDraw(AcGiWorldDraw* draw);

    // A non-resident copy made through the memory DWG filer, so that every class (custom
    // ones too) copies exactly what it files. Null when the class has no factory.
    AcRxObject* clone() const override;

  protected:
    AcDbObject();
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    // Called by erase() before the flag changes; an override may refuse with a status.
    virtual Acad::ErrorStatus subErase(bool erasing);

    // The DXF group of the object's handle: 5, or 105 for dimension styles.
    virtual int dxfHandleCode() const { return 5; }

    // For setters: true when the object may be changed (outside any database, or open for
    // write); otherwise notes an open-state violation and gives false, and the setter
    // leaves the object as it is (returning eNotOpenForWrite when it returns a status).
    bool writable() {
        if (isWriteEnabled()) return true;
        assertWriteEnabled();
        return false;
    }

  private:
    friend class AcDbDatabase;
    friend struct vqdb::ObjectAccess;
    friend Acad::ErrorStatus vqdb::OpenObject(AcDbObject*& object, AcDbObjectId id,
                                              AcRxClass* wanted, AcDb::OpenMode mode,
                                              bool openErased);

    vqdb::ObjectExtras& extras();

    vqdb::ObjectStub* m_stub = nullptr;
    AcDbObjectId m_ownerId;
    std::unique_ptr<vqdb::ObjectExtras> m_extras;
    mutable std::unique_ptr<vqdb::DerivedData> m_derived;
    std::uint16_t m_readers = 0;
    std::uint8_t m_notifiers = 0;
    bool m_writeOpen = false;
};

bool acdbIsPersistentReactor(void* reactor);
AcDbObjectId acdbPersistentReactorObjectId(void* reactor);

// Opens the object of `id` as class T (or one derived from it). Fails with
// eNotThatKindOfClass (46) for an object of another class, eWasErased for an erased one
// unless openErased, eWasOpenForWrite/eWasOpenForRead when the mode conflicts with opens
// already held, eNullObjectId for a null id.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
namespace vqdb {
// The factory of a host class's descriptor.
template <class T>
AcRxObject* NewObject() {
    return new T;
}
Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, AcRxClass* wanted,
                             AcDb::OpenMode mode, bool openErased);
}  // namespace vqdb

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false) {
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus status = vqdb::OpenObject(opened, id, T::desc(), mode, openErased);
    object = status == Acad::eOk ? static_cast<T*>(opened) : nullptr;
    return status;
}
