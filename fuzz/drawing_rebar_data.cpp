// Reads arbitrary rows as the module's drawing tables: the component data sets of
// "KGJData", the beam and raft values and the drawing values of "DwgData". The bytes
// choose each row's table and cells; a KGJData cell is raw bytes or the buffer of a data
// set of one of the five layouts, maybe with a changed byte. A read may fail; it must not
// crash, leak or read out of bounds, and what it hands over must be whole.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data/CDwgData.h"
#include "data/CLiangGraphiGJData.h"
#include "data/CLiangGraphiGJDataOp_Update.h"
#include "data/CMTJCGraphiGJData.h"
#include "data/CMTJCGraphiGJDataOp.h"
#include "data/CVqDwgNamedDict.h"
#include "data/CVqKGJData.h"
#include "data/CVqKGJDataOp.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "support/arxbase/ConArxDbgNamedDict.h"
#include "support/arxbase/ConArxDbgXrecond.h"
#include "support/dataset/VQ_StorageDataSet.h"
#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/SysGraphLayouts.h"

namespace {

// Aborting ends the process, which the fuzzer records as a failure of the current input. Unlike
// assert, the test stays in builds that define NDEBUG.
void Check(bool condition) {
    if (!condition) std::abort();
}

// A default drawing with one line, which carries the tables.
struct Drawing {
    AcDbDatabase database;
    AcDbObjectId line;
    // Only the line is handed to the database: once appended, the entity belongs to it and is
    // closed, not deleted. The table and model space are closed too, so that later code can open
    // them again.
    Drawing() {
        AcDbBlockTable* table = nullptr;
        AcDbBlockTableRecord* modelSpace = nullptr;
        database.getBlockTable(table, AcDb::kForRead);
        table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite);
        table->close();
        auto* entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        modelSpace->appendAcDbEntity(line, entity);
        entity->close();
        modelSpace->close();
    }
};

// Built on the first call and kept for the whole process, so that inputs don't each pay for a new
// database. What one input stores in the drawing is still there for the next, and the entry point
// therefore stores all four tables every time, with rows or without.
Drawing& TheDrawing() {
    static Drawing* drawing = new Drawing;
    return *drawing;
}

// A cursor over the fuzzer's buffer, which it neither copies nor owns. Everything that decodes
// input shares one cursor by reference, so the order of the calls decides what each byte means.
class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_size == 0; }
    // Past the end it yields 0 instead of failing. Callers need no length checks, and counts drawn
    // from an exhausted input become 0, which ends their loops.
    uint8_t byte() {
        if (empty()) return 0;
        --m_size;
        return *m_data++;
    }
    // Makes 0 to 3 characters. The alphabet is tiny so that names repeat and often match the "A"
    // looked up at the end. Bytes 6, 0, 9 give two letters, kLetters[0] and kLetters[2], hence
    // "Aa". The modulus 7 leaves out the terminating null.
    CString text() {
        static const wchar_t kLetters[] = L"ABab_ 0";
        CString out;
        for (int n = byte() % 4; n > 0; --n) out += kLetters[byte() % 7];
        return out;
    }

  private:
    const uint8_t* m_data;
    size_t m_size;
};

// Fills 0 to 2 rows, spending one byte per field that is not binary and writing it as decimal
// text, so byte 65 becomes "65". Binary fields are passed over and consume no input.
template <class Layout>
std::unique_ptr<NDataModelDataSet> LayoutWithRows(Bytes& bytes) {
    auto dataset = std::make_unique<Layout>();
    dataset->InitFieldStr();
    for (int rows = bytes.byte() % 3; rows > 0; --rows) {
        const int row = dataset->AppendRow();
        for (int field = 0; field < dataset->GetFieldCount(); ++field)
            if (dataset->GetField(field)->GetFieldType() != kFieldBinary)
                dataset->SetAsString(field, row, CString(std::to_wstring(bytes.byte())));
    }
    return dataset;
}

// The layout is picked independently of the row's name, so a cell may hold a valid buffer of a
// layout other than the one its name calls for. A first byte of 7 gives 7 % 6 = 1, the components
// table.
std::vector<unsigned char> KGJCell(Bytes& bytes) {
    std::unique_ptr<NDataModelDataSet> dataset;
    switch (bytes.byte() % 6) {
        case 0: {
            std::vector<unsigned char> raw;
            for (int n = bytes.byte() % 24; n > 0; --n) raw.push_back(bytes.byte());
            return raw;
        }
        case 1:
            dataset = LayoutWithRows<CProject_ComponentsTable>(bytes);
            break;
        case 2:
            dataset = LayoutWithRows<CSysGraphMapTable>(bytes);
            break;
        case 3:
            dataset = LayoutWithRows<CSysVectorGraphTable>(bytes);
            break;
        case 4:
            dataset = LayoutWithRows<CSysVectorGraph_GraphicsTable>(bytes);
            break;
        default:
            dataset = LayoutWithRows<CProject_OwnGangjinVectorTable>(bytes);
    }
    unsigned char* buffer = nullptr;
    long count = 0;
    Check(CVQ_StorageDataSet(dataset.get()).DataSet2Buffer(buffer, count));
    // The bytes are copied out first because the buffer came from CVQ_StorageDataSet and has to go
    // back through its FreeBuffer.
    std::vector<unsigned char> cell(buffer, buffer + count);
    CVQ_StorageDataSet::FreeBuffer(buffer);
    const uint8_t change = bytes.byte();
    // One byte serves as both switch and position: 0 leaves the cell intact, while 23 on a 10-byte
    // cell alters index 3. The next byte is the XOR mask, so a mask of 0 changes nothing either.
    // In cells longer than 255 bytes only indexes 1 to 255 can be hit.
    if (change != 0 && !cell.empty()) cell[change % cell.size()] ^= bytes.byte();
    return cell;
}

// The array is local but holds pointers to static strings, so the returned reference stays valid.
// Choice 17 gives 17 % 5 = 2, Parm_VectorGraphic; choice 31 has remainder 15 modulo 16 and gives
// the other name.
const CString& KGJName(uint8_t choice) {
    static const CString kOther = L"Parm_Other";
    const CString* names[] = {
        &VqData::CVqKGJDataOp::Parm_Component,     &VqData::CVqKGJDataOp::Parm_GraphicMap,
        &VqData::CVqKGJDataOp::Parm_VectorGraphic, &VqData::CVqKGJDataOp::Parm_GJGraphicVector,
        &VqData::CVqKGJDataOp::Parm_OwnGangJin,    &kOther};
    // The other name is rare, so that most tables read through.
    return *names[choice % 16 < 15 ? choice % 5 : 5];
}

void AddGraphicRow(VqData::CArxDbgHandle& table, Bytes& bytes) {
    const int row = table->addRow();
    // The signed cast makes rows run from -128 to 127, so byte 200 becomes -56. Most values thus
    // lie outside the three rows that the entry point offers to the readers.
    table->setInteger(L"ParmRow", row, static_cast<int8_t>(bytes.byte()));
    table->setString(L"ParmName", row, bytes.byte() % 2 ? L"A" : L"B");
    table->setString(L"ParmValue", row, bytes.text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Drawing& drawing = TheDrawing();
    Bytes bytes(data, size);
    VqData::CArxDbgHandle kgj(new VqData::CVqKGJData);
    VqData::CArxDbgHandle beam(new VqData::CLiangGraphiGJData);
    VqData::CArxDbgHandle raft(new VqData::CMTJCGraphiGJData);
    VqData::CArxDbgHandle values(new VqData::CDwgData);
    // Each turn takes at least the table byte, so the loop ends. A row begun with the last byte is
    // completed with zeros.
    while (!bytes.empty()) {
        switch (bytes.byte() % 4) {
            case 0: {
                const int row = kgj->addRow();
                kgj->setString(L"ParmName", row, KGJName(bytes.byte()));
                const std::vector<unsigned char> cell = KGJCell(bytes);
                kgj->setBinary(L"ParmValue", row, cell.data(), static_cast<long>(cell.size()));
                break;
            }
            case 1:
                AddGraphicRow(beam, bytes);
                break;
            case 2:
                AddGraphicRow(raft, bytes);
                break;
            default: {
                const int row = values->addRow();
                values->setString(L"ParmName", row, bytes.text());
                values->setString(L"ParmValue", row, bytes.text());
            }
        }
    }
    VqData::CConArxDbgXrecond onLine(drawing.line);
    VqData::CConArxDbgNamedDict inDrawing(&drawing.database, L"VQ_SYSTEMVAR");
    // Here >> stores the filled tables, three on the line and one in the drawing's named
    // dictionary. It must precede the reads below, which go through the drawing and not through
    // these handles.
    Check(onLine >> kgj && onLine >> beam && onLine >> raft && inDrawing >> values);

    NDataModelDataSet* sets[5] = {};
    const int read = VqData::CVqKGJDataOp().GetDataFrom(drawing.line, sets[0], sets[1], sets[2],
                                                        sets[3], sets[4]);
    for (NDataModelDataSet* set : sets) {
        // A read that does not return 1 must leave all five pointers null. After a successful one
        // a pointer may still be null, which delete accepts. The sets belong to the caller, so
        // skipping the delete would leak on every input.
        Check(read == 1 || set == nullptr);
        delete set;
    }

    NDataModelDataSet cells;
    cells.AddField(L"A", kFieldText, 0);
    cells.AddField(L"B", kFieldText, 0);
    for (int i = 0; i < 3; ++i) cells.AppendRow();
    NDataModelDataSet* pointer = &cells;
    // The result depends only on whether the table has rows, not on whether a row number or name
    // fits the grid: a single row with ParmRow 100 still has to return 1.
    Check(VqData::CLiangGraphiGJDataOp_Update::GetDataFrom(drawing.line, pointer) ==
          (beam->getRowCount() > 0 ? 1 : 0));
    Check(VqData::CMTJCGraphiGJDataOp::GetDataFrom(drawing.line, &cells) ==
          (raft->getRowCount() > 0 ? 1 : 0));
    // Row numbers beyond the grid must not make either reader add or remove rows.
    Check(cells.GetRowCount() == 3);

    CString value;
    // The result is left unchecked because "A" may be absent or occur several times among the
    // random names; the call only has to return.
    VqData::CVqDwgNamedDict::GetData(&drawing.database, L"A", value);
    return 0;
}
