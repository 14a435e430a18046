#pragma once
// Symbol tables: named records in table order. Record names compare without regard to
// letter case. Iterators run in table order and skip erased records unless asked not to.

#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/core/GroupItems.h"

class AcDbSymbolTableIterator;

class AcDbSymbolTableRecord : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);
    ~AcDbSymbolTableRecord() override = default;

    // The name stays owned by the record.
    Acad::ErrorStatus getName(const wchar_t*& name) const;
    Acad::ErrorStatus getName(CString& name) const;
    const wchar_t* name() const { return m_name.GetString(); }
    // Fails with eInvalidSymbolTableName for an empty name or one with characters a name
    // may not hold, and eDuplicateRecordName when another record of the table has it.
    virtual Acad::ErrorStatus setName(const wchar_t* name);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  protected:
    AcDbSymbolTableRecord() = default;
    // The record's DXF subclass marker, the name (2) and the flags (70) follow
    // AcDbSymbolTableRecord.
    Acad::ErrorStatus dxfOutRecordHead(AcDbDxfFiler* filer, const wchar_t* subclass,
                                       std::int16_t flags) const;
    // Reads the marker and returns, leaving name and flags to the record's item loop.
    Acad::ErrorStatus dxfInRecordHead(AcDbDxfFiler* filer, const wchar_t* subclass);
    void setNameUnchecked(const wchar_t* name) { m_name = name; }
    // The record's groups that its class does not read, kept as read (dxfInRecordHead
    // empties them) and written after the record's own.
    vqdb::GroupItems& keptItems() { return m_keptItems; }
    Acad::ErrorStatus dxfOutKeptItems(AcDbDxfFiler* filer) const {
        return m_keptItems.dxfOut(filer);
    }

  private:
    CString m_name;
    vqdb::GroupItems m_keptItems;
};

class AcDbSymbolTable : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable);
    ~AcDbSymbolTable() override = default;

    Acad::ErrorStatus getAt(const wchar_t* name, AcDbObjectId& id, bool getErased = false) const;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbSymbolTableRecord*& record,
                            AcDb::OpenMode mode, bool openErased = false) const;
    bool has(const wchar_t* name) const;
    bool has(AcDbObjectId id) const;
    // Makes the record resident and files it at the end of the table; the record is then
    // open for write and the caller closes it. The table must be open for write.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // Record ids in table order, erased ones included.
    const std::vector<AcDbObjectId>& recordIds() const { return m_records; }

    // Whether several records may share a name (the viewport table's configurations).
    virtual bool allowsDuplicateNames() const { return false; }
    // The class of the records the table holds.
    virtual AcRxClass* recordClass() const = 0;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // The first live record of that name other than `except`, or null.
    AcDbObjectId findName(const wchar_t* name, AcDbObjectId except = AcDbObjectId::kNull,
                          bool getErased = false) const;

  protected:
    AcDbSymbolTable() = default;
    Acad::ErrorStatus subErase(bool erasing) override;

  private:
    std::vector<AcDbObjectId> m_records;
};

class AcDbSymbolTableIterator {
  public:
    AcDbSymbolTableIterator(const AcDbSymbolTable& table, bool atBeginning, bool skipDeleted);
    virtual ~AcDbSymbolTableIterator() = default;

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                bool openErased = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

  private:
    void skip(bool forward, bool skipDeleted);

    std::vector<AcDbObjectId> m_records;  // snapshot at creation
    long m_position = 0;
};

namespace vqdb {

// A symbol table of one record class, with the typed forms of its operations.
template <class Record, class Iterator>
class SymbolTableOf : public AcDbSymbolTable {
  public:
    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;

    Acad::ErrorStatus getAt(const wchar_t* name, Record*& record, AcDb::OpenMode mode,
                            bool openErased = false) const {
        record = nullptr;
        AcDbObjectId id;
        const Acad::ErrorStatus status = getAt(name, id, openErased);
        return status == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : status;
    }
    Acad::ErrorStatus newIterator(Iterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        iterator = new Iterator(*this, atBeginning, skipDeleted);
        return Acad::eOk;
    }
    AcRxClass* recordClass() const override { return Record::desc(); }
};

template <class Record>
class SymbolTableIteratorOf : public AcDbSymbolTableIterator {
  public:
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
    using AcDbSymbolTableIterator::getRecord;

    Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode,
                                bool openErased = false) const {
        record = nullptr;
        AcDbObjectId id;
        const Acad::ErrorStatus status = getRecordId(id);
        return status == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : status;
    }
};

}  // namespace vqdb
