/*
 * Damages drawings held in memory, native bytes and DXF text, and checks that the readers refuse
 * them with a status and a message that starts with the place of the fault, "offset " or "line ".
 * A sample drawing is written, then cut, patched or overwritten with noise, and ReadNative or
 * ReadDxf reads the result into a fresh database and hands back an Outcome. Native bytes end in a
 * CRC-32, so a test that aims at the checks behind it has to reseal its damaged copy first. The
 * random engines have fixed seeds, so a failing round can be repeated.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include "SampleDrawing.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/dxf/DxfTextWriter.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/native/NativeDrawingFile.h"

namespace filestest {
namespace {

// A writer failure is recorded with EXPECT because ASSERT returns from the function without a
// value, which does not compile in one that returns bytes. The calling test therefore goes on with
// whatever was written.
std::vector<std::uint8_t> SampleNativeBytes() {
    std::vector<std::uint8_t> bytes;
    CString message;
    EXPECT_EQ(vqdb::WriteNativeDrawing(*MakeSampleDrawing(), bytes, message), Acad::eOk);
    return bytes;
}

std::string SampleDxfText() {
    std::string text;
    CString message;
    EXPECT_EQ(vqdb::WriteDxfDrawing(*MakeSampleDrawing(), text, message), Acad::eOk);
    return text;
}

// ReadDxf fills in all three members. ReadNative returns two, which leaves `objects` at 0, so that
// count means nothing for native files.
struct Outcome {
    Acad::ErrorStatus status;
    std::string message;
    std::size_t objects = 0;  // that the database holds afterwards
};

// Takes the bytes by value so that callers can pass a damaged copy or an iterator range in braces,
// and the reader can have them moved in. The database ends with the call; just the status and the
// message text outlive it.
Outcome ReadNative(std::vector<std::uint8_t> bytes) {
    AcDbDatabase db(false, true);
    CString message;
    const Acad::ErrorStatus status = vqdb::ReadNativeDrawing(db, std::move(bytes), message);
    return {status, message.ToUtf8()};
}

// The objects are counted whether or not the read succeeded, so that a test can check that a
// refused text left nothing in the database.
Outcome ReadDxf(const std::string& text) {
    AcDbDatabase db(false, true);
    vqdb::DxfReadReport report;
    CString message;
    const Acad::ErrorStatus status = vqdb::ReadDxfDrawing(db, text, report, message);
    return {status, message.ToUtf8(), db.approxNumObjects()};
}

// The bytes with the checksum that ends the file made to match them again, so that a change
// reaches the reader of the objects.
std::vector<std::uint8_t> Resealed(std::vector<std::uint8_t> bytes) {
    // Needs at least four bytes: the size is unsigned, so a shorter input would wrap round to a
    // huge one.
    bytes.resize(bytes.size() - 4);
    // The checksum covers everything before it, magic and version included.
    const auto crc =
        static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
    // Least significant byte first: a checksum of 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return bytes;
}

// The C++ standard fixes the sequence of mt19937, so a seed gives the same bytes on every
// platform. The cast keeps the low eight bits of each number.
std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// ---- Native files ------------------------------------------------------------------------

TEST(DamagedNativeFile, EveryTruncationIsRefusedWithAnOffset) {
    const std::vector<std::uint8_t> whole = SampleNativeBytes();
    // The undamaged bytes must read first; otherwise the refusals below would prove nothing about
    // the cuts.
    ASSERT_EQ(ReadNative(whole).status, Acad::eOk);
    // Tries each length from 0 to 64, where the header lies, then steps of 37 (101, 138 and so on)
    // to keep the number of reads down. The full length is left out, since that one must succeed.
    for (std::size_t size = 0; size < whole.size(); size += size < 64 ? 1 : 37) {
        const Outcome outcome =
            ReadNative({whole.begin(), whole.begin() + static_cast<long>(size)});
        EXPECT_NE(outcome.status, Acad::eOk) << "cut at " << size;
        // rfind with position 0 can match at the start and nowhere else, so this asks whether the
        // message begins with "offset ".
        EXPECT_EQ(outcome.message.rfind("offset ", 0), 0u) << outcome.message;
    }
}

TEST(DamagedNativeFile, HeaderFaultsNameTheirOffset) {
    const std::vector<std::uint8_t> whole = SampleNativeBytes();
    std::vector<std::uint8_t> magic = whole;
    // Flips one bit inside the magic. The checksum is left stale, yet the magic is what the
    // message must name, so the magic has to be judged before the checksum.
    magic[2] ^= 0x20;
    std::vector<std::uint8_t> version = whole;
    // The format version is the byte at offset 8. This copy is not resealed either, so the reader
    // has to reject the version before it compares checksums.
    version[8] = 7;
    std::vector<std::uint8_t> trailing = whole;
    // The extra byte goes in front of the four checksum bytes and the copy is resealed. The
    // checksum then matches, and the fault is left for the check that follows the last object.
    trailing.insert(trailing.end() - 4, 0);
    trailing = Resealed(trailing);
    std::vector<std::uint8_t> unsealed = whole;
    // Here the extra byte goes after the checksum. The last four bytes are now three of the old
    // checksum and a zero, so the comparison fails before any object is read.
    unsealed.push_back(0);
    // The 14-byte case keeps the 12 bytes before offset 12 and two more, too few for a four-byte
    // checksum. The message is expected to name offset 12, where the checksum would have to start,
    // and not the end of the file.
    const struct {
        std::vector<std::uint8_t> bytes;
        Acad::ErrorStatus status;
        const char* message;
    } cases[] = {
        {magic, Acad::eBadDwgHeader, "offset 0: wrong magic header"},
        {RandomBytes(4096, 1), Acad::eBadDwgHeader, "offset 0: wrong magic header"},
        {version, Acad::eInvalidDwgVersion, "offset 8: format version 7 is not supported"},
        {trailing, Acad::eFilerError, "unexpected bytes after the last object"},
        {unsealed, Acad::eBadDwgHeader, "the checksum does not match"},
        {{whole.begin(), whole.begin() + 14},
         Acad::eBadDwgHeader,
         "offset 12: the file ends before its checksum"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = ReadNative(c.bytes);
        EXPECT_EQ(outcome.status, c.status) << c.message;
        // Searched for anywhere in the message, because some of the expected texts leave out the
        // offset in front of them.
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
    }
}

// Every single byte changed (each bit flipped in turn, one byte at a time) is refused, and
// so is every copy with four bits flipped: the checksum catches what the reader of the
// objects could take for other content.
TEST(DamagedNativeFile, EveryChangedByteIsRefusedWithAMessage) {
    const std::vector<std::uint8_t> whole = SampleNativeBytes();
    // One full read per byte of the file, so the running time grows with the square of the
    // sample's size. The bit moves along with the position: byte 0 has bit 0 flipped, byte 9 has
    // bit 1.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::vector<std::uint8_t> bytes = whole;
        bytes[at] ^= static_cast<std::uint8_t>(1u << (at % 8));
        const Outcome outcome = ReadNative(bytes);
        EXPECT_NE(outcome.status, Acad::eOk) << "byte " << at;
        EXPECT_EQ(outcome.message.rfind("offset ", 0), 0u) << outcome.message;
    }
    std::mt19937 random(11);
    for (int copy = 0; copy < 30; ++copy) {
        std::vector<std::uint8_t> bytes = whole;
        // The same bit can be drawn twice, and the second flip then undoes the first.
        for (int bit = 0; bit < 4; ++bit)
            bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        // When all the flips cancel out, the copy is the good file again and would rightly be
        // read, so it is skipped.
        if (bytes == whole) continue;
        EXPECT_NE(ReadNative(bytes).status, Acad::eOk) << "copy " << copy;
    }
}

// The model-space entities as the DXF writer gives them, one text each.
std::vector<std::string> ModelSpaceDxf(AcDbDatabase& db) {
    std::vector<std::string> texts;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The failed EXPECT above does not stop the function, so the null pointer has to be caught
    // here before it is used.
    if (space == nullptr) return texts;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbEntity* entity = nullptr;
        // An object that cannot be opened as an entity is passed over without a failure. The
        // caller guards against a list that comes out too short by checking its length.
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        // A new writer for each entity keeps the texts apart, so a mismatch points to a single
        // entity.
        DxfTextWriter out;
        entity->dxfOutFields(&out);
        texts.push_back(out.takeText());
        entity->close();
    }
    space->close();
    return texts;
}

// Files of earlier versions, written by the host of their time from version1.dxf: version 1
// (no checksum) and version 2, whose objects have neither the fields nor the kept groups
// that version 3 added. Their entities read as those of the drawing they were made from, and
// they save again in the current version.
TEST(DamagedNativeFile, EarlierVersionsAreStillRead) {
    const std::string folder = std::string(VQ_TEST_DATA_DIR) + "/dbfiles/";
    const struct {
        const char* name;
        std::uint8_t version;
    } files[] = {{"version1.dwg", 1}, {"version2.dwg", 2}};
    AcDbDatabase fromDxf(false, true);
    vqdb::DxfReadReport report;
    CString message;
    // The drawing read from DXF is the reference for both old files, so nothing below means
    // anything if this read fails.
    ASSERT_EQ(vqdb::ReadDxfDrawing(fromDxf, ReadText(folder + "version1.dxf"), report, message),
              Acad::eOk)
        << message.ToUtf8();
    const std::vector<std::string> entities = ModelSpaceDxf(fromDxf);
    // Without this count, two empty lists would compare equal and the test would pass with nothing
    // read.
    EXPECT_EQ(entities.size(), 4u);
    for (const auto& file : files) {
        const std::string bytesText = ReadText(folder + file.name);
        const std::vector<std::uint8_t> bytes(bytesText.begin(), bytesText.end());
        ASSERT_GT(bytes.size(), 12u);
        // Makes sure that the stored file really is of the old version. Had it been saved again by
        // a current writer, the test would no longer cover the old format.
        ASSERT_EQ(bytes[8], file.version);
        AcDbDatabase earlier(false, true);
        ASSERT_EQ(vqdb::ReadNativeDrawing(earlier, bytes, message), Acad::eOk)
            << file.name << ": " << message.ToUtf8();
        EXPECT_EQ(ModelSpaceDxf(earlier), entities) << file.name;

        std::vector<std::uint8_t> saved;
        ASSERT_EQ(vqdb::WriteNativeDrawing(earlier, saved, message), Acad::eOk);
        EXPECT_EQ(saved[8], vqdb::kNativeFormatVersion);
        AcDbDatabase again(false, true);
        ASSERT_EQ(vqdb::ReadNativeDrawing(again, saved, message), Acad::eOk) << message.ToUtf8();
        // Goes further than the comparison above, which looks at model space alone: the drawing
        // read from the old version must equal the one read back after saving.
        EXPECT_TRUE(SameDrawing(earlier, again)) << file.name;
    }
}

// Behind a matching checksum, changed bytes still never crash the reader of the objects.
TEST(DamagedNativeFile, ChangedBytesNeverCrashAndFaultsNameAnOffset) {
    const std::vector<std::uint8_t> whole = SampleNativeBytes();
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> bytes = whole;
        // Leaves out the first 12 bytes and the four of the checksum. In a file of 1000 bytes the
        // positions run from 12 to 995, and the checksum starts at 996. Damage to the header would
        // be refused before any object is read.
        for (int k = 0; k < 3; ++k)
            bytes[12 + random() % (bytes.size() - 16)] = static_cast<std::uint8_t>(random());
        const Outcome outcome = ReadNative(Resealed(bytes));
        // Success is allowed, because a changed byte may simply be another valid value. The main
        // check is that the process survives all the rounds; a refusal must also name its offset.
        if (outcome.status != Acad::eOk) {
            EXPECT_EQ(outcome.message.rfind("offset ", 0), 0u) << outcome.message;
        }
    }
}

TEST(DamagedNativeFile, ClassThatIsNotRegisteredIsRefusedRatherThanDropped) {
    std::vector<std::uint8_t> bytes = SampleNativeBytes();
    // Class names are filed as 32-bit characters: rename "TestMarker" to "TestMarkez".
    std::size_t at = 0;
    // The name takes 10 characters of 4 bytes, hence the 40. The low byte of each character comes
    // first and is the one compared.
    for (std::size_t i = 0; i + 40 <= bytes.size(); ++i) {
        bool match = true;
        const char* name = "TestMarker";
        for (int k = 0; k < 10 && match; ++k)
            match = bytes[i + 4 * k] == static_cast<std::uint8_t>(name[k]);
        // Keeps the place of the tenth character: for a name that starts at 100, the "r" is at
        // 136. A later match replaces an earlier one.
        if (match) at = i + 36;
    }
    // A match gives at least 36, so 0 can stand for "not found".
    ASSERT_NE(at, 0u);
    bytes[at] = 'z';
    // Resealed, so that the lookup of the class decides and not the checksum.
    const Outcome outcome = ReadNative(Resealed(bytes));
    EXPECT_EQ(outcome.status, Acad::eLoadFailed);
    EXPECT_NE(outcome.message.find("class TestMarkez is not registered"), std::string::npos)
        << outcome.message;
}

// A file whose block reference names an object that is no block (here a layer) reads into
// nothing that could be drawn or saved again: refused, naming both objects.
TEST(DamagedNativeFile, BlockReferenceThatNamesNoBlockIsRefused) {
    const std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    // A valid id of the same database but of the wrong kind, so the fault lies in what the id
    // refers to and not in a dangling handle.
    const AcDbObjectId notBlock = db->layerZero();
    ASSERT_NE(AppendToModelSpace(*db, new AcDbBlockReference(AcGePoint3d(1, 2, 0), notBlock)),
              AcDbObjectId::kNull);
    std::vector<std::uint8_t> bytes;
    CString message;
    // The writer must accept the bad reference, as the fault is meant to be found on reading. The
    // checksum is the writer's own, so no resealing is needed.
    ASSERT_EQ(vqdb::WriteNativeDrawing(*db, bytes, message), Acad::eOk) << message.ToUtf8();
    const Outcome outcome = ReadNative(bytes);
    EXPECT_EQ(outcome.status, Acad::eFilerError);
    EXPECT_NE(outcome.message.find("(AcDbBlockReference) names block " +
                                   CString(notBlock.handle().toString()).ToUtf8() +
                                   ", which the drawing does not hold"),
              std::string::npos)
        << outcome.message;
}

// ---- DXF files ---------------------------------------------------------------------------

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The 0-based index of the first line equal to `code` after the last line `after`.
std::size_t FindCode(const std::vector<std::string>& lines, const std::string& after,
                     const std::string& code) {
    // The first loop walks back from the end until the line before `i` is `after`; the second
    // walks forward to `code`. If `after` is missing, `i` reaches 0 and the whole text is
    // searched. Whole lines are compared, so the code needs its padding, as in " 10".
    std::size_t i = lines.size();
    while (i > 0 && lines[i - 1] != after) --i;
    while (i < lines.size() && lines[i] != code) ++i;
    // This does not stop the caller: when nothing is found, the index returned is lines.size(),
    // one past the last line.
    EXPECT_LT(i, lines.size()) << code << " after " << after;
    return i;
}

TEST(DamagedDxfFile, TruncationsAreRefusedWithALine) {
    const std::string whole = SampleDxfText();
    ASSERT_EQ(ReadDxf(whole).status, Acad::eOk);
    const std::vector<std::string> lines = Lines(whole);
    // Each count from 0 to 40, then steps of 53 (93, 146 and so on). Count 0 joins to an empty
    // text, which must be refused with a line as well.
    for (std::size_t count = 0; count < lines.size(); count += count < 40 ? 1 : 53) {
        const Outcome outcome =
            ReadDxf(Join({lines.begin(), lines.begin() + static_cast<long>(count)}));
        EXPECT_NE(outcome.status, Acad::eOk) << "cut after line " << count;
        EXPECT_EQ(outcome.message.rfind("line ", 0), 0u) << outcome.message;
        EXPECT_EQ(outcome.objects, 0u) << "a refused file leaves nothing of it behind";
    }
    // A cut inside the last line and not between two: an ending of "EOF" and a line end becomes
    // "EO", which is not the end marker.
    const Outcome midLine = ReadDxf(whole.substr(0, whole.size() - 2));
    EXPECT_NE(midLine.status, Acad::eOk);
}

TEST(DamagedDxfFile, FaultsNameTheirLine) {
    const std::vector<std::string> lines = Lines(SampleDxfText());
    struct Case {
        const char* name;
        std::size_t line;  // 0-based line to change
        std::string text;
        Acad::ErrorStatus status;
        std::string message;  // with the 1-based line number
    };
    // FindCode gives the line of the group code, and the value is on the line after it. The cases
    // therefore change `index` to spoil a code and `index + 1` to spoil a value.
    const std::size_t lineCode = FindCode(lines, "AcDbLine", " 10");
    const std::size_t circleRadius = FindCode(lines, "AcDbCircle", " 40");
    const std::size_t markerCentre = FindCode(lines, "VQTESTMARKER", " 10");
    const std::size_t handseed = FindCode(lines, "$HANDSEED", "  5");
    const auto at = [](std::size_t index) { return "line " + std::to_string(index + 1) + ": "; };
    // One line is changed in each case. The last case is no fault: a handle seed that cannot be
    // read must not keep the drawing from being read.
    const Case cases[] = {
        {"code no number", lineCode, "1x0", Acad::eInvalidDxfCode,
         at(lineCode) + "the group code '1x0' is not a number"},
        {"no DXF code", lineCode, "5000", Acad::eInvalidDxfCode,
         at(lineCode) + "5000 is not a DXF group code"},
        {"value no number", circleRadius + 1, "seven", Acad::eInvalidResBuf,
         at(circleRadius + 1) + "'seven' is not a number (group code 40)"},
        {"wrong code for the class", markerCentre, " 11", Acad::eInvalidDxfCode,
         at(markerCentre) + "VQTESTMARKER: Error: expected group code 10"},
        {"handle seed no hex", handseed + 1, "XYZ", Acad::eOk, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> changed = lines;
        changed[c.line] = c.text;
        const Outcome outcome = ReadDxf(Join(changed));
        EXPECT_EQ(outcome.status, c.status) << c.name << ": " << outcome.message;
        // Compares the start of the message alone, so the empty text of the last case matches any
        // message and its status is what counts there.
        EXPECT_EQ(outcome.message.substr(0, c.message.size()), c.message) << c.name;
    }
}

TEST(DamagedDxfFile, MissingStructureIsRefused) {
    const std::string whole = SampleDxfText();
    // The first two cases cut the sample, at its EOF and at the ENDSEC just before OBJECTS. The
    // others are written out in full. The block of zero bytes has no line end, so it arrives as
    // one long line where a group code is expected.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {whole.substr(0, whole.rfind("  0\nEOF")), "the file ends without 0 EOF"},
        {whole.substr(0, whole.find("  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS")) + "  0\nEOF\n",
         "the ENTITIES section ends without ENDSEC"},
        {"  0\nLINE\n  8\n0\n  0\nEOF\n", "expected 0 SECTION or 0 EOF"},
        {"AutoCAD Binary DXF\r\n\x1a", "is not a number"},
        {std::string(4096, '\0'), "is not a number"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\n\n  0\nENDSEC\n  0\nEOF\n",
         "group 0 names no kind of object"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = ReadDxf(c.text);
        EXPECT_NE(outcome.status, Acad::eOk) << c.message;
        EXPECT_EQ(outcome.message.rfind("line ", 0), 0u) << outcome.message;
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
    }
}

TEST(DamagedDxfFile, ChangedLinesNeverCrashAndFaultsNameALine) {
    const std::vector<std::string> lines = Lines(SampleDxfText());
    const std::vector<std::uint8_t> noise = RandomBytes(4096, 3);
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> changed = lines;
        // A reference into `changed`, so the assignment below replaces the line in the copy and
        // leaves `lines` whole for the next round.
        std::string& line = changed[random() % changed.size()];
        const std::size_t from = random() % noise.size();
        // Takes 0 to 7 bytes of noise, clipped at its end: from 4094 with a length of 5, two bytes
        // remain. A length of 0 leaves an empty line. Noise that contains a line end adds a line,
        // which shifts the pairing of codes and values after it.
        line = std::string(
            noise.begin() + static_cast<long>(from),
            noise.begin() + static_cast<long>(std::min(noise.size(), from + random() % 8)));
        const Outcome outcome = ReadDxf(Join(changed));
        if (outcome.status != Acad::eOk) {
            EXPECT_EQ(outcome.message.rfind("line ", 0), 0u) << outcome.message;
        }
    }
}

TEST(DamagedDxfFile, RandomBytesAndRandomNumberLinesAreRefusedWithALine) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Sizes run from 161 bytes for seed 1 to 2004 for seed 20.
        const std::vector<std::uint8_t> bytes = RandomBytes(64 + 97 * seed, seed);
        const Outcome raw = ReadDxf(std::string(bytes.begin(), bytes.end()));
        EXPECT_NE(raw.status, Acad::eOk) << "seed " << seed;
        EXPECT_EQ(raw.message.rfind("line ", 0), 0u) << raw.message;
        // Lines of digits, signs and points get past the group codes; with no 0 EOF anywhere
        // the file cannot be whole.
        const char alphabet[] = "0123456789 .-\n\n\n";
        std::string numbers;
        // The - 1 leaves out the terminating null, so 16 characters remain: byte 53 gives "5" and
        // byte 29 a line end. The three line ends in the alphabet keep the lines short.
        for (std::uint8_t byte : bytes) numbers += alphabet[byte % (sizeof alphabet - 1)];
        const Outcome lines = ReadDxf(numbers);
        EXPECT_NE(lines.status, Acad::eOk) << "seed " << seed;
        EXPECT_EQ(lines.message.rfind("line ", 0), 0u) << lines.message;
    }
}

TEST(DamagedFiles, RandomBytesUnderEitherNameAreRefusedNamingTheFile) {
    const std::string folder = TestFolder();
    const std::vector<std::uint8_t> bytes = RandomBytes(5000, 5);
    // The same bytes go under both names, so the extension must be what picks the reader, as the
    // "line " or "offset " in the message shows.
    for (const char* name : {"noise.dxf", "noise.dwg"}) {
        const std::string path = folder + "/" + name;
        WriteText(path, std::string(bytes.begin(), bytes.end()));
        AcDbDatabase db(false, true);
        EXPECT_NE(db.readDwgFile(CString::FromUtf8(path)), Acad::eOk) << name;
        const std::string message = vqdb::LastDrawingFileMessage().ToUtf8();
        EXPECT_NE(message.find(name), std::string::npos) << message;
        EXPECT_NE(message.find(std::string(name) == "noise.dxf" ? "line " : "offset "),
                  std::string::npos)
            << message;
    }
    // The checks in the loop are EXPECTs, so a mismatch there still lets the folder be removed.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace filestest
