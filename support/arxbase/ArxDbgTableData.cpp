#include "support/arxbase/ArxDbgTableData.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace VqData {

bool CArxDbgTableData::initFields() {
    m_tableName.Empty();
    m_fields.clear();
    m_rows.clear();
    return true;
}

CArxDbgTableData::Cell CArxDbgTableData::EmptyCell(int code) {
    switch (code) {
        case kIntegerField:
            return 0;
        case kBinaryField:
            return Bytes();
        default:
            return CString();
    }
}

bool CArxDbgTableData::addField(const wchar_t* name, int code) {
    if (name == nullptr || *name == L'\0' || getFieldIndex(name) >= 0) return false;
    if (code != kTextField && code != kIntegerField && code != kBinaryField) return false;
    m_fields.push_back(Field{name, code});
    for (Row& row : m_rows) row.push_back(EmptyCell(code));
    return true;
}

int CArxDbgTableData::getFieldIndex(const wchar_t* name) const {
    if (name == nullptr) return -1;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

CString CArxDbgTableData::getFieldName(int index) const {
    return index >= 0 && index < getFieldCount() ? m_fields[static_cast<std::size_t>(index)].name
                                                 : CString();
}

int CArxDbgTableData::getFieldCode(int index) const {
    return index >= 0 && index < getFieldCount() ? m_fields[static_cast<std::size_t>(index)].code
                                                 : 0;
}

int CArxDbgTableData::addRow() {
    Row row;
    row.reserve(m_fields.size());
    for (const Field& field : m_fields) row.push_back(EmptyCell(field.code));
    m_rows.push_back(std::move(row));
    return getRowCount() - 1;
}

bool CArxDbgTableData::removeRow(int row) {
    if (row < 0 || row >= getRowCount()) return false;
    m_rows.erase(m_rows.begin() + row);
    return true;
}

template <class T>
const T* CArxDbgTableData::cellOf(const wchar_t* field, int row) const {
    const int column = getFieldIndex(field);
    if (column < 0 || row < 0 || row >= getRowCount()) return nullptr;
    return std::get_if<T>(&m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

template <class T>
T* CArxDbgTableData::cellOf(const wchar_t* field, int row) {
    return const_cast<T*>(static_cast<const CArxDbgTableData*>(this)->cellOf<T>(field, row));
}

CString CArxDbgTableData::getString(const wchar_t* field, int row) const {
    const CString* cell = cellOf<CString>(field, row);
    return cell != nullptr ? *cell : CString();
}

bool CArxDbgTableData::setString(const wchar_t* field, int row, const wchar_t* value) {
    CString* cell = cellOf<CString>(field, row);
    if (cell == nullptr) return false;
    *cell = value != nullptr ? value : L"";
    return true;
}

int CArxDbgTableData::getInteger(const wchar_t* field, int row) const {
    const int* cell = cellOf<int>(field, row);
    return cell != nullptr ? *cell : 0;
}

bool CArxDbgTableData::setInteger(const wchar_t* field, int row, int value) {
    int* cell = cellOf<int>(field, row);
    if (cell == nullptr) return false;
    *cell = value;
    return true;
}

bool CArxDbgTableData::setBinary(const wchar_t* field, int row, const void* bytes, long byteCount) {
    if (byteCount < 0 || byteCount > std::numeric_limits<std::int32_t>::max()) return false;
    if (bytes == nullptr && byteCount > 0) return false;
    Bytes* cell = cellOf<Bytes>(field, row);
    if (cell == nullptr) return false;
    const auto* first = static_cast<const unsigned char*>(bytes);
    cell->assign(first, first + byteCount);
    return true;
}

bool CArxDbgTableData::getBinary(const wchar_t* field, int row, void*& bytes,
                                 long& byteCount) const {
    bytes = nullptr;
    byteCount = 0;
    const Bytes* cell = cellOf<Bytes>(field, row);
    if (cell == nullptr) return false;
    if (!cell->empty()) {
        bytes = ::operator new(cell->size());
        std::memcpy(bytes, cell->data(), cell->size());
        byteCount = static_cast<long>(cell->size());
    }
    return true;
}

}  // namespace VqData
