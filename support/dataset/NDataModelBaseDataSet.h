#pragma once
// The field list of a data set. Field indexes count from 0; names are unique and compared
// exactly.

#include <vector>

#include "host/mfc/CString.h"
#include "support/dataset/NDataField.h"

class NDataModelBaseDataSet {
  public:
    NDataModelBaseDataSet() = default;
    NDataModelBaseDataSet(const NDataModelBaseDataSet&) = default;
    NDataModelBaseDataSet(NDataModelBaseDataSet&&) = default;
    NDataModelBaseDataSet& operator=(const NDataModelBaseDataSet&) = default;
    NDataModelBaseDataSet& operator=(NDataModelBaseDataSet&&) = default;
    virtual ~NDataModelBaseDataSet() = default;

    // Appends a field and returns its index; -1 for an empty or taken name or an unknown
    // type (see NDataFieldType).
    int AddField(const CString& name, int type, int size);

    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    // Null for an index outside the field list.
    const NDataField* GetField(int index) const;
    // The index of the field of that name, -1 when there is none.
    int GetFieldIndex(const CString& name) const;
    // True when both have the same field names and types in the same order.
    bool HasSameFields(const NDataModelBaseDataSet& other) const;

  protected:
    // Called after a field was appended, so that a data set with rows can widen them.
    virtual void OnFieldAdded() {}

  private:
    std::vector<NDataField> m_fields;
};
