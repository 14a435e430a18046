#include "support/arxbase/TableRecordLayout.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/mfc/WideFormat.h"
#include "support/arxbase/ResBufList.h"

namespace VqData {
namespace {

// Appends items to the end of a list.
class ListBuilder {
  public:
    resbuf* release() { return m_list.release(); }

    void text(const wchar_t* value) {
        append(CArxDbgTableData::kTextField)->resval.rstring =
            acutNewString(value != nullptr ? value : L"");
    }
    void integer(int value) { append(CArxDbgTableData::kIntegerField)->resval.rlong = value; }
    void bytes(const void* data, long count) {
        resbuf* item = append(CArxDbgTableData::kBinaryField);
        item->resval.rbinary.clen = static_cast<std::int32_t>(count);
        if (count > 0) {
            item->resval.rbinary.buf = new char[static_cast<std::size_t>(count)];
            std::memcpy(item->resval.rbinary.buf, data, static_cast<std::size_t>(count));
        }
    }

  private:
    resbuf* append(int code) {
        resbuf* item = acutNewRb(code);
        if (m_tail == nullptr) {
            m_list.reset(item);
        } else {
            m_tail->rbnext = item;
        }
        m_tail = item;
        return item;
    }

    vqarx::ResBufList m_list;
    resbuf* m_tail = nullptr;
};

// Takes items from the front of a list, checking their codes.
class ListReader {
  public:
    explicit ListReader(const resbuf* items) : m_item(items) {}

    const CString& error() const { return m_error; }
    long remaining() const {
        long count = 0;
        for (const resbuf* item = m_item; item != nullptr; item = item->rbnext) ++count;
        return count;
    }

    bool integer(const wchar_t* what, int& value) {
        const resbuf* item = take(CArxDbgTableData::kIntegerField, what);
        if (item == nullptr) return false;
        value = item->resval.rlong;
        return true;
    }
    bool count(const wchar_t* what, int& value) {
        if (!integer(what, value)) return false;
        if (value >= 0) return true;
        return fail(vqmfc::FormatWide(L"%ls is negative (%d)", what, value));
    }
    bool text(const wchar_t* what, CString& value) {
        const resbuf* item = take(CArxDbgTableData::kTextField, what);
        if (item == nullptr) return false;
        if (item->resval.rstring == nullptr)
            return fail(vqmfc::FormatWide(L"%ls has no text", what));
        value = item->resval.rstring;
        return true;
    }
    bool bytes(const wchar_t* what, const ads_binary*& value) {
        const resbuf* item = take(CArxDbgTableData::kBinaryField, what);
        if (item == nullptr) return false;
        value = &item->resval.rbinary;
        if (value->clen < 0) return fail(vqmfc::FormatWide(L"%ls has a negative length", what));
        if (value->clen > 0 && value->buf == nullptr)
            return fail(vqmfc::FormatWide(L"%ls is a binary chunk of %d bytes without its bytes",
                                          what, static_cast<int>(value->clen)));
        return true;
    }
    bool fail(const CString& message) {
        m_error = vqmfc::FormatWide(L"table record, item %d: %ls", m_position,
                                    static_cast<const wchar_t*>(message));
        return false;
    }

  private:
    const resbuf* take(int code, const wchar_t* what) {
        ++m_position;
        if (m_item == nullptr) {
            fail(vqmfc::FormatWide(L"ends where %ls (group code %d) was expected", what, code));
            return nullptr;
        }
        const resbuf* item = m_item;
        if (item->restype != code) {
            fail(vqmfc::FormatWide(L"group code %d where %ls (group code %d) was expected",
                                   static_cast<int>(item->restype), what, code));
            return nullptr;
        }
        m_item = item->rbnext;
        return item;
    }

    const resbuf* m_item;
    int m_position = 0;
    CString m_error;
};

struct StoredField {
    CString name;
    int code;
    int column;  // the table's field of that name and code, or -1
};

bool ReadFields(ListReader& reader, const CArxDbgTableData& table,
                std::vector<StoredField>& fields) {
    int count = 0;
    if (!reader.count(L"the field count", count)) return false;
    // Each field takes two items, so a count beyond what follows is malformed.
    if (count > reader.remaining() / 2)
        return reader.fail(vqmfc::FormatWide(L"%d fields announced, fewer items follow", count));
    for (int i = 0; i < count; ++i) {
        StoredField field;
        if (!reader.text(L"a field name", field.name) ||
            !reader.integer(L"a field code", field.code))
            return false;
        if (field.code != CArxDbgTableData::kTextField &&
            field.code != CArxDbgTableData::kIntegerField &&
            field.code != CArxDbgTableData::kBinaryField)
            return reader.fail(vqmfc::FormatWide(L"field \"%ls\" has the unknown code %d",
                                                 field.name.GetString(), field.code));
        for (const StoredField& earlier : fields) {
            if (earlier.name == field.name)
                return reader.fail(
                    vqmfc::FormatWide(L"field \"%ls\" is stored twice", field.name.GetString()));
        }
        field.column = table.getFieldIndex(field.name);
        if (field.column >= 0 && table.getFieldCode(field.column) != field.code) field.column = -1;
        fields.push_back(field);
    }
    return true;
}

bool ReadCell(ListReader& reader, const StoredField& field, int row, CArxDbgTableData& table) {
    const wchar_t* name = field.name.GetString();
    switch (field.code) {
        case CArxDbgTableData::kTextField: {
            CString value;
            if (!reader.text(L"a text cell", value)) return false;
            if (field.column >= 0) table.setString(name, row, value);
            return true;
        }
        case CArxDbgTableData::kIntegerField: {
            int value = 0;
            if (!reader.integer(L"an integer cell", value)) return false;
            if (field.column >= 0) table.setInteger(name, row, value);
            return true;
        }
        default: {
            const ads_binary* value = nullptr;
            if (!reader.bytes(L"a binary cell", value)) return false;
            if (field.column >= 0) table.setBinary(name, row, value->buf, value->clen);
            return true;
        }
    }
}

bool ReadRows(ListReader& reader, const std::vector<StoredField>& fields, CArxDbgTableData& table) {
    int rows = 0;
    if (!reader.count(L"the row count", rows)) return false;
    const long cells = static_cast<long>(rows) * static_cast<long>(fields.size());
    if (fields.empty() && rows > 0)
        return reader.fail(
            vqmfc::FormatWide(L"%d rows announced for a table without fields", rows));
    if (cells != reader.remaining())
        return reader.fail(vqmfc::FormatWide(L"%d rows of %d fields announced, %ld items follow",
                                             rows, static_cast<int>(fields.size()),
                                             reader.remaining()));
    for (int r = 0; r < rows; ++r) {
        const int row = table.addRow();
        for (const StoredField& field : fields) {
            if (!ReadCell(reader, field, row, table)) return false;
        }
    }
    return true;
}

}  // namespace

resbuf* WriteTableRecord(const CArxDbgTableData& table) {
    const int fields = table.getFieldCount();
    const int rows = table.getRowCount();
    if (fields == 0 || rows == 0) return nullptr;
    ListBuilder list;
    list.integer(kTableRecordLayoutVersion);
    list.integer(fields);
    for (int f = 0; f < fields; ++f) {
        list.text(table.getFieldName(f));
        list.integer(table.getFieldCode(f));
    }
    list.integer(rows);
    for (int row = 0; row < rows; ++row) {
        for (int f = 0; f < fields; ++f) {
            const CString name = table.getFieldName(f);
            switch (table.getFieldCode(f)) {
                case CArxDbgTableData::kTextField:
                    list.text(table.getString(name, row));
                    break;
                case CArxDbgTableData::kIntegerField:
                    list.integer(table.getInteger(name, row));
                    break;
                default: {
                    void* bytes = nullptr;
                    long count = 0;
                    table.getBinary(name, row, bytes, count);
                    list.bytes(bytes, count);
                    ::operator delete(bytes);
                    break;
                }
            }
        }
    }
    return list.release();
}

bool ReadTableRecord(const resbuf* items, CArxDbgTableData& table, CString& error) {
    table.removeAllRows();
    error.Empty();
    if (items == nullptr) return true;
    ListReader reader(items);
    int version = 0;
    std::vector<StoredField> fields;
    bool read = reader.integer(L"the layout version", version);
    if (read && version != kTableRecordLayoutVersion)
        read = reader.fail(vqmfc::FormatWide(L"unknown layout version %d", version));
    read = read && ReadFields(reader, table, fields) && ReadRows(reader, fields, table);
    if (!read) {
        table.removeAllRows();
        error = reader.error();
    }
    return read;
}

}  // namespace VqData
