/*
 * Puts DXF text through the reader and both writers to check that a section of unknown name comes
 * back as it was. Drawing wraps the section text of a case in a small file, Read parses it, and
 * SectionsOf picks the resulting proxies out of the database for comparison. Write and
 * ThroughNative then carry the same database through DXF and through the native format, and
 * AfterObjects cuts the written text down to the part the case supplied. A second suite feeds
 * whole files whose last section never ends and expects an error with a telling message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbProxyObject.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/native/NativeDrawingFile.h"

// Sections of kinds the reader does not know, kept whole and written back after the objects.

namespace filestest {
namespace {

// A small drawing of release 2000 form; `sections` follow its OBJECTS section.
std::string Drawing(const std::string& sections) {
    // Group codes and values stand on alternate lines. The sections go between the ENDSEC of
    // OBJECTS and EOF, so the writer's output past that ENDSEC can be compared with them directly.
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\nB0\n100\nAcDbEntity\n  8\n0\n"
           "100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC0\n330\n0\n100\nAcDbDictionary\n"
           "  0\nENDSEC\n" +
           sections + "  0\nEOF\n";
}

std::unique_ptr<AcDbDatabase> Read(const std::string& text) {
    auto db = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DxfReadReport report;
    CString message;
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded here
    // and the caller still gets a database.
    EXPECT_EQ(vqdb::ReadDxfDrawing(*db, text, report, message), Acad::eOk) << message.ToUtf8();
    return db;
}

std::string Write(AcDbDatabase& db) {
    std::string text;
    CString message;
    EXPECT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    return text;
}

std::unique_ptr<AcDbDatabase> ThroughNative(AcDbDatabase& db) {
    std::vector<std::uint8_t> bytes;
    CString message;
    EXPECT_EQ(vqdb::WriteNativeDrawing(db, bytes, message), Acad::eOk) << message.ToUtf8();
    auto native = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(vqdb::ReadNativeDrawing(*native, bytes, message), Acad::eOk) << message.ToUtf8();
    return native;
}

// The written text from the first kept section on (what follows the OBJECTS section).
std::string AfterObjects(const std::string& text) {
    const std::size_t objects = text.find("  2\nOBJECTS\n");
    if (objects == std::string::npos) return "";
    // The first ENDSEC after the OBJECTS name closes that section; the 11 characters of the marker
    // itself are skipped. A missing marker gives an empty text, which equals no expected text, as
    // those all end with EOF.
    const std::size_t end = text.find("  0\nENDSEC\n", objects);
    return end == std::string::npos ? "" : text.substr(end + std::string("  0\nENDSEC\n").size());
}

// The kept sections of a drawing, by name, with their items.
std::vector<std::pair<std::wstring, vqdb::GroupItems>> SectionsOf(AcDbDatabase& db) {
    std::vector<std::pair<std::wstring, vqdb::GroupItems>> sections;
    AcDbObjectIdArray ids;
    db.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        AcDbProxyObject* kept = nullptr;
        // Asking for an AcDbProxyObject makes the open fail for objects of other classes, which
        // are passed over.
        if (acdbOpenObject(kept, id, AcDb::kForRead) != Acad::eOk) continue;
        // Custom objects, header variables and class records are proxies of this class too; the
        // role tells sections apart. The pair holds its own copy of the items, so it outlives the
        // close below.
        if (kept->role() == AcDbProxyObject::kSection)
            sections.emplace_back(kept->originalDxfName(), kept->items());
        kept->close();
    }
    return sections;
}

struct SectionCase {
    const char* what;
    std::string sections;  // as the writer writes them, so that they come back byte for byte
    std::vector<std::wstring> names;
};

class KeptSections : public testing::TestWithParam<SectionCase> {};

TEST_P(KeptSections, ComeBackItemForItemThroughDxfAndNative) {
    const SectionCase& c = GetParam();
    const std::unique_ptr<AcDbDatabase> db = Read(Drawing(c.sections));
    const auto kept = SectionsOf(*db);
    // This has to stop the test on a mismatch, since the loop below indexes the expected names by
    // the position of the kept ones.
    ASSERT_EQ(kept.size(), c.names.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].first, c.names[i]);

    const std::string written = Write(*db);
    EXPECT_EQ(AfterObjects(written), c.sections + "  0\nEOF\n");
    const std::unique_ptr<AcDbDatabase> again = Read(written);
    EXPECT_EQ(SectionsOf(*again), kept);

    // The native copy is checked twice: its items against those first read, then its DXF text
    // against the case's text.
    const std::unique_ptr<AcDbDatabase> native = ThroughNative(*db);
    EXPECT_EQ(SectionsOf(*native), kept);
    EXPECT_EQ(AfterObjects(Write(*native)), c.sections + "  0\nEOF\n");
}

// The codes are padded to three columns and reals have no trailing zeros, because the comparison
// is by bytes. The data-set case has group 0 records inside the section, so a group 0 alone must
// not end it. The empty section has a name and no items, and must still be written.
INSTANTIATE_TEST_SUITE_P(
    Sections, KeptSections,
    testing::Values(
        SectionCase{"a thumbnail",
                    "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n6\n310\n424D0A0B0C0D\n  0\nENDSEC\n",
                    {L"THUMBNAILIMAGE"}},
        SectionCase{"a data-set section with records of its own",
                    "  0\nSECTION\n  2\nACDSDATA\n 70\n2\n 71\n6\n  0\nACDSSCHEMA\n 90\n0\n"
                    "  1\nAcDb3DSolid_ASM_Data\n  2\nAcDbDs::ID\n280\n10\n 91\n8\n"
                    "  0\nACDSRECORD\n 90\n0\n  2\nASM_Data\n280\n15\n 94\n2\n310\n0A0B\n"
                    "  0\nENDSEC\n",
                    {L"ACDSDATA"}},
        SectionCase{
            "two sections in their order, one of a name no program defines, reals, "
            "points and text",
            "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n0\n  0\nENDSEC\n"
            "  0\nSECTION\n  2\nVq_Notes\n  1\nFloor notes\n 40\n0.25\n 10\n1.5\n 20\n2.5\n 30\n3\n"
            "  0\nENDSEC\n",
            {L"THUMBNAILIMAGE", L"Vq_Notes"}},
        SectionCase{"an empty section", "  0\nSECTION\n  2\nEMPTY\n  0\nENDSEC\n", {L"EMPTY"}}),
    [](const testing::TestParamInfo<SectionCase>& info) {
        // Test names may hold only letters, digits and underscores, which rules out the
        // descriptions with their spaces; the index gives Case0, Case1 and so on.
        return "Case" + std::to_string(info.index);
    });

struct BadSectionCase {
    const char* what;
    std::string text;
    const char* message;  // a part of the message
};

class KeptSectionFaults : public testing::TestWithParam<BadSectionCase> {};

TEST_P(KeptSectionFaults, AreRefusedWithAMessage) {
    const BadSectionCase& c = GetParam();
    AcDbDatabase db(false, true);
    vqdb::DxfReadReport report;
    CString message;
    EXPECT_NE(vqdb::ReadDxfDrawing(db, c.text, report, message), Acad::eOk);
    EXPECT_NE(message.ToUtf8().find(c.message), std::string::npos) << message.ToUtf8();
}

// The first text stops after a data group with neither ENDSEC nor EOF; the second has EOF where
// ENDSEC is due, and its message must name the section.
INSTANTIATE_TEST_SUITE_P(
    Sections, KeptSectionFaults,
    testing::Values(BadSectionCase{"a section cut short",
                                   "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n6\n310\n424D0A0B0C0D\n",
                                   "cut short"},
                    BadSectionCase{"a section that runs into the end of the file",
                                   "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n6\n  0\nEOF\n",
                                   "THUMBNAILIMAGE section ends without ENDSEC"}),
    [](const testing::TestParamInfo<BadSectionCase>& info) {
        return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace filestest
