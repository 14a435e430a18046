#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleDrawing.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/native/NativeDrawingFile.h"
#include "host/mfc/CString.h"

namespace filestest {
namespace {

TEST(NativeFile, RoundTripKeepsEveryObjectAndField) {
    std::unique_ptr<AcDbDatabase> original = MakeSampleDrawing();
    AcDbEntity* last = nullptr;
    ASSERT_EQ(acdbOpenObject(last, AppendToModelSpace(*original, new TestMarker), AcDb::kForWrite),
              Acad::eOk);
    ASSERT_EQ(last->erase(), Acad::eOk);
    last->close();
    const std::string path = TestFolder() + "/sample.dwg";
    ASSERT_EQ(original->saveAs(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    EXPECT_TRUE(SameDrawing(*original, read));
    // Handles are never given twice: the seed survives, above objects erased before saving.
    EXPECT_EQ(read.handseed(), original->handseed());
}

// The groups of the entity whose group 0 and 5 are `head`, from its common entity data
// (after its handle and owner, which differ between the drawings) up to the next entity.
std::string EntityGroups(const std::string& text, const std::string& head) {
    const std::size_t start = text.find("100\nAcDbEntity\n", text.find(head));
    if (text.find(head) == std::string::npos || start == std::string::npos) return "";
    return text.substr(start, text.find("\n  0\n", start) + 1 - start);
}

std::string DxfText(AcDbDatabase& db) {
    std::string text;
    CString message;
    EXPECT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    return text;
}

// paragraph_attributes_v1.dwg and _v2.dwg were written by this host layer when its native
// format was version 1 and version 2, converting paragraph_attributes.dxf beside them: a
// paragraph text with groups this host does not use (one a pointer to a layer) and a block
// reference whose attribute holds extended data with a handle. All are read as from the DXF
// file, and saved in the current version they come back the same.
TEST(NativeFile, EarlierVersionsKeepParagraphTextGroupsAndAttributes) {
    const std::string folder = std::string(VQ_TEST_DATA_DIR) + "/dbfiles/";
    std::vector<std::string> texts;
    const struct {
        const char* name;
        const wchar_t* version;
    } files[] = {{"paragraph_attributes.dxf", L"AC1015"},
                 {"paragraph_attributes_v1.dwg", L"1"},
                 {"paragraph_attributes_v2.dwg", L"2"}};
    for (const auto& file : files) {
        const char* name = file.name;
        AcDbDatabase db(false, true);
        vqdb::DrawingFileInfo info;
        CString message;
        ASSERT_EQ(vqdb::ReadDrawing(db, CString::FromUtf8(folder + name), info, message), Acad::eOk)
            << message.ToUtf8();
        EXPECT_EQ(info.version, file.version) << name;
        texts.push_back(DxfText(db));
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(vqdb::WriteNativeDrawing(db, bytes, message), Acad::eOk) << message.ToUtf8();
        AcDbDatabase again(false, true);
        ASSERT_EQ(vqdb::ReadNativeDrawing(again, bytes, message), Acad::eOk) << message.ToUtf8();
        EXPECT_EQ(DxfText(again), texts.back()) << name;
    }
    const std::string paragraph = EntityGroups(texts[0], "MTEXT\n  5\n30\n");
    EXPECT_NE(paragraph.find(" 90\n1\n 63\n3\n 45\n1.5\n441\n0\n340\n10\n"), std::string::npos)
        << paragraph;
    const std::string attribute = EntityGroups(texts[0], "ATTRIB\n");
    EXPECT_NE(attribute.find("  1\nB-12\n"), std::string::npos) << attribute;
    EXPECT_NE(attribute.find("1001\nVQ_TAGS\n1000\nkept\n1005\n30\n"), std::string::npos)
        << attribute;
    for (size_t k = 1; k < texts.size(); ++k) {
        EXPECT_EQ(EntityGroups(texts[k], "MTEXT\n  5\n30\n"), paragraph) << files[k].name;
        EXPECT_EQ(EntityGroups(texts[k], "ATTRIB\n"), attribute) << files[k].name;
    }
}

}  // namespace
}  // namespace filestest
