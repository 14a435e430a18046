#pragma once
// An extension record: a list of result-buffer items (any group codes but 5, 100, 102,
// 105 and 1001: texts, integers, reals, points, binary chunks of any length, ids), usually
// filed in a dictionary. The record keeps its own copy of the list.

#include "host/db/core/AcDbObject.h"

class AcDbXrecord : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);
    AcDbXrecord() = default;
    ~AcDbXrecord() override;

    // A new copy of the data (caller frees it with acutRelRb); null for an empty record.
    Acad::ErrorStatus rbChain(resbuf** list, AcDbDatabase* auxDb = nullptr) const;
    Acad::ErrorStatus rbChain(resbuf*& list) const { return rbChain(&list); }
    // Replaces the data with a copy of the list; a null list empties the record. An item
    // of a code the record cannot hold fails with eInvalidResBuf and changes nothing.
    Acad::ErrorStatus setFromRbChain(const resbuf* list, AcDbDatabase* auxDb = nullptr);
    Acad::ErrorStatus setFromRbChain(const resbuf& list, AcDbDatabase* auxDb = nullptr) {
        return setFromRbChain(&list, auxDb);
    }

    bool isXlateReferences() const;
    void setXlateReferences(bool translate);
    AcDb::DuplicateRecordCloning mergeStyle() const;
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    resbuf* m_data = nullptr;
    AcDb::DuplicateRecordCloning m_mergeStyle = AcDb::kDrcIgnore;
    bool m_xlateReferences = true;
};
