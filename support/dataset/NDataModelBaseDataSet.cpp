#include "support/dataset/NDataModelBaseDataSet.h"

int NDataModelBaseDataSet::AddField(const CString& name, int type, int size) {
    if (name.IsEmpty() || !IsKnownFieldType(type) || GetFieldIndex(name) >= 0) return -1;
    m_fields.emplace_back(name, type, size);
    OnFieldAdded();
    return GetFieldCount() - 1;
}

const NDataField* NDataModelBaseDataSet::GetField(int index) const {
    if (index < 0 || index >= GetFieldCount()) return nullptr;
    return &m_fields[static_cast<size_t>(index)];
}

int NDataModelBaseDataSet::GetFieldIndex(const CString& name) const {
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].GetFieldName() == name) return static_cast<int>(i);
    }
    return -1;
}

bool NDataModelBaseDataSet::HasSameFields(const NDataModelBaseDataSet& other) const {
    if (GetFieldCount() != other.GetFieldCount()) return false;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const NDataField& a = m_fields[i];
        const NDataField& b = other.m_fields[i];
        if (a.GetFieldName() != b.GetFieldName() || a.GetFieldType() != b.GetFieldType())
            return false;
    }
    return true;
}
