/*
 * Checks how a parameter map is written to an archive and read back. A map is filled through its
 * typed Add methods and written by SerializeImp, either into a recording archive whose items are
 * compared one by one, or into a byte archive that RoundTrip reads into a second map. The other
 * half feeds UnSerializeImp with archives that are cut short, damaged or nested too deeply. There
 * the read must return 0 and report the reason through GetReadError. The tests that start from a
 * filled map also check that a refused read leaves its old entries in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/BimDetailParm.h"
#include "data/BimDetailParmMap.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/baseclass/RecordingArchive.h"
#include "support/baseclass/VqArchiveBase.h"
#include "support/cadbase/GeBorder.h"
#include "tests/support/HostSession.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using Item = CVqArchiveItem;
using DetailParmArchive = vqtest::HostSession;

// Copies the content so that two archives compare by value. The empty case returns first, so no
// range is built from the data pointer of an archive that holds nothing.
std::vector<unsigned char> BytesOf(const CVqArchiveBase& archive) {
    if (archive.GetDataLen() == 0) return {};
    return std::vector<unsigned char>(archive.GetData(), archive.GetData() + archive.GetDataLen());
}

// Writes the map, reads it into a new one and checks that the new one writes the same bytes.
std::unique_ptr<CBim_DetailParmMap> RoundTrip(const CBim_DetailParmMap& map) {
    // Values are not compared here, since the map can hold several kinds of them. Equal bytes from
    // a second writing stand in for that, and callers check the values they care about on the
    // returned map.
    CVqArchiveBase archive;
    EXPECT_EQ(map.SerializeImp(archive), 1);
    archive.SeekToStart();
    auto read = std::make_unique<CBim_DetailParmMap>();
    // The reader's own message is streamed into the failure, as a bare 0 would not tell which
    // entry was refused.
    EXPECT_EQ(read->UnSerializeImp(archive), 1) << read->GetReadError().ToUtf8();
    // The reader must use up exactly what the writer produced. Bytes left over would mean that the
    // two disagree about the format even if the values happened to look right.
    EXPECT_EQ(archive.GetRemainingLen(), 0);
    EXPECT_TRUE(read->GetReadError().IsEmpty());
    CVqArchiveBase again;
    EXPECT_EQ(read->SerializeImp(again), 1);
    EXPECT_EQ(BytesOf(again), BytesOf(archive));
    return read;
}

// Pins the exact sequence of items, which a round trip alone cannot do: a change made to writer
// and reader together would still pass there but break archives already stored.
TEST_F(DetailParmArchive, WritesIntDoubleAndXYZEntriesItemByItem) {
    CBim_DetailParmMap map;
    // The keys are added from highest to lowest, while the expected list runs 3, 10003, 20003. The
    // archive order therefore follows the key and not the order of insertion.
    map.AddXYZValue(20003, 1, 2, 3);
    map.AddDoubleValue(10003, 2.5);
    map.AddIntValue(3, 7);
    CVqRecordingArchive archive;
    EXPECT_EQ(map.SerializeImp(archive), 1);
    // The map opens with its version 1 and its entry count 3. An entry is then its key, a 1, the
    // type code, another 1 and the value, so the integer 7 under key 3 becomes 3, 1, 1, 1, 7. A
    // triple has three doubles as its value.
    const std::vector<Item> expected = {
        Item::Int(1),     Item::Int(3),                                                   // map
        Item::Int(3),     Item::Int(1),   Item::Int(1), Item::Int(1), Item::Int(7),       // int
        Item::Int(10003), Item::Int(1),   Item::Int(2), Item::Int(1), Item::Double(2.5),  // double
        Item::Int(20003), Item::Int(1),   Item::Int(3), Item::Int(1), Item::Double(1),
        Item::Double(2),  Item::Double(3)};  // XYZ
    EXPECT_EQ(archive.GetItems(), expected);

    const auto read = RoundTrip(map);
    int i = 0;
    double d = 0;
    AcGePoint3d p;
    EXPECT_EQ(read->GetIntValue(3, i), 1);
    EXPECT_EQ(read->GetDoubleValue(10003, d), 1);
    EXPECT_EQ(read->GetXYZValue(20003, p), 1);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(p, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(read->GetDetailParmMap().size(), 3u);
}

TEST_F(DetailParmArchive, WritesBuffersAndNestedMapsItemByItem) {
    CBim_DetailParmMap map;
    map.AddStringValue(40002, L"ab");
    // The edge is stored as a map of its own with three entries: the bulge 0.5 under 10003, the
    // begin point under 20003 and the end point under 20004.
    map.AddGeBorderValue(60002, CGeBorder({1, 2, 0}, {3, 4, 0}, 0.5));
    CVqRecordingArchive archive;
    EXPECT_EQ(map.SerializeImp(archive), 1);
    // The text "ab" has length 2, so no terminating zero is counted or written. The nested map
    // repeats the layout of the outer one, starting with version 1 and count 3, directly after the
    // header of its entry.
    const std::vector<Item> expected = {
        Item::Int(1), Item::Int(2),
        // buffer: header, version, length, bytes
        Item::Int(40002), Item::Int(1), Item::Int(4), Item::Int(1), Item::Long(2),
        Item::Bytes({'a', 'b'}),
        // nested map: header, version, then the map with its own version
        Item::Int(60002), Item::Int(1), Item::Int(5), Item::Int(1), Item::Int(1), Item::Int(3),
        Item::Int(10003), Item::Int(1), Item::Int(2), Item::Int(1), Item::Double(0.5),
        Item::Int(20003), Item::Int(1), Item::Int(3), Item::Int(1), Item::Double(1),
        Item::Double(2), Item::Double(0), Item::Int(20004), Item::Int(1), Item::Int(3),
        Item::Int(1), Item::Double(3), Item::Double(4), Item::Double(0)};
    EXPECT_EQ(archive.GetItems(), expected);
}

// Puts one map through the archive with integers, doubles, triples, texts, raw buffers, handles,
// arrays, a polyline, an edge and a hand-made nested map together, so an entry that reads too much
// or too little also upsets its neighbours.
TEST_F(DetailParmArchive, EveryKindOfValueSurvives) {
    const AcDbObjectIdArray lines = arxtest::AppendLines(database(), 3);
    std::unique_ptr<AcDbPolyline> polyline(new AcDbPolyline());
    polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    polyline->addVertexAt(1, AcGePoint2d(100, 0), -1.0);
    polyline->addVertexAt(2, AcGePoint2d(100, 50));
    polyline->setClosed(true);
    polyline->setElevation(3.0);
    CVqArchiveBase buffer;
    buffer.WriteInt(99);
    buffer.WriteDouble(-0.25);
    AcGePoint2dArray points2d;
    // Array elements are stored as text with three decimals. The numbers used here and below, such
    // as -2.25 and 0.125, fit into that and can be compared exactly after reading.
    points2d.append(AcGePoint2d(1.5, -2.25));
    AcGePoint3dArray points3d;
    points3d.append(AcGePoint3d(1, 2, 3));
    AcGeDoubleArray doubles;
    doubles.append(0.125);
    AcGeIntArray ints;
    ints.append(-7);
    auto* inner = new CBim_DetailParmMap();
    inner->AddIntValue(2, 22);
    auto* nested = new CBim_DetailParm_ParmMap();
    // The inner map is handed to the parameter and the parameter later to the outer map. The test
    // deletes neither.
    nested->SetValue(inner);

    CBim_DetailParmMap map;
    // Several keys sit on the edge of a range: 10000000 is the first large integer key, and 20000
    // is the highest double key below the large ranges.
    ASSERT_EQ(map.AddIntValue(10000000, -5), 1);
    // A value this small would become zero as a float or as text with three decimals, so it shows
    // that a plain double is kept in full.
    ASSERT_EQ(map.AddDoubleValue(20000, 1e-300), 1);
    ASSERT_EQ(map.AddXYZValue(30000000, AcGeVector3d(0, 0, 1)), 1);
    // Chinese characters take several bytes each in UTF-8, so the stored length differs from the
    // number of characters.
    ASSERT_EQ(map.AddStringValue(40002, L"钢筋 HRB400"), 1);
    ASSERT_EQ(map.AddBufValue(30002, buffer), 1);
    ASSERT_EQ(map.AddRefHandleValue(50002, lines[1]), 1);
    ASSERT_EQ(map.AddRefHandleValue(50003, lines), 1);
    ASSERT_EQ(map.AddArrayValue(40003, points2d), 1);
    ASSERT_EQ(map.AddArrayValue(40004, points3d), 1);
    ASSERT_EQ(map.AddArrayValue(40005, doubles), 1);
    ASSERT_EQ(map.AddArrayValue(40006, ints), 1);
    ASSERT_EQ(map.AddPlineValue(60002, *polyline), 1);
    ASSERT_EQ(map.AddGeBorderValue(70000000, CGeBorder({1, 1, 0}, {2, 2, 0}, -0.3)), 1);
    ASSERT_EQ(map.AddValue(60003, nested), 1);

    const auto read = RoundTrip(map);
    ASSERT_EQ(read->GetDetailParmMap().size(), map.GetDetailParmMap().size());
    int i = 0;
    EXPECT_EQ(read->GetIntValue(10000000, i), 1);
    EXPECT_EQ(i, -5);
    double d = 0;
    EXPECT_EQ(read->GetDoubleValue(20000, d), 1);
    EXPECT_EQ(d, 1e-300);
    AcGeVector3d v;
    EXPECT_EQ(read->GetXYZValue(30000000, v), 1);
    EXPECT_EQ(v, AcGeVector3d(0, 0, 1));
    CString text;
    EXPECT_EQ(read->GetStringValue(40002, text), 1);
    EXPECT_EQ(text, CString(L"钢筋 HRB400"));
    CVqArchiveBase out;
    EXPECT_EQ(read->GetBufValue(30002, out), 1);
    EXPECT_EQ(BytesOf(out), BytesOf(buffer));
    AcDbObjectId id;
    // The archive holds handles, not object ids, so the database is needed to turn them back into
    // ids.
    EXPECT_EQ(read->GetRefHandleValue(database(), 50002, id), 1);
    EXPECT_EQ(id, lines[1]);
    AcDbObjectIdArray ids;
    EXPECT_EQ(read->GetRefHandleValue(database(), 50003, ids), 1);
    // This has to stop the test on a wrong length, because the next line indexes element 2.
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[2], lines[2]);
    AcGePoint2dArray read2d;
    AcGePoint3dArray read3d;
    AcGeDoubleArray readDoubles;
    AcGeIntArray readInts;
    EXPECT_EQ(read->GetArrayValue(40003, read2d), 1);
    EXPECT_EQ(read->GetArrayValue(40004, read3d), 1);
    EXPECT_EQ(read->GetArrayValue(40005, readDoubles), 1);
    EXPECT_EQ(read->GetArrayValue(40006, readInts), 1);
    ASSERT_EQ(read2d.length(), 1);
    EXPECT_EQ(read2d[0], AcGePoint2d(1.5, -2.25));
    ASSERT_EQ(read3d.length(), 1);
    EXPECT_EQ(read3d[0], AcGePoint3d(1, 2, 3));
    ASSERT_EQ(readDoubles.length(), 1);
    EXPECT_EQ(readDoubles[0], 0.125);
    ASSERT_EQ(readInts.length(), 1);
    EXPECT_EQ(readInts[0], -7);
    AcDbPolyline readPolyline;
    EXPECT_EQ(read->GetPlineValue(60002, readPolyline), 1);
    ASSERT_EQ(readPolyline.numVerts(), 3u);
    EXPECT_TRUE(readPolyline.isClosed());
    // The nested map has no entry of its own for the elevation. It travels as the z of the stored
    // points.
    EXPECT_EQ(readPolyline.elevation(), 3.0);
    double bulge = 0;
    readPolyline.getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, -1.0);
    CGeBorder edge;
    EXPECT_EQ(read->GetGeBorderValue(70000000, edge), 1);
    EXPECT_EQ(edge.GetBulge(), -0.3);
    EXPECT_EQ(edge.GetPointEnd(), AcGePoint3d(2, 2, 0));
    // The nested parameter was added through AddValue, so it is fetched as a plain parameter and
    // cast. The cast yields null if the reader created another class for type 5.
    const auto* readNested = dynamic_cast<const CBim_DetailParm_ParmMap*>(read->GetValue(60003));
    ASSERT_NE(readNested, nullptr);
    EXPECT_EQ(readNested->GetValue()->GetIntValue(2, i), 1);
    EXPECT_EQ(i, 22);
}

class StringKeys : public vqtest::HostSession, public ::testing::WithParamInterface<unsigned> {};

// A text may be stored under buffer, string, handle and reference keys, in the small and the large
// ranges. Whatever the key, it must come back as a buffer parameter with type code 4, and the
// reader must accept that code there.
TEST_P(StringKeys, KeepStringsAsBuffers) {
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddStringValue(GetParam(), L"text"), 1);
    const auto read = RoundTrip(map);
    ASSERT_NE(read->GetValue(GetParam()), nullptr);
    EXPECT_EQ(read->GetValue(GetParam())->GetParmType(), 4);
    CString text;
    EXPECT_EQ(read->GetStringValue(GetParam(), text), 1);
    EXPECT_EQ(text, CString(L"text"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StringKeys,
                         ::testing::Values(30002u, 40000u, 40002u, 50000u, 50002u, 60000u,
                                           40000000u, 49999999u, 50000000u, 60000000u));

// Vertex i keeps its bulge under 10003 + i and its point under 20003 + i. The last of 9998
// vertices, index 9997, thus uses 20000 and 30000; one more would need 20001 and 30001 and leave
// the ranges of doubles and triples.
TEST_F(DetailParmArchive, ThePolylineWithTheMostVerticesSurvives) {
    AcDbPolyline polyline;
    for (unsigned int i = 0; i < CBim_DetailParmMap::kMaxPlineVertices; ++i)
        polyline.addVertexAt(i, AcGePoint2d(i, (i * 7) % 13), i % 2 ? 0.5 : 0.0);
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddPlineValue(60002, polyline), 1);
    const auto read = RoundTrip(map);
    AcDbPolyline readPolyline;
    ASSERT_EQ(read->GetPlineValue(60002, readPolyline), 1);
    ASSERT_EQ(readPolyline.numVerts(), polyline.numVerts());
    AcGePoint2d last;
    double bulge = 0;
    // 9997 is the index of the last vertex. It is odd, so the loop above gave it the bulge 0.5.
    readPolyline.getPointAt(9997, last);
    readPolyline.getBulgeAt(9997, bulge);
    EXPECT_EQ(last, AcGePoint2d(9997, (9997 * 7) % 13));
    EXPECT_EQ(bulge, 0.5);
}

// Adding a text under integer key 3 is not what fails. SerializeImp returns 0 but still writes the
// entry, which is why the reader can get as far as key 3 and name both types. The valid integer
// under key 2 is not kept either, as a map is read completely or not at all.
TEST_F(DetailParmArchive, AValueUnderAKeyOfAnotherKindIsReportedByTheWriterAndRefusedOnReading) {
    CBim_DetailParmMap map;
    map.AddIntValue(2, 1);
    map.AddStringValue(3, L"not an integer");
    CVqArchiveBase archive;
    EXPECT_EQ(map.SerializeImp(archive), 0);
    archive.SeekToStart();
    CBim_DetailParmMap read;
    EXPECT_EQ(read.UnSerializeImp(archive), 0);
    EXPECT_EQ(read.GetReadError(), CString(L"key 3: a value of type 4 where the key holds type 1"));
    EXPECT_TRUE(read.GetDetailParmMap().empty());
}

// A map with a little of everything, to cut short.
CVqArchiveBase SampleArchive() {
    CBim_DetailParmMap map;
    map.AddIntValue(3, 7);
    map.AddStringValue(40002, L"ab");
    map.AddGeBorderValue(60002, CGeBorder({1, 2, 0}, {3, 4, 0}, 0.5));
    CVqArchiveBase archive;
    map.SerializeImp(archive);
    return archive;
}

TEST_F(DetailParmArchive, EveryTruncatedArchiveIsRefusedAndTheMapKept) {
    const CVqArchiveBase whole = SampleArchive();
    // Cuts at each byte and not just between items, so the end also falls inside integers,
    // doubles, the text and the nested map. Length 0 is included.
    for (long length = 0; length < whole.GetDataLen(); ++length) {
        const CVqArchiveBase cut(whole.GetData(), length);
        CBim_DetailParmMap map;
        // An entry that the archive does not contain, to show that a failed read has not touched
        // the map.
        map.AddDoubleValue(10002, 1.5);
        EXPECT_EQ(map.UnSerializeImp(cut), 0) << length;
        EXPECT_FALSE(map.GetReadError().IsEmpty()) << length;
        double kept = 0;
        EXPECT_EQ(map.GetDoubleValue(10002, kept), 1) << length;
        EXPECT_EQ(map.GetDetailParmMap().size(), 1u) << length;
    }
    // The counterpart to the loop: with the last byte present the same archive is accepted, and
    // its entries replace the old one instead of joining it.
    CBim_DetailParmMap map;
    map.AddDoubleValue(10002, 1.5);
    EXPECT_EQ(map.UnSerializeImp(whole), 1);
    EXPECT_EQ(map.GetDetailParmMap().size(), 3u);  // replaced
    EXPECT_EQ(map.GetValue(10002), nullptr);
}

// One broken archive, given as the items to write in order, and the exact message expected for it.
struct DamagedCase {
    // Becomes the suffix of the test name, so googletest needs it to be unique and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<Item> items;
    const wchar_t* error;
};

class DamagedArchive : public vqtest::HostSession,
                       public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedArchive, IsRefusedWithWhatWasWrong) {
    CVqArchiveBase archive;
    for (const Item& item : GetParam().items) {
        // An item is written with the call for its own kind, since the kinds differ in width and a
        // wrong call would shift what follows.
        switch (item.kind) {
            case Item::Kind::kInt:
                archive.WriteInt(static_cast<int>(item.integer));
                break;
            case Item::Kind::kDouble:
                archive.WriteDouble(item.real);
                break;
            case Item::Kind::kLong:
                archive.WriteLong(item.integer);
                break;
            // The length is a separate item listed before the bytes, which lets a case announce a
            // length that does not match them.
            case Item::Kind::kBytes:
                archive.WriteBytes(item.bytes.data(), static_cast<long>(item.bytes.size()));
                break;
        }
    }
    CBim_DetailParmMap map;
    map.AddIntValue(5, 5);
    EXPECT_EQ(map.UnSerializeImp(archive), 0);
    EXPECT_EQ(map.GetReadError(), CString(GetParam().error));
    int kept = 0;
    EXPECT_EQ(map.GetIntValue(5, kept), 1);
    EXPECT_EQ(map.GetDetailParmMap().size(), 1u);
}

// Messages carry the path of keys down to the damage, as in "key 60002: key 20003:". In the last
// case ten integers of 4 bytes are present, so reading the type code of inner key 3 fails at
// offset 40 with nothing left. The oversized buffer announces 0x7FFFFFFF bytes when only 2 follow,
// and must be refused by comparison with the remaining length.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArchive,
    ::testing::Values(
        DamagedCase{"NegativeCount", {Item::Int(1), Item::Int(-1)}, L"a negative entry count -1"},
        DamagedCase{"TypeOfAnotherKey",
                    {Item::Int(1), Item::Int(1), Item::Int(3), Item::Int(1), Item::Int(2),
                     Item::Int(1), Item::Double(2.5)},
                    L"key 3: a value of type 2 where the key holds type 1"},
        DamagedCase{"NegativeBufferLength",
                    {Item::Int(1), Item::Int(1), Item::Int(40002), Item::Int(1), Item::Int(4),
                     Item::Int(1), Item::Long(-3)},
                    L"key 40002: a byte block longer than the rest of the archive, or of "
                    L"negative length"},
        DamagedCase{"BufferLongerThanTheArchive",
                    {Item::Int(1), Item::Int(1), Item::Int(40002), Item::Int(1), Item::Int(4),
                     Item::Int(1), Item::Long(0x7FFFFFFF), Item::Bytes({'a', 'b'})},
                    L"key 40002: a byte block longer than the rest of the archive, or of "
                    L"negative length"},
        DamagedCase{
            "SameKeyTwice",
            {Item::Int(1), Item::Int(2), Item::Int(3), Item::Int(1), Item::Int(1), Item::Int(1),
             Item::Int(7), Item::Int(3), Item::Int(1), Item::Int(1), Item::Int(1), Item::Int(8)},
            L"key 3: a second entry"},
        DamagedCase{
            "DamageInsideANestedMap",
            {Item::Int(1), Item::Int(1), Item::Int(60002), Item::Int(1), Item::Int(5), Item::Int(1),
             Item::Int(1), Item::Int(1), Item::Int(20003), Item::Int(1), Item::Int(1)},
            L"key 60002: key 20003: a value of type 1 where the key holds type 3"},
        DamagedCase{"TruncatedInsideANestedMap",
                    {Item::Int(1), Item::Int(1), Item::Int(60002), Item::Int(1), Item::Int(5),
                     Item::Int(1), Item::Int(1), Item::Int(1), Item::Int(3), Item::Int(1)},
                    L"key 60002: key 3: archive read failed: reading an int of 4 bytes at "
                    L"offset 40: only 0 bytes remain in the archive"}),
    [](const auto& info) { return std::string(info.param.name); });

// A chain of maps each holding the next under key 60002, the innermost empty.
CVqArchiveBase NestedArchive(int levelsBelow) {
    CVqArchiveBase archive;
    for (int i = 0; i < levelsBelow; ++i) {
        // One level in the order the writer uses: version 1, one entry, key 60002, a 1, type code
        // 5 for a nested map, another 1. The next map follows directly as its value.
        for (int item : {1, 1, 60002, 1, 5, 1}) archive.WriteInt(item);
    }
    // The innermost map is version 1 with no entries. With levelsBelow 0 these two integers are
    // the whole archive.
    archive.WriteInt(1);
    archive.WriteInt(0);
    return archive;
}

TEST_F(DetailParmArchive, NestingIsReadToItsLimit) {
    // The limit counts the maps below the outermost one, so exactly kMaxReadDepth of them still
    // pass and one more is refused.
    CBim_DetailParmMap map;
    EXPECT_EQ(map.UnSerializeImp(NestedArchive(CBim_DetailParmMap::kMaxReadDepth)), 1)
        << map.GetReadError().ToUtf8();

    CBim_DetailParmMap tooDeep;
    EXPECT_EQ(tooDeep.UnSerializeImp(NestedArchive(CBim_DetailParmMap::kMaxReadDepth + 1)), 0);
    EXPECT_NE(tooDeep.GetReadError().Find(L"maps nested more than 64 levels deep"), -1);
    // Position 0 means that the message begins with the path of keys, one "key 60002: " for each
    // level passed.
    EXPECT_EQ(tooDeep.GetReadError().Find(L"key 60002: key 60002: "), 0);

    // Reading goes on normally after a refusal.
    EXPECT_EQ(tooDeep.UnSerializeImp(NestedArchive(1)), 1);
    // A successful read clears the message of the earlier failure.
    EXPECT_TRUE(tooDeep.GetReadError().IsEmpty());
}

}  // namespace
