#pragma once
// Table classes for the tests, built the way the module's tables are: the constructor runs
// initFields, which calls the base, adds the fields and sets the name.

#include <string>
#include <vector>

#include "support/arxbase/ArxDbgTableData.h"

namespace arxtest {

// One field of each kind.
class RebarTable : public VqData::CArxDbgTableData {
  public:
    explicit RebarTable(const wchar_t* name = L"RebarRows") : m_name(name) { initFields(); }
    bool initFields() override {
        const bool base = CArxDbgTableData::initFields();
        addField(L"Name", kTextField);
        addField(L"Count", kIntegerField);
        addField(L"Blob", kBinaryField);
        setTableName(m_name.c_str());
        return base;
    }

  private:
    std::wstring m_name;
};

// Fields given by the test, for tables whose layout changed between writing and reading.
class FieldsTable : public VqData::CArxDbgTableData {
  public:
    struct Field {
        const wchar_t* name;
        int code;
    };
    FieldsTable(const wchar_t* name, std::vector<Field> fields)
        : m_name(name), m_fields(std::move(fields)) {
        initFields();
    }
    bool initFields() override {
        const bool base = CArxDbgTableData::initFields();
        for (const Field& field : m_fields) addField(field.name, field.code);
        setTableName(m_name.c_str());
        return base;
    }

  private:
    std::wstring m_name;
    std::vector<Field> m_fields;
};

inline std::vector<unsigned char> BinaryOf(const VqData::CArxDbgTableData& table,
                                           const wchar_t* field, int row) {
    void* bytes = nullptr;
    long count = 0;
    table.getBinary(field, row, bytes, count);
    const auto* first = static_cast<const unsigned char*>(bytes);
    std::vector<unsigned char> copy(first, first + count);
    ::operator delete(bytes);
    return copy;
}

}  // namespace arxtest
