#pragma once
// The block table and its records. A block record owns its entities in the order they were
// appended; model space ("*Model_Space") is the record the drawing's entities live in.

#include <vector>

#include "host/db/core/AcDbSymbolTable.h"
#include "host/ge/AcGePoint3d.h"

class AcDbEntity;
class AcDbBlockTableRecord;
class AcDbBlockTableIterator;
class AcDbBlockTableRecordIterator;

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

class AcDbBlockTableIterator : public vqdb::SymbolTableIteratorOf<AcDbBlockTableRecord> {
    using SymbolTableIteratorOf::SymbolTableIteratorOf;
};

class AcDbBlockTable : public vqdb::SymbolTableOf<AcDbBlockTableRecord, AcDbBlockTableIterator> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTable);
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
    AcDbBlockTableRecord() = default;

    // Makes the entity resident at the end of the record; it is then open for write and
    // the caller closes it. An entity without a layer or linetype gets the database's
    // current ones. The record must be open for write. On failure the entity stays the
    // caller's.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);

    // Entities in append order (the caller deletes the iterator).
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // Entity ids in append order, erased ones included.
    const std::vector<AcDbObjectId>& entityIds() const { return m_entities; }
    // The position of an entity in entityIds(), or -1.
    long indexOf(AcDbObjectId id) const;

    bool isLayout() const { return isModelSpace() || isPaperSpace(); }
    bool isModelSpace() const;
    bool isPaperSpace() const;
    AcGePoint3d origin() const { return m_origin; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
    AcDbObjectId getLayoutId() const { return m_layout; }
    Acad::ErrorStatus setLayoutId(AcDbObjectId layoutId);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  protected:
    Acad::ErrorStatus subErase(bool erasing) override;

  private:
    friend class AcDbBlockTableRecordIterator;

    std::vector<AcDbObjectId> m_entities;
    bool m_sortedByHandle = true;  // lets indexOf search by handle
    AcGePoint3d m_origin;
    AcDbObjectId m_layout;
};

// Walks the live entities of a block record. It reads the record's list as it is when
// stepping, so entities appended meanwhile are reached too.
class AcDbBlockTableRecordIterator {
  public:
    AcDbBlockTableRecordIterator(const AcDbBlockTableRecord& record, bool atBeginning,
                                 bool skipDeleted);

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                bool openErased = false) const;
    // Moves to the given entity (eKeyNotFound when the record does not hold it).
    Acad::ErrorStatus seek(AcDbObjectId id);

  private:
    void skip(bool forward, bool skipDeleted);

    AcDbObjectId m_record;
    long m_position = 0;
};
