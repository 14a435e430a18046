// Reads arbitrary items as a table record. The bytes choose each item's code (one of the
// record's three, or another) and its value. A record that reads gives rows that write
// and read again unchanged; one that does not gives a reason and no rows.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/arxbase/ResBufList.h"
#include "support/arxbase/TableRecordLayout.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

class Table : public VqData::CArxDbgTableData {
  public:
    // Inside a constructor the virtual call reaches this class's own version, so the three fields
    // and the table name are set before the object is used.
    Table() { initFields(); }
    bool initFields() override {
        const bool base = CArxDbgTableData::initFields();
        addField(L"A", kTextField);
        addField(L"B", kIntegerField);
        addField(L"C", kBinaryField);
        setTableName(L"T");
        return base;
    }
};

// Takes bytes from the front of the input.
class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_size == 0; }
    // Past the end this gives 0 without moving on, so an item cut short by the end of the input is
    // still completed.
    uint8_t byte() {
        if (empty()) return 0;
        --m_size;
        return *m_data++;
    }
    // Four bytes, highest first. With the top bit set the value stays as it is, so FF FF FF FF
    // gives -1; otherwise it is reduced to 0 to 7, so 00 00 00 0A gives 2.
    int32_t integer() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        // Small values are likelier to make a record that reads further.
        return (value & 0x80000000u) != 0 ? static_cast<int32_t>(value) : int32_t(value % 8);
    }

  private:
    const uint8_t* m_data;
    size_t m_size;
};

// Takes at least one byte per call, which is what ends the caller's loop. A first byte of 5 picks
// index 1, code 1000.
resbuf* NextItem(Bytes& bytes) {
    static const int kCodes[] = {1071, 1000, 1004, 1070};
    const int code = kCodes[bytes.byte() % 4];
    resbuf* item = acutNewRb(code);
    switch (code) {
        case 1000: {
            std::wstring text;
            for (int n = bytes.byte() % 4; n > 0; --n) text += wchar_t(L'A' + bytes.byte() % 4);
            // The text is copied to the heap because the item outlives the local string.
            item->resval.rstring = acutNewString(text.c_str());
            break;
        }
        case 1004: {
            const int n = bytes.byte() % 5;
            item->resval.rbinary.clen = n;
            item->resval.rbinary.buf = n > 0 ? new char[static_cast<size_t>(n)] : nullptr;
            for (int i = 0; i < n; ++i) item->resval.rbinary.buf[i] = char(bytes.byte());
            break;
        }
        case 1070:
            item->resval.rint = short(bytes.byte());
            break;
        default:
            item->resval.rlong = bytes.integer();
            break;
    }
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, size);
    vqarx::ResBufList items;
    // Points at the last item's next link, null until the list has its first item. Each item is
    // linked as soon as it is made, in input order.
    resbuf** tail = nullptr;
    while (!bytes.empty()) {
        resbuf* item = NextItem(bytes);
        if (tail == nullptr) {
            items.reset(item);
        } else {
            *tail = item;
        }
        tail = &item->rbnext;
    }

    Table table;
    CString error;
    if (!VqData::ReadTableRecord(items.get(), table, error)) {
        Check(table.getRowCount() == 0 && !error.IsEmpty());
        return 0;
    }
    Check(error.IsEmpty());
    const vqarx::ResBufList written(VqData::WriteTableRecord(table));
    Table again;
    Check(VqData::ReadTableRecord(written.get(), again, error));
    // Equal row counts come first, since the loop below uses one row index for both tables.
    Check(again.getRowCount() == table.getRowCount());
    for (int row = 0; row < table.getRowCount(); ++row) {
        Check(again.getString(L"A", row) == table.getString(L"A", row));
        Check(again.getInteger(L"B", row) == table.getInteger(L"B", row));
        void* first = nullptr;
        void* second = nullptr;
        long firstCount = 0;
        long secondCount = 0;
        table.getBinary(L"C", row, first, firstCount);
        again.getBinary(L"C", row, second, secondCount);
        // The count is tested before memcmp, so an empty value's pointer, which may still be null,
        // is not compared.
        Check(firstCount == secondCount &&
              (firstCount == 0 || std::memcmp(first, second, size_t(firstCount)) == 0));
        ::operator delete(first);
        ::operator delete(second);
    }
    return 0;
}
