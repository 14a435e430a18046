#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbProxyObject.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/files/DrawingSummary.h"
#include "host/db/native/NativeDrawingFile.h"
#include "host/mfc/Utf8.h"

// Kinds that no class reads, kept as proxies: what they keep and how they are written back.

namespace filestest {
namespace {

// A drawing of release 2000 form with kinds no class reads: an entity with a 2D and a 3D
// point, reactors, an extension dictionary, a pointer to a missing object and extended data
// of an application the file does not register; an object of a custom class; a header
// variable the reader does not use; a dimension style; a table that gives no name.
const char* const kDrawing =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$PROJECTNAME\n  1\nFloor 2\n"
    "  9\n$HANDSEED\n  5\nFF\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nVQ_NOTE\n  2\nVqNote\n  3\nVqApp\n 90\n0\n"
    "280\n0\n281\n0\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n"
    "  0\nTABLE\n  2\nDIMSTYLE\n  5\nA0\n330\n0\n100\nAcDbSymbolTable\n 70\n1\n"
    "  0\nDIMSTYLE\n105\nA1\n330\nA0\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n"
    "  2\nWALLS\n 70\n0\n140\n3.5\n  0\nENDTAB\n"
    "  0\nTABLE\n  4\nNO NAME\n  0\nENDTAB\n"
    "  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nVQ_THING\n  "
    "5\nB0\n102\n{ACAD_REACTORS\n330\nC0\n102\n}\n102\n{ACAD_XDICTIONARY\n360\nC1\n"
    "102\n}\n330\n1F\n100\nAcDbEntity\n  8\nPLAN\n100\nVqThing\n 10\n1.5\n 20\n2.5\n"
    " 11\n3\n 21\n4\n 31\n5\n 40\n0.25\n340\nC0\n341\nDEAD\n  1\n楼板\n310\n00FF\n"
    "1001\nVQ_UNREGISTERED\n1000\nkept\n1005\nB0\n1005\nBEEF\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nOBJECTS\n"
    "  0\nDICTIONARY\n  5\nC2\n330\n0\n100\nAcDbDictionary\n"
    "  0\nVQ_NOTE\n  5\nC0\n330\nC2\n100\nVqNote\n  1\nnote\n 70\n3\n"
    "  0\nDICTIONARY\n  5\nC1\n330\nB0\n100\nAcDbDictionary\n"
    "  0\nENDSEC\n  0\nEOF\n";

std::unique_ptr<AcDbDatabase> Read(const std::string& text) {
    auto db = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DxfReadReport report;
    CString message;
    EXPECT_EQ(vqdb::ReadDxfDrawing(*db, text, report, message), Acad::eOk) << message.ToUtf8();
    return db;
}

std::string Write(AcDbDatabase& db) {
    std::string text;
    CString message;
    EXPECT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    return text;
}

AcDbObjectId IdOf(AcDbDatabase& db, const wchar_t* handle) {
    AcDbObjectId id;
    db.getAcDbObjectId(id, false, AcDbHandle(handle));
    return id;
}

// The lines of a written DXF text from the line `first` up to the next group 0.
std::string ObjectText(const std::string& text, const std::string& first) {
    const std::size_t start = text.find(first);
    if (start == std::string::npos) return "";
    return text.substr(start, text.find("\n  0\n", start) + 1 - start);
}

TEST(Proxies, KeepTheGroupsOfAnEntityAsReadWithItsPointersMapped) {
    const std::unique_ptr<AcDbDatabase> db = Read(kDrawing);
    const std::string written = Write(*db);
    // The handle, reactors, extension dictionary and owner (model space, which holds it) come
    // from the object, the rest as read: the 2D point without z, the pointer to no object of
    // the file as 0, the handle of the extended data that names no object as 0.
    const std::string modelSpace = db->modelSpaceId().handle().toString().ToUtf8();
    EXPECT_EQ(ObjectText(written, "VQ_THING\n"),
              "VQ_THING\n  5\nB0\n102\n{ACAD_REACTORS\n330\nC0\n102\n}\n102\n{ACAD_XDICTIONARY\n"
              "360\nC1\n102\n}\n330\n" +
                  modelSpace +
                  "\n100\nAcDbEntity\n  8\nPLAN\n100\nVqThing\n"
                  " 10\n1.5\n 20\n2.5\n 11\n3\n 21\n4\n 31\n5\n 40\n0.25\n340\nC0\n341\n0\n"
                  "  "
                  "1\n\xC2\xA5\xB0\xE5\n310\n00FF\n1001\nVQ_"
                  "UNREGISTERED\n1000\nkept\n1005\nB0\n1005\n0\n");
    // Through the native format and back the same.
    std::vector<std::uint8_t> bytes;
    CString message;
    ASSERT_EQ(vqdb::WriteNativeDrawing(*db, bytes, message), Acad::eOk) << message.ToUtf8();
    AcDbDatabase native(false, true);
    ASSERT_EQ(vqdb::ReadNativeDrawing(native, bytes, message), Acad::eOk) << message.ToUtf8();
    EXPECT_EQ(ObjectText(Write(native), "VQ_THING\n"), ObjectText(written, "VQ_THING\n"));
}

TEST(Proxies, KeepObjectsTablesHeaderVariablesAndClassRecords) {
    const std::unique_ptr<AcDbDatabase> db = Read(kDrawing);
    const std::string written = Write(*db);
    EXPECT_NE(written.find("  9\n$PROJECTNAME\n  1\nFloor 2\n"), std::string::npos);
    EXPECT_NE(written.find("  0\nCLASS\n  1\nVQ_NOTE\n  2\nVqNote\n  3\nVqApp\n"),
              std::string::npos);
    EXPECT_EQ(ObjectText(written, "VQ_NOTE\n  5"),
              "VQ_NOTE\n  5\nC0\n330\nC2\n100\nVqNote\n  1\nnote\n 70\n3\n");
    EXPECT_NE(written.find("  0\nDIMSTYLE\n105\nA1\n330\nA0\n100\nAcDbSymbolTableRecord\n"
                           "100\nAcDbDimStyleTableRecord\n  2\nWALLS\n 70\n0\n140\n3.5\n"),
              std::string::npos);
    EXPECT_NE(written.find("  0\nTABLE\n  2\n\n  5\n"), std::string::npos);
    // The custom object knows the class the file's CLASSES section gave its kind.
    AcDbProxyObject* note = nullptr;
    ASSERT_EQ(acdbOpenObject(note, IdOf(*db, L"C0"), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(note->role(), AcDbProxyObject::kObject);
    EXPECT_STREQ(note->originalDxfName(), L"VQ_NOTE");
    EXPECT_STREQ(note->originalClassName(), L"VqNote");
    note->close();
    // The application of the extended data is registered, so that readers find it.
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(acdbOpenObject(apps, db->regAppTableId(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(apps->has(L"VQ_UNREGISTERED"));
    apps->close();
    // Read again, the same tables, entities and objects are written (the block entities,
    // which only the file holds, get new handles).
    const std::string again = Write(*Read(written));
    const auto tables = [](const std::string& text) {
        return text.substr(text.find("  2\nTABLES"),
                           text.find("  2\nBLOCKS") - text.find("  2\nTABLES"));
    };
    EXPECT_EQ(tables(again), tables(written));
    EXPECT_EQ(again.substr(again.find("  2\nENTITIES")),
              written.substr(written.find("  2\nENTITIES")));
}

// Records that a table of the database refuses (a second layer of one name) or that are of
// another kind than the table's are kept as proxies of that table.
TEST(Proxies, RecordsATableRefusesAreKeptInIt) {
    const std::string layers =
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n3\n"
        "  0\nLAYER\n  5\n10\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
        "  2\nPLAN\n 70\n0\n 62\n1\n"
        "  0\nLAYER\n  5\n11\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
        "  2\nPLAN\n 70\n0\n 62\n3\n"
        "  0\nVQ_EXTRA\n  5\n12\n330\n2\n100\nVqExtra\n  1\nextra\n"
        "  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n";
    const std::string written = Write(*Read(layers));
    const std::size_t table = written.find("  2\nLAYER\n");
    const std::size_t end = written.find("ENDTAB", table);
    const std::string layerTable = written.substr(table, end - table);
    EXPECT_NE(layerTable.find("  5\n10\n"), std::string::npos) << layerTable;
    EXPECT_NE(layerTable.find("  0\nLAYER\n  5\n11\n330\n2\n100\nAcDbSymbolTableRecord\n"
                              "100\nAcDbLayerTableRecord\n  2\nPLAN\n 70\n0\n 62\n3\n"),
              std::string::npos)
        << layerTable;
    EXPECT_NE(layerTable.find("  0\nVQ_EXTRA\n  5\n12\n330\n2\n100\nVqExtra\n  1\nextra\n"),
              std::string::npos)
        << layerTable;
}

// The BLOCK entity of a block keeps what the block's record does not hold (an external
// reference's flags and path, a description, extended data) while the block keeps its name
// and origin.
TEST(Proxies, BlockEntitiesKeepTheirFlagsAndPaths) {
    const std::string xref =
        "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  5\n20\n100\nAcDbEntity\n  8\n0\n"
        "100\nAcDbBlockBegin\n  2\nSITE\n 70\n4\n 10\n5\n 20\n6\n 30\n0\n  3\nSITE\n"
        "  1\nsite.dxf\n  4\nthe site plan\n1001\nVQ_APP\n1000\nkept\n"
        "  0\nENDBLK\n  5\n21\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockEnd\n"
        "  0\nENDSEC\n  0\nEOF\n";
    const std::unique_ptr<AcDbDatabase> db = Read(xref);
    const std::string written = Write(*db);
    EXPECT_NE(ObjectText(written, "BLOCK\n  5\n20\n")
                  .find("  2\nSITE\n 70\n4\n 10\n5\n 20\n6\n 30\n0\n  3\nSITE\n  1\nsite.dxf\n"
                        "  4\nthe site plan\n1001\nVQ_APP\n1000\nkept\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("  0\nENDBLK\n  5\n21\n"), std::string::npos);
    // Renamed, the block gets a BLOCK entity of its own with the new name.
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbObjectId siteId;
    EXPECT_EQ(blocks->getAt(L"SITE", siteId), Acad::eOk);
    blocks->close();
    AcDbBlockTableRecord* site = nullptr;
    ASSERT_EQ(acdbOpenObject(site, siteId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(site->setName(L"SITE-2"), Acad::eOk);
    site->close();
    const std::string renamed = Write(*db);
    EXPECT_EQ(renamed.find("  2\nSITE\n"), std::string::npos);
    EXPECT_NE(renamed.find("  2\nSITE-2\n 70\n0\n"), std::string::npos);
}

// Pointers to entities and records further on in the file name them once they are read;
// an entity the file gives no handle gets one above every handle the file names.
TEST(Proxies, PointersToWhatFollowsNameItOnceRead) {
    const std::string drawing =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n1\n"
        "  0\nVQ_EXTRA\n  5\n12\n330\n2\n100\nVqExtra\n340\n13\n"
        "  0\nLAYER\n  5\n13\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
        "  2\nPLAN\n 70\n0\n 62\n1\n  0\nENDTAB\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nVQ_THING\n  5\nB0\n100\nAcDbEntity\n  8\nPLAN\n100\nVqThing\n340\nB1\n341\nF00\n"
        "  0\nLINE\n  5\nB1\n100\nAcDbEntity\n  8\nPLAN\n100\nAcDbLine\n"
        " 10\n0\n 20\n0\n 30\n0\n 11\n6000\n 21\n0\n 31\n0\n"
        "  0\nLINE\n100\nAcDbEntity\n  8\nPLAN\n100\nAcDbLine\n"
        " 10\n0\n 20\n0\n 30\n0\n 11\n0\n 21\n4000\n 31\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    const std::unique_ptr<AcDbDatabase> db = Read(drawing);
    for (const wchar_t* handle : {L"B1", L"13"}) {
        SCOPED_TRACE(vqmfc::WideToUtf8(handle));
        const AcDbObjectId id = IdOf(*db, handle);
        ASSERT_TRUE(id.isValid());
        EXPECT_EQ(id.database(), db.get());
    }
    EXPECT_NE(AcDbLine::cast(vqdb::ObjectAccess::peek(IdOf(*db, L"B1"))), nullptr);
    EXPECT_NE(AcDbLayerTableRecord::cast(vqdb::ObjectAccess::peek(IdOf(*db, L"13"))), nullptr);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> entities = space->entityIds();
    space->close();
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(entities[0], IdOf(*db, L"B0"));
    EXPECT_EQ(entities[1], IdOf(*db, L"B1"));
    EXPECT_GT(entities[2].handle().value(), 0xF00u);
    EXPECT_GE(db->handseed().value(), entities[2].handle().value() + 1);

    const std::string written = Write(*db);
    EXPECT_NE(ObjectText(written, "VQ_THING\n").find("340\nB1\n341\n0\n"), std::string::npos)
        << written;
    EXPECT_NE(ObjectText(written, "VQ_EXTRA\n").find("340\n13\n"), std::string::npos) << written;
}

TEST(Proxies, AnEntityProxyKeepsTheLayerItIsGiven) {
    const std::unique_ptr<AcDbDatabase> db = Read(kDrawing);
    AcDbProxyEntity* thing = nullptr;
    ASSERT_EQ(acdbOpenObject(thing, IdOf(*db, L"B0"), AcDb::kForWrite), Acad::eOk);
    EXPECT_STREQ(thing->originalDxfName(), L"VQ_THING");
    EXPECT_EQ(thing->layer(), L"PLAN");
    EXPECT_EQ(thing->setLayer(L"0"), Acad::eOk);
    thing->close();
    EXPECT_NE(ObjectText(Write(*db), "VQ_THING\n").find("100\nAcDbEntity\n  8\n0\n100\nVqThing\n"),
              std::string::npos);
}

TEST(Proxies, TheSummaryNamesTheKindAProxyWasReadAs) {
    const std::unique_ptr<AcDbDatabase> db = Read(kDrawing);
    const std::string summary =
        vqmfc::WideToUtf8(vqdb::DescribeDrawing(*db, vqdb::DrawingFileInfo()));
    EXPECT_NE(summary.find("  VQ_THING (proxy) on PLAN: 1\n"), std::string::npos) << summary;
}

TEST(Proxies, PointersToErasedObjectsAreWrittenAsNone) {
    const std::unique_ptr<AcDbDatabase> db = Read(kDrawing);
    AcDbProxyObject* note = nullptr;
    ASSERT_EQ(acdbOpenObject(note, IdOf(*db, L"C0"), AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(note->erase(), Acad::eOk);
    note->close();
    const std::string thing = ObjectText(Write(*db), "VQ_THING\n");
    EXPECT_NE(thing.find("100\nVqThing\n"), std::string::npos);
    EXPECT_EQ(thing.find("C0\n"), std::string::npos) << thing;
}

// Group items filed through the DWG filer come back the same, with their references
// translated the way a drawing moved under other handles translates them.
// A file may name any number of kinds: each proxy keeps its own name, short or long, however
// many other names the process has met.
TEST(Proxies, EveryProxyKeepsItsKindNameAmongManyAndLongNames) {
    std::vector<std::unique_ptr<AcDbProxyEntity>> proxies;
    for (int i = 0; i < 6000; ++i)
        proxies.push_back(
            std::make_unique<AcDbProxyEntity>((L"VQ_KIND_" + std::to_wstring(i)).c_str()));
    const std::wstring longName(300, L'K');
    proxies.push_back(std::make_unique<AcDbProxyEntity>(longName.c_str(), L"VqLong"));
    for (int i = 0; i < 6000; ++i)
        EXPECT_EQ(std::wstring(proxies[i]->originalDxfName()), L"VQ_KIND_" + std::to_wstring(i));
    EXPECT_EQ(std::wstring(proxies.back()->originalDxfName()), longName);
    EXPECT_EQ(std::wstring(proxies.back()->originalClassName()), L"VqLong");
    const AcDbProxyEntity again(L"VQ_KIND_7");
    EXPECT_EQ(std::wstring(again.originalDxfName()), L"VQ_KIND_7");
    EXPECT_EQ(std::wstring(again.originalClassName()), L"");
}

TEST(Proxies, GroupItemsFileThroughTheDwgFilerWithTheirReferences) {
    const std::unique_ptr<AcDbDatabase> db = Read(kDrawing);
    AcDbProxyEntity* thing = nullptr;
    ASSERT_EQ(acdbOpenObject(thing, IdOf(*db, L"B0"), AcDb::kForRead), Acad::eOk);
    const vqdb::GroupItems& items = thing->items();
    AcDbMemoryDwgFiler filer;
    ASSERT_EQ(items.dwgOut(&filer), Acad::eOk);
    thing->close();
    filer.rewind();
    vqdb::GroupItems read;
    ASSERT_EQ(read.dwgIn(&filer), Acad::eOk);
    EXPECT_TRUE(read == items);
    ASSERT_EQ(read.size(), 10u);
    EXPECT_EQ(read.axes(3), 2);
    EXPECT_EQ(read.axes(4), 3);
    // A damaged stream (a code that is no DXF code) is refused and keeps nothing.
    AcDbMemoryDwgFiler damaged;
    damaged.writeInt32(1);
    damaged.writeInt16(5000);
    damaged.rewind();
    EXPECT_NE(read.dwgIn(&damaged), Acad::eOk);
    EXPECT_TRUE(read.empty());
}

}  // namespace
}  // namespace filestest
