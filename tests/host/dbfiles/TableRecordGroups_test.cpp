#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/native/NativeDrawingFile.h"

// Groups of table records that other programs write and this host does not use: the shape
// and text elements of complex linetypes, the flags and last height of text styles, the
// flag bits of layers. They come back as the file gave them, through DXF and native files.
namespace filestest {
namespace {

// A drawing as another program writes it: a text style and a shape-file style, a gas line
// with a text element in style STANDARD (11), a fence with a shape element (style 12), and
// a layer frozen in new viewports (2) and referenced (64) beside its own frozen bit.
const std::string kDrawing =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n"
    "  0\nTABLE\n  2\nSTYLE\n  5\n3\n 70\n2\n"
    "  0\nSTYLE\n  5\n11\n330\n3\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n"
    "  2\nSTANDARD\n 70\n0\n 40\n0\n 41\n1\n 50\n0\n 71\n0\n 42\n2.5\n  3\ntxt\n  4\n\n"
    "  0\nSTYLE\n  5\n12\n330\n3\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n"
    "  2\nSHAPES\n 70\n5\n 40\n0\n 41\n1\n 50\n0\n 71\n0\n 42\n3.5\n  3\nltypeshp.shx\n  4\n\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n  2\nLTYPE\n  5\n5\n 70\n2\n"
    "  0\nLTYPE\n  5\n21\n330\n5\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n"
    "  2\nGAS\n 70\n0\n  3\nGas line ----GAS----\n 72\n65\n 73\n3\n 40\n0.95\n"
    " 49\n0.5\n 74\n0\n"
    " 49\n-0.2\n 74\n2\n 75\n0\n340\n11\n 46\n0.1\n 50\n0\n 44\n-0.1\n 45\n-0.05\n  9\nGAS\n"
    " 49\n-0.25\n 74\n0\n"
    "  0\nLTYPE\n  5\n22\n330\n5\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n"
    "  2\nFENCE\n 70\n0\n  3\nFence ----[]----\n 72\n65\n 73\n2\n 40\n0.35\n"
    " 49\n0.25\n 74\n0\n"
    " 49\n-0.1\n 74\n4\n 75\n132\n340\n12\n 46\n0.1\n 50\n15\n 44\n-0.1\n 45\n0\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n1\n"
    "  0\nLAYER\n  5\n31\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
    "  2\nHELD\n 70\n67\n 62\n3\n  6\nCONTINUOUS\n"
    "  0\nENDTAB\n"
    "  0\nENDSEC\n  0\nEOF\n";

// The groups of the record of that name, from its name to the next object.
std::string RecordGroups(const std::string& text, const std::string& name) {
    const std::size_t start = text.find("  2\n" + name + "\n");
    if (start == std::string::npos) return "(no record " + name + ")";
    return text.substr(start, text.find("\n  0\n", start) + 1 - start);
}

const std::string kGasGroups =
    "  2\nGAS\n 70\n0\n  3\nGas line ----GAS----\n 72\n65\n 73\n3\n 40\n0.95\n"
    " 49\n0.5\n 74\n0\n"
    " 49\n-0.2\n 74\n2\n 75\n0\n340\n11\n 46\n0.1\n 50\n0\n 44\n-0.1\n 45\n-0.05\n  9\nGAS\n"
    " 49\n-0.25\n 74\n0\n";

std::string FenceGroups(const std::string& styleHandle) {
    return "  2\nFENCE\n 70\n0\n  3\nFence ----[]----\n 72\n65\n 73\n2\n 40\n0.35\n"
           " 49\n0.25\n 74\n0\n"
           " 49\n-0.1\n 74\n4\n 75\n132\n340\n" +
           styleHandle + "\n 46\n0.1\n 50\n15\n 44\n-0.1\n 45\n0\n";
}

void ReadDxf(AcDbDatabase& db, const std::string& text) {
    vqdb::DxfReadReport report;
    CString message;
    ASSERT_EQ(vqdb::ReadDxfDrawing(db, text, report, message), Acad::eOk) << message.ToUtf8();
}

std::string DxfOf(AcDbDatabase& db) {
    std::string text;
    CString message;
    EXPECT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    return text;
}

std::string DxfThroughNative(AcDbDatabase& db) {
    std::vector<std::uint8_t> bytes;
    CString message;
    EXPECT_EQ(vqdb::WriteNativeDrawing(db, bytes, message), Acad::eOk) << message.ToUtf8();
    AcDbDatabase native(false, true);
    EXPECT_EQ(vqdb::ReadNativeDrawing(native, bytes, message), Acad::eOk) << message.ToUtf8();
    return DxfOf(native);
}

struct Trip {
    const char* name;
    std::function<std::string(AcDbDatabase&)> write;
};
const Trip kTrips[] = {{"DXF", DxfOf}, {"native, then DXF", DxfThroughNative}};

template <class Record>
void Edit(AcDbDatabase& db, AcDbObjectId tableId, const wchar_t* name,
          const std::function<void(Record&)>& edit) {
    AcDbSymbolTable* table = nullptr;
    ASSERT_EQ(acdbOpenObject(table, tableId, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    const Acad::ErrorStatus found = table->getAt(name, id);
    table->close();
    ASSERT_EQ(found, Acad::eOk);
    Record* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
    edit(*record);
    record->close();
}

TEST(TableRecordGroups, ComeBackAsTheFileGaveThem) {
    AcDbDatabase db(false, true);
    ReadDxf(db, kDrawing);
    for (const Trip& trip : kTrips) {
        SCOPED_TRACE(trip.name);
        const std::string text = trip.write(db);
        EXPECT_EQ(RecordGroups(text, "GAS"), kGasGroups);
        EXPECT_EQ(RecordGroups(text, "FENCE"), FenceGroups("12"));
        EXPECT_EQ(RecordGroups(text, "SHAPES"),
                  "  2\nSHAPES\n 70\n5\n 40\n0\n 41\n1\n 50\n0\n 42\n3.5\n  3\nltypeshp.shx\n"
                  "  4\n\n 71\n0\n");
        EXPECT_NE(RecordGroups(text, "HELD").find("  2\nHELD\n 70\n67\n"), std::string::npos)
            << RecordGroups(text, "HELD");
    }
}

// The layer's own bits follow its states; the bits it does not read stay as read.
TEST(TableRecordGroups, LayerFlagsBesideTheLayersOwnStates) {
    AcDbDatabase db(false, true);
    ReadDxf(db, kDrawing);
    Edit<AcDbLayerTableRecord>(db, db.layerTableId(), L"HELD", [](AcDbLayerTableRecord& layer) {
        EXPECT_TRUE(layer.isFrozen());
        EXPECT_EQ(layer.setIsFrozen(false), Acad::eOk);
        layer.setIsLocked(true);
    });
    for (const Trip& trip : kTrips) {
        SCOPED_TRACE(trip.name);
        EXPECT_NE(RecordGroups(trip.write(db), "HELD").find("  2\nHELD\n 70\n70\n"),
                  std::string::npos);
    }
}

// A dash whose length changes keeps its element; dashes that go take theirs along, and new
// dashes are plain.
TEST(TableRecordGroups, DashesKeepTheirElementsThroughEdits) {
    AcDbDatabase db(false, true);
    ReadDxf(db, kDrawing);
    Edit<AcDbLinetypeTableRecord>(db, db.linetypeTableId(), L"GAS",
                                  [](AcDbLinetypeTableRecord& linetype) {
                                      linetype.setDashLengthAt(1, -0.3);
                                      linetype.setNumDashes(1);
                                      linetype.setNumDashes(2);
                                      linetype.setDashLengthAt(1, -0.4);
                                  });
    Edit<AcDbLinetypeTableRecord>(db, db.linetypeTableId(), L"FENCE",
                                  [](AcDbLinetypeTableRecord& linetype) {
                                      linetype.setDashLengthAt(1, -0.15);
                                      linetype.setNumDashes(3);
                                  });
    for (const Trip& trip : kTrips) {
        SCOPED_TRACE(trip.name);
        const std::string text = trip.write(db);
        EXPECT_EQ(RecordGroups(text, "GAS"),
                  "  2\nGAS\n 70\n0\n  3\nGas line ----GAS----\n 72\n65\n 73\n2\n 40\n0.95\n"
                  " 49\n0.5\n 74\n0\n 49\n-0.4\n 74\n0\n");
        EXPECT_EQ(RecordGroups(text, "FENCE"),
                  "  2\nFENCE\n 70\n0\n  3\nFence ----[]----\n 72\n65\n 73\n3\n 40\n0.35\n"
                  " 49\n0.25\n 74\n0\n"
                  " 49\n-0.15\n 74\n4\n 75\n132\n340\n12\n 46\n0.1\n 50\n15\n 44\n-0.1\n 45\n0\n"
                  " 49\n0\n 74\n0\n");
    }
}

// An element whose style is gone names no object: its pointer is written as 0.
TEST(TableRecordGroups, ElementOfAStyleThatIsGoneNamesNone) {
    AcDbDatabase db(false, true);
    ReadDxf(db, kDrawing);
    Edit<AcDbTextStyleTableRecord>(
        db, db.textStyleTableId(), L"SHAPES",
        [](AcDbTextStyleTableRecord& style) { EXPECT_EQ(style.erase(), Acad::eOk); });
    for (const Trip& trip : kTrips) {
        SCOPED_TRACE(trip.name);
        EXPECT_EQ(RecordGroups(trip.write(db), "FENCE"), FenceGroups("0"));
    }
}

}  // namespace
}  // namespace filestest
