#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/native/NativeDrawingFile.h"

// Handles of extended data (group 1005) in saved drawings, of an entity and of the attribute
// that a block reference keeps: those that name an object of the drawing are kept, those
// that name none are written as 0, in DXF and native saves alike.

namespace filestest {
namespace {

// Two lines (B0, B1), a block reference (B2) and a dictionary (C0); the line B0 and the
// attribute that follows the reference hold `handle` in their extended data.
std::string Drawing(const std::string& handle) {
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nTAG\n 70\n2\n 10\n0\n 20\n0\n 30\n0\n"
           "  0\nENDBLK\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n"
           "  0\nLINE\n  5\nB0\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
           " 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
           "1001\nVQ_LINKS\n1000\nto\n1005\n" +
           handle +
           "\n"
           "  0\nLINE\n  5\nB1\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
           " 10\n0\n 20\n0\n 30\n0\n 11\n2\n 21\n2\n 31\n0\n"
           "  0\nINSERT\n  5\nB2\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockReference\n 66\n1\n"
           "  2\nTAG\n 10\n3000\n 20\n1000\n 30\n0\n"
           "  0\nATTRIB\n  5\nB3\n330\nB2\n100\nAcDbEntity\n  8\n0\n100\nAcDbText\n"
           " 10\n3100\n 20\n1100\n 30\n0\n 40\n200\n  1\nB-12\n100\nAcDbAttribute\n"
           "  2\nMARK\n 70\n0\n1001\nVQ_LINKS\n1000\nto\n1005\n" +
           handle +
           "\n"
           "  0\nSEQEND\n  5\nB4\n330\nB2\n100\nAcDbEntity\n  8\n0\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC0\n330\n0\n100\nAcDbDictionary\n"
           "  0\nENDSEC\n  0\nEOF\n";
}

AcDbObjectId IdOf(AcDbDatabase& db, const wchar_t* handle) {
    AcDbObjectId id;
    db.getAcDbObjectId(id, false, AcDbHandle(handle));
    return id;
}

// The 1005 text of the line B0's extended data.
std::wstring LinkOf(AcDbDatabase& db) {
    AcDbObject* line = nullptr;
    if (acdbOpenAcDbObject(line, IdOf(db, L"B0"), AcDb::kForRead) != Acad::eOk) return L"(no line)";
    resbuf* xdata = line->xData(L"VQ_LINKS");
    line->close();
    std::wstring link = L"(no 1005)";
    for (const resbuf* item = xdata; item != nullptr; item = item->rbnext) {
        if (item->restype == 1005) link = item->resval.rstring;
    }
    acutRelRb(xdata);
    return link;
}

// The 1005 text of the extended data of the attribute after the block reference B2.
std::wstring AttributeLinkOf(AcDbDatabase& db) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, IdOf(db, L"B2"), AcDb::kForRead) != Acad::eOk)
        return L"(no reference)";
    std::wstring link = L"(no 1005)";
    if (reference->attributeCount() == 1) {
        const vqdb::GroupItems& items = reference->attributeItems(0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items.code(i) == 1005) link = items.value(i).resval.rstring;
        }
    }
    reference->close();
    return link;
}

struct HandleCase {
    const char* handle;   // as the file gives it
    bool eraseLineB1;     // erased before the save
    const wchar_t* kept;  // what the saves write
};

class ExtendedDataHandles : public testing::TestWithParam<HandleCase> {};

TEST_P(ExtendedDataHandles, ThatNameNoObjectAreWrittenAsNullInBothFormats) {
    const HandleCase& c = GetParam();
    AcDbDatabase db(false, true);
    vqdb::DxfReadReport report;
    CString message;
    ASSERT_EQ(vqdb::ReadDxfDrawing(db, Drawing(c.handle), report, message), Acad::eOk)
        << message.ToUtf8();
    if (c.eraseLineB1) {
        AcDbObject* line = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(line, IdOf(db, L"B1"), AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(line->erase(), Acad::eOk);
        line->close();
    }

    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(vqdb::WriteNativeDrawing(db, bytes, message), Acad::eOk) << message.ToUtf8();
    AcDbDatabase native(false, true);
    ASSERT_EQ(vqdb::ReadNativeDrawing(native, bytes, message), Acad::eOk) << message.ToUtf8();
    EXPECT_EQ(LinkOf(native), c.kept);
    EXPECT_EQ(AttributeLinkOf(native), c.kept);

    std::string text;
    ASSERT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    AcDbDatabase again(false, true);
    ASSERT_EQ(vqdb::ReadDxfDrawing(again, text, report, message), Acad::eOk) << message.ToUtf8();
    EXPECT_EQ(LinkOf(again), c.kept);
    EXPECT_EQ(AttributeLinkOf(again), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Saves, ExtendedDataHandles,
                         testing::Values(HandleCase{"B0", false, L"B0"},   // itself
                                         HandleCase{"B1", false, L"B1"},   // another entity
                                         HandleCase{"C0", false, L"C0"},   // an object
                                         HandleCase{"BEEF", false, L"0"},  // none in the file
                                         HandleCase{"B1", true, L"0"},     // erased
                                         HandleCase{"0", false, L"0"}),
                         [](const testing::TestParamInfo<HandleCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace filestest
