#pragma once
// A data set with rows: every row holds one cell per field. Rows are numbered from 1 to
// GetRowCount(). A cell is empty until set; an empty cell reads as "" or 0.
//
// Cells keep the type of their field. Reading converts: a number reads as its decimal
// text, a byte block as lower-case hex, a text as the number it starts with (0 when
// none). Writing text into a number or byte field must parse completely, else the cell
// is left as it was and the setter returns 0. Every access with an unknown field or a
// row outside 1..GetRowCount() reads as empty and writes nothing.

#include <variant>
#include <vector>

#include "host/mfc/CString.h"
#include "support/dataset/NDataModelBaseDataSet.h"

class NDataModelDataSet : public NDataModelBaseDataSet {
  public:
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Appends an empty row and returns its number; 0 for a data set without fields.
    int AppendRow();
    // Removes a row; the rows after it move up by one. Returns 0 for an unknown row.
    int DeleteRow(int row);
    void RemoveAllRows() { m_rows.clear(); }

    bool IsNull(int field, int row) const;
    int SetNull(int field, int row);

    // The two trailing arguments are kept for callers of the original interface, which
    // pass 0; they do not change the result.
    CString GetAsString(int field, int row, int reserved1 = 0, int reserved2 = 0) const;
    CString GetAsString(const CString& fieldName, int row) const;
    int SetAsString(int field, int row, const CString& text);
    int SetAsString(const CString& fieldName, int row, const CString& text);

    int GetAsInteger(int field, int row) const;
    int GetAsInteger(const CString& fieldName, int row) const;
    int SetAsInteger(int field, int row, int value);
    int SetAsInteger(const CString& fieldName, int row, int value);

    double GetAsDouble(int field, int row) const;
    double GetAsDouble(const CString& fieldName, int row) const;
    int SetAsDouble(int field, int row, double value);
    int SetAsDouble(const CString& fieldName, int row, double value);

    // Byte fields hold a block; reading another type gives its text as UTF-8.
    std::vector<unsigned char> GetAsBytes(int field, int row) const;
    int SetAsBytes(int field, int row, const std::vector<unsigned char>& bytes);

    // Same fields (names and types) and the same cells, empty cells included.
    bool HasSameContent(const NDataModelDataSet& other) const;

  protected:
    void OnFieldAdded() override;

  private:
    // monostate marks an empty cell; otherwise the alternative matches the field type.
    using Cell =
        std::variant<std::monostate, int, double, std::wstring, std::vector<unsigned char>>;

    const Cell* FindCell(int field, int row) const;
    Cell* FindCell(int field, int row);
    // Stores `value` when the field's type holds that alternative.
    int Store(int field, int row, Cell value);

    std::vector<std::vector<Cell>> m_rows;
};
