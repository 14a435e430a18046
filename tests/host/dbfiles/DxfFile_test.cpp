/*
 * Checks the DXF that the writer produces and what survives a round trip. Groups splits the text
 * into code and value pairs, and Objects and Value pick records and fields out of them, so the
 * structure is judged without the program's own reader. The other two tests do use the readers:
 * one compares a saved sample with the drawing it came from, the other sends groups that the
 * entity classes do not use through DXF and the native format.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "SampleDrawing.h"
#include "host/db/core/AcDbProxyObject.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/native/NativeDrawingFile.h"
#include "host/mfc/CString.h"

namespace filestest {
namespace {

// One code line with the value line after it. The value stays text, so tests compare exactly what
// was written.
struct Group {
    int code;
    std::string value;
};

// Reads two lines at a time, so an unpaired last line is dropped. stoi skips the padding in " 10"
// but throws on a line that is no number, so this suits the writer's output and not damaged text.
std::vector<Group> Groups(const std::string& text) {
    std::vector<Group> groups;
    std::istringstream in(text);
    std::string code;
    std::string value;
    while (std::getline(in, code) && std::getline(in, value))
        groups.push_back({std::stoi(code), value});
    return groups;
}

// The values of the groups that follow each (0, kind) group up to the next group 0.
std::vector<std::vector<Group>> Objects(const std::vector<Group>& groups, const std::string& kind) {
    std::vector<std::vector<Group>> objects;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The kind has to be the value of a group 0: a "LAYER" that names a table in a group 2 is
        // passed over. As the groups end at the next group 0, a SECTION yields its name and what
        // precedes its first record, which for HEADER is all of its variables.
        if (groups[i].code != 0 || groups[i].value != kind) continue;
        objects.emplace_back();
        for (std::size_t k = i + 1; k < groups.size() && groups[k].code != 0; ++k)
            objects.back().push_back(groups[k]);
    }
    return objects;
}

// The first group with the code wins. A missing code and an empty value both give "".
std::string Value(const std::vector<Group>& object, int code) {
    for (const Group& group : object) {
        if (group.code == code) return group.value;
    }
    return "";
}

TEST(DxfFile, WritesTheStructureOtherProgramsNeed) {
    std::string text;
    CString message;
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    ASSERT_EQ(vqdb::WriteDxfDrawing(*db, text, message), Acad::eOk) << message.ToUtf8();
    const std::vector<Group> groups = Groups(text);

    std::vector<std::string> sections;
    for (const std::vector<Group>& section : Objects(groups, "SECTION"))
        sections.push_back(Value(section, 2));
    // Compared as a vector, so the order of the sections counts as well as their names.
    EXPECT_EQ(sections, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS",
                                                  "ENTITIES", "OBJECTS"}));
    EXPECT_EQ(groups.back().value, "EOF");
    const std::vector<Group> header = Objects(groups, "SECTION").front();
    std::string version;
    std::string codePage;
    std::uint64_t seed = 0;
    // A header variable is a name followed by its value in the next group. The bound `i + 1` keeps
    // that look ahead inside the header.
    for (std::size_t i = 0; i + 1 < header.size(); ++i) {
        if (header[i].value == "$ACADVER") version = header[i + 1].value;
        if (header[i].value == "$DWGCODEPAGE") codePage = header[i + 1].value;
        if (header[i].value == "$HANDSEED") seed = std::stoull(header[i + 1].value, nullptr, 16);
    }
    EXPECT_EQ(version, "AC1015");
    EXPECT_EQ(codePage, "ANSI_936");

    // Handles (after the header, whose $HANDSEED is a group 5 too): unique, never 0, all
    // below the seed.
    std::set<std::uint64_t> handles;
    // Index 0 is the group that opens the section and the ENDSEC follows the header's groups, so
    // size + 2 is the first group after it.
    for (std::size_t i = header.size() + 2; i < groups.size(); ++i) {
        const Group& group = groups[i];
        // Handles are in group 5, except for the DIMSTYLE record, which has its own in group 105.
        if (group.code != 5 && group.code != 105) continue;
        const std::uint64_t handle = std::stoull(group.value, nullptr, 16);
        EXPECT_NE(handle, 0u);
        EXPECT_LT(handle, seed);
        // insert reports false for a value already in the set, which is how a handle used twice is
        // found.
        EXPECT_TRUE(handles.insert(handle).second) << group.value;
    }

    const auto classes = Objects(groups, "CLASS");
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(Value(classes[0], 1), "VQTESTMARKER");
    EXPECT_EQ(Value(classes[0], 2), "TestMarker");
    // Group 281 set to 1 marks a class of entities, not of other objects.
    EXPECT_EQ(Value(classes[0], 281), "1");

    std::vector<std::string> tables;
    for (const std::vector<Group>& table : Objects(groups, "TABLE"))
        tables.push_back(Value(table, 2));
    EXPECT_EQ(tables, (std::vector<std::string>{"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS",
                                                "APPID", "DIMSTYLE", "BLOCK_RECORD"}));
    // A set, since the order of the registered applications does not matter.
    std::set<std::string> apps;
    for (const auto& app : Objects(groups, "APPID")) apps.insert(Value(app, 2));
    EXPECT_EQ(apps, (std::set<std::string>{"ACAD", "VQ_FIRST", "VQ_SECOND"}));
    std::vector<std::string> blocks;
    for (const auto& block : Objects(groups, "BLOCK")) blocks.push_back(Value(block, 2));
    EXPECT_EQ(blocks, (std::vector<std::string>{"*Model_Space", "*Paper_Space"}));
    const auto layers = Objects(groups, "LAYER");
    ASSERT_EQ(layers.size(), 3u);
    // The layer name must be in the code page that the header declares, not in UTF-8.
    EXPECT_EQ(Value(layers[1], 2), "\xB8\xD6\xBD\xEE-\xCB\xF8\xB6\xA8");  // GBK
    // Group 70 holds the layer's flags: 4 is locked, and the 1 on the next layer is frozen.
    EXPECT_EQ(Value(layers[1], 70), "4");
    EXPECT_EQ(Value(layers[2], 70), "1");

    // The named-object dictionary comes first in OBJECTS and owns the group dictionary.
    std::size_t objects = 0;
    while (!(groups[objects].code == 2 && groups[objects].value == "OBJECTS")) ++objects;
    ASSERT_EQ(groups[objects + 1].value, "DICTIONARY");
    std::vector<Group> root;
    // There is no bound on the index; the loop relies on a later group 0, which the EOF checked
    // above provides.
    for (std::size_t k = objects + 2; groups[k].code != 0; ++k) root.push_back(groups[k]);
    // Owner 0 means that nothing owns this dictionary, which makes it the root.
    EXPECT_EQ(Value(root, 330), "0");
    bool hasGroups = false;
    for (const Group& group : root) hasGroups = hasGroups || group.value == "ACAD_GROUP";
    EXPECT_TRUE(hasGroups);
}

TEST(DxfFile, RoundTripKeepsEveryObjectAndField) {
    std::unique_ptr<AcDbDatabase> original = MakeSampleDrawing();
    const std::string path = TestFolder() + "/sample.dxf";
    // Goes through saveAs and readDwgFile, so the choice of format by file name is covered along
    // with the DXF code.
    ASSERT_EQ(original->saveAs(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    // The file carries the UCS and DIMSTYLE tables (one "Standard" style) that readers
    // expect and the drawing has no class for, and the BLOCK and ENDBLK entities of its
    // blocks: read back, they are kept as proxies.
    std::multiset<std::string> kept;
    AcDbObjectIdArray ids;
    read.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        AcDbProxyObject* proxy = nullptr;
        // Opening fails for an object that is not a proxy, and this is how the loop picks them
        // out. They are opened for write because they are erased below.
        if (acdbOpenObject(proxy, id, AcDb::kForWrite) != Acad::eOk) continue;
        kept.insert(CString(proxy->originalDxfName()).ToUtf8());
        // The original has none of these objects, so they must be gone before the two drawings are
        // compared.
        EXPECT_EQ(proxy->erase(), Acad::eOk);
        proxy->close();
    }
    // A multiset, because names repeat: DIMSTYLE stands once for the table and once for its style,
    // while the UCS table is empty and appears once.
    EXPECT_EQ(kept, (std::multiset<std::string>{"BLOCK", "BLOCK", "DIMSTYLE", "DIMSTYLE", "ENDBLK",
                                                "ENDBLK", "UCS"}));
    EXPECT_TRUE(SameDrawing(*original, read));
}

// The groups that a paragraph text and the attribute of a block reference keep without
// using them come back as the file gave them, 2D points without z and pointers mapped,
// through DXF and through the native format.
TEST(DxfFile, GroupsKeptByEntitiesComeBackAsTheFileGaveThem) {
    // The groups under test follow the paragraph text's contents and the attribute's tag. Each has
    // a 2D point without z and a 340 pointer: the text's to layer 10, the attribute's to the text
    // itself, 30.
    const std::string drawing =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n1\n"
        "  0\nLAYER\n  5\n10\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
        "  2\nNOTES\n 70\n0\n 62\n3\n  0\nENDTAB\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nTAG\n 70\n2\n 10\n0\n 20\n0\n 30\n0\n"
        "  0\nENDBLK\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nMTEXT\n  5\n30\n100\nAcDbEntity\n  8\nNOTES\n100\nAcDbMText\n"
        " 10\n1500\n 20\n2500\n 30\n0\n 40\n250\n  1\nKL-1\n"
        " 90\n1\n 12\n7.5\n 22\n2.5\n340\n10\n 45\n1.5\n"
        "  0\nINSERT\n  5\n31\n100\nAcDbEntity\n  8\nNOTES\n100\nAcDbBlockReference\n 66\n1\n"
        "  2\nTAG\n 10\n3000\n 20\n1000\n 30\n0\n"
        "  0\nATTRIB\n  5\n32\n330\n31\n100\nAcDbEntity\n  8\nNOTES\n100\nAcDbText\n"
        " 10\n3100\n 20\n1100\n 30\n0\n 40\n200\n  1\nB-12\n100\nAcDbAttribute\n"
        "  2\nMARK\n 70\n0\n 13\n4.5\n 23\n5.5\n340\n30\n"
        "  0\nSEQEND\n  5\n33\n330\n31\n100\nAcDbEntity\n  8\nNOTES\n"
        "  0\nENDSEC\n  0\nEOF\n";
    // The groups of the paragraph text after its contents, and of the attribute after its
    // tag, up to the next entity.
    const auto kept = [](const std::string& text) {
        // Cuts from the marker up to the next group 0, and the + 1 keeps the line end before it. A
        // missing marker gives an empty string, which then fails the comparison.
        const auto after = [&](const std::string& from) {
            const std::size_t start = text.find(from);
            return start == std::string::npos
                       ? std::string()
                       : text.substr(start, text.find("\n  0\n", start) + 1 - start);
        };
        return after("  1\nKL-1\n") + "|" + after("  2\nMARK\n");
    };
    // The groups 11 to 44 after the contents are not in the input: the writer adds them from the
    // text's own fields. The kept groups must follow them in the order of the file, with the
    // handles 10 and 30 unchanged.
    const std::string expected =
        "  1\nKL-1\n 11\n1\n 21\n0\n 31\n0\n 73\n1\n 44\n1\n"
        " 90\n1\n 12\n7.5\n 22\n2.5\n340\n10\n 45\n1.5\n|"
        "  2\nMARK\n 70\n0\n 13\n4.5\n 23\n5.5\n340\n30\n";
    AcDbDatabase db(false, true);
    vqdb::DxfReadReport report;
    CString message;
    ASSERT_EQ(vqdb::ReadDxfDrawing(db, drawing, report, message), Acad::eOk) << message.ToUtf8();
    std::string text;
    ASSERT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    EXPECT_EQ(kept(text), expected);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(vqdb::WriteNativeDrawing(db, bytes, message), Acad::eOk) << message.ToUtf8();
    // The second pass goes through native bytes into a fresh database and out as DXF again. It
    // must give the same text, so a group lost by the native format shows here.
    AcDbDatabase native(false, true);
    ASSERT_EQ(vqdb::ReadNativeDrawing(native, bytes, message), Acad::eOk) << message.ToUtf8();
    ASSERT_EQ(vqdb::WriteDxfDrawing(native, text, message), Acad::eOk) << message.ToUtf8();
    EXPECT_EQ(kept(text), expected);
}

}  // namespace
}  // namespace filestest
