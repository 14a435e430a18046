#pragma once
// VqData::CArxDbgTableData: a named table of typed fields and rows, kept in a drawing
// container (see ConArxDbg.h) and moved in and out as a whole.
//
// A field's kind is the host's extended-data group code: 1000 text, 1071 32-bit integer,
// 1004 binary chunk. Rows count from 0; every row holds one cell per field, empty (text
// "", integer 0, no bytes) until set. Getters of a field the table does not have, of a row
// outside the table or of a field of another kind give the empty value; setters in those
// cases return false and change nothing.
//
// A table class derives from this one and overrides initFields: the override calls the
// base initFields (which empties the table), adds its fields in order, sets the table name
// and returns the base result. The derived constructor runs initFields.

#include <string>
#include <variant>
#include <vector>

#include "host/mfc/CString.h"

namespace VqData {

class CArxDbgTableData {
  public:
    enum FieldCode { kTextField = 1000, kBinaryField = 1004, kIntegerField = 1071 };

    CArxDbgTableData() = default;
    virtual ~CArxDbgTableData() = default;
    CArxDbgTableData(const CArxDbgTableData&) = delete;
    CArxDbgTableData& operator=(const CArxDbgTableData&) = delete;

    // Removes every field and row and the table name; true.
    virtual bool initFields();

    // False for an empty name, a name the table has already, or a code that is no field kind.
    // Rows that exist get an empty cell for the new field.
    bool addField(const wchar_t* name, int code);
    void setTableName(const wchar_t* name) { m_tableName = name; }
    const CString& getTableName() const { return m_tableName; }

    int getFieldCount() const { return static_cast<int>(m_fields.size()); }
    // The position of the field of that name (exact comparison), or -1.
    int getFieldIndex(const wchar_t* name) const;
    // Name and code of the field at `index`; "" and 0 outside the table.
    CString getFieldName(int index) const;
    int getFieldCode(int index) const;

    // Appends a row of empty cells and returns its index.
    int addRow();
    bool removeRow(int row);
    void removeAllRows() { m_rows.clear(); }
    int getRowCount() const { return static_cast<int>(m_rows.size()); }

    CString getString(const wchar_t* field, int row) const;
    bool setString(const wchar_t* field, int row, const wchar_t* value);
    int getInteger(const wchar_t* field, int row) const;
    bool setInteger(const wchar_t* field, int row, int value);
    // Copies `byteCount` bytes; the caller keeps its buffer. False for a negative count, a
    // count beyond 32 bits, or null bytes with a positive count.
    bool setBinary(const wchar_t* field, int row, const void* bytes, long byteCount);
    // Hands back a new buffer of the cell's bytes, which the caller frees with the global
    // operator delete; an empty cell gives null and 0. False (null and 0) when the field,
    // row or kind does not fit.
    bool getBinary(const wchar_t* field, int row, void*& bytes, long& byteCount) const;

  private:
    struct Field {
        CString name;
        int code;
    };
    using Bytes = std::vector<unsigned char>;
    using Cell = std::variant<CString, int, Bytes>;
    using Row = std::vector<Cell>;

    static Cell EmptyCell(int code);
    // The cell of that field and row when it holds a value of type T, else null.
    template <class T>
    const T* cellOf(const wchar_t* field, int row) const;
    template <class T>
    T* cellOf(const wchar_t* field, int row);

    CString m_tableName;
    std::vector<Field> m_fields;
    std::vector<Row> m_rows;
};

}  // namespace VqData
