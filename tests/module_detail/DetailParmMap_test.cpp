/*
 * Checks the parameter map in memory, without writing the map itself to an archive. Values go in
 * through typed Add methods and come out through typed getters, and several tests also look at the
 * parameter object stored underneath. Both sides return 1 for success and 0 for a refusal, such as
 * a key already taken on adding, or an absent key or wrong type on reading. Texts, handles and
 * arrays share one form, a byte buffer holding text, while polylines and edges become nested maps
 * with fixed keys. The last tests cover copies, which must own their buffers and nested maps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/BimDetailParm.h"
#include "data/BimDetailParmMap.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/CadHandles.h"
#include "support/baseclass/VqArchiveBase.h"
#include "support/cadbase/GeBorder.h"
#include "tests/support/HostSession.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using DetailParmMap = vqtest::HostSession;

// The base class reports the same code 1 as the integer parameter, so the code alone does not tell
// the two apart. Buffer and nested map parameters start with a null pointer, which callers have to
// expect.
TEST_F(DetailParmMap, ParametersStartEmptyWithTheirTypeCode) {
    EXPECT_EQ(CBim_DetailParm().GetParmType(), 1);
    EXPECT_EQ(CBim_DetailParm_Int().GetParmType(), 1);
    EXPECT_EQ(CBim_DetailParm_Int().GetValue(), 0);
    EXPECT_EQ(CBim_DetailParm_Double().GetParmType(), 2);
    EXPECT_EQ(CBim_DetailParm_Double().GetValue(), 0.0);
    EXPECT_EQ(CBim_DetailParm_XYZ().GetParmType(), 3);
    EXPECT_EQ(CBim_DetailParm_Buf().GetParmType(), 4);
    EXPECT_EQ(CBim_DetailParm_Buf().GetBuffer(), nullptr);
    EXPECT_EQ(CBim_DetailParm_Buf().GetBufferSize(), 0);
    EXPECT_EQ(CBim_DetailParm_ParmMap().GetParmType(), 5);
    EXPECT_EQ(CBim_DetailParm_ParmMap().GetValue(), nullptr);
}

TEST_F(DetailParmMap, AKeyTakesOneValueAndGettersCheckItsType) {
    CBim_DetailParmMap map;
    EXPECT_EQ(map.AddDoubleValue(10003, 2.5), 1);
    // The first value stays. Adding does not overwrite, and the refusal leaves the 2.5 readable
    // below.
    EXPECT_EQ(map.AddIntValue(10003, 7), 0);
    double d = 0;
    EXPECT_EQ(map.GetDoubleValue(10003, d), 1);
    EXPECT_EQ(d, 2.5);
    // The -1 is a marker: a getter that returns 0 must leave its output argument alone, so a
    // caller can preset a default.
    int i = -1;
    EXPECT_EQ(map.GetIntValue(10003, i), 0);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(map.GetIntValue(3, i), 0);  // absent
    CString text = L"kept";
    EXPECT_EQ(map.GetStringValue(10003, text), 0);
    EXPECT_EQ(text, CString(L"kept"));
    EXPECT_EQ(map.GetDetailParmMap().size(), 1u);
}

// One stored integer serves three getter overloads. The short one cuts the value to its low 16
// bits and still returns 1: -70000 becomes -4464.
TEST_F(DetailParmMap, IntegersReadAsIntLongAndShort) {
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddIntValue(3, -70000), 1);
    int i = 0;
    long l = 0;
    short s = 0;
    EXPECT_EQ(map.GetIntValue(3, i), 1);
    EXPECT_EQ(map.GetIntValue(3, l), 1);
    EXPECT_EQ(map.GetIntValue(3, s), 1);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(l, -70000);
    EXPECT_EQ(s, static_cast<short>(-70000));
}

// Numbers, points and vectors are stored in the same form, so a triple added as one of them can be
// read as another.
TEST_F(DetailParmMap, TriplesReadAsNumbersPointsAndVectors) {
    CBim_DetailParmMap map;
    EXPECT_EQ(map.AddXYZValue(20002, 1, 2, 3), 1);
    EXPECT_EQ(map.AddXYZValue(20003, AcGePoint3d(4, 5, 6)), 1);
    EXPECT_EQ(map.AddXYZValue(20004, AcGeVector3d(7, 8, 9)), 1);
    // Refused because 20004 is taken. The point read from that key further down is still 7, 8, 9.
    EXPECT_EQ(map.AddXYZValue(20004, AcGePoint3d(0, 0, 0)), 0);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(map.GetXYZValue(20003, x, y, z), 1);
    EXPECT_EQ(AcGePoint3d(x, y, z), AcGePoint3d(4, 5, 6));
    AcGePoint3d point;
    EXPECT_EQ(map.GetXYZValue(20004, point), 1);
    EXPECT_EQ(point, AcGePoint3d(7, 8, 9));
    AcGeVector3d vector;
    EXPECT_EQ(map.GetXYZValue(20002, vector), 1);
    EXPECT_EQ(vector, AcGeVector3d(1, 2, 3));
}

TEST_F(DetailParmMap, CallerMadeParametersAreOwnedOnceStored) {
    CBim_DetailParmMap map;
    auto* parm = new CBim_DetailParm_Int();
    parm->SetValue(5);
    EXPECT_EQ(map.AddValue(7, parm), 1);
    // The same pointer comes back, so the map keeps the caller's object itself and not a copy.
    // After a successful AddValue the caller must not delete it.
    EXPECT_EQ(map.GetValue(7), parm);
    EXPECT_EQ(map.GetValue(8), nullptr);
    // A null parameter is refused and does not occupy the key.
    EXPECT_EQ(map.AddValue(8, nullptr), 0);
    EXPECT_EQ(map.GetValue(8), nullptr);

    // Refused: the caller keeps it.
    std::unique_ptr<CBim_DetailParm_Double> refused(new CBim_DetailParm_Double());
    // Passing get() leaves the ownership with the unique_ptr, which is right only because the call
    // is refused. If the map accepted the object, it would be deleted twice.
    EXPECT_EQ(map.AddValue(7, refused.get()), 0);
    int value = 0;
    EXPECT_EQ(map.GetIntValue(7, value), 1);
    EXPECT_EQ(value, 5);
}

TEST_F(DetailParmMap, TextsAreKeptAsBytesWithoutATerminatingZero) {
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddStringValue(40002, L"梁KL1"), 1);
    const auto* buf = dynamic_cast<const CBim_DetailParm_Buf*>(map.GetValue(40002));
    ASSERT_NE(buf, nullptr);
    EXPECT_EQ(buf->GetParmType(), 4);
    // Three bytes for the first character and one each for K, L and 1 make 6. There is no
    // terminating zero, so the size must be used wherever the bytes are read.
    ASSERT_EQ(buf->GetBufferSize(), 6);  // UTF-8: three bytes for the Chinese character
    // The length is passed explicitly for that reason. In the literal the escape \x81 ends at the
    // K, which is not a hexadecimal digit.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buf->GetBuffer()), 6), "\xE6\xA2\x81KL1");
    CString text;
    EXPECT_EQ(map.GetStringValue(40002, text), 1);
    EXPECT_EQ(text, CString(L"梁KL1"));

    ASSERT_EQ(map.AddStringValue(40003, L""), 1);
    text = L"before";
    EXPECT_EQ(map.GetStringValue(40003, text), 1);
    EXPECT_EQ(text, CString(L""));

    // A buffer parameter without a buffer leaves the text as it was.
    ASSERT_EQ(map.AddValue(40004, new CBim_DetailParm_Buf()), 1);
    text = L"before";
    EXPECT_EQ(map.GetStringValue(40004, text), 1);
    EXPECT_EQ(text, CString(L"before"));
}

TEST_F(DetailParmMap, BuffersTakeOverOrCopyTheirBytes) {
    CBim_DetailParm_Buf buf;
    // This overload takes over the array, so it must be given memory from new[] that nobody else
    // frees.
    buf.SetValue(new unsigned char[3]{1, 2, 3}, 3);
    EXPECT_EQ(buf.GetBufferSize(), 3);
    EXPECT_EQ(buf.GetBuffer()[2], 3);
    // A null pointer resets the size as well, whatever length is passed. The size therefore does
    // not promise bytes that are not there.
    buf.SetValue(nullptr, 5);
    EXPECT_EQ(buf.GetBuffer(), nullptr);
    EXPECT_EQ(buf.GetBufferSize(), 0);

    CVqArchiveBase archive;
    archive.WriteInt(0x01020304);
    buf.SetValue(archive);
    ASSERT_EQ(buf.GetBufferSize(), 4);
    // The archive overload copies instead, so the parameter does not depend on the archive's
    // lifetime.
    EXPECT_NE(buf.GetBuffer(), archive.GetData());
    EXPECT_EQ(std::vector<unsigned char>(buf.GetBuffer(), buf.GetBuffer() + 4),
              std::vector<unsigned char>(archive.GetData(), archive.GetData() + 4));
}

TEST_F(DetailParmMap, AnArchiveIsStoredAndGivenBackAsOneByteBlock) {
    CVqArchiveBase stored;
    stored.WriteInt(42);
    stored.WriteDouble(1.5);
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddBufValue(30002, stored), 1);
    CVqArchiveBase out;
    // Something is already in the target, to show that GetBufValue appends: afterwards it holds
    // -1, 42 and 1.5.
    out.WriteInt(-1);
    EXPECT_EQ(map.GetBufValue(30002, out), 1);
    int before = 0, i = 0;
    double d = 0;
    EXPECT_EQ(out.ReadInt(before), 1);  // seeked to the start
    EXPECT_EQ(out.ReadInt(i), 1);
    EXPECT_EQ(out.ReadDouble(d), 1);
    EXPECT_EQ(before, -1);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(d, 1.5);
    // Nothing else was added around the stored block, such as a length or a marker.
    EXPECT_EQ(out.GetRemainingLen(), 0);
    EXPECT_EQ(map.GetBufValue(3, out), 0);
}

// Ids are stored as handle text, because a handle stays with its object in the drawing while an id
// is valid only in the current session. Reading needs the database to find the object again.
TEST_F(DetailParmMap, HandlesFindTheirObjectsInTheDatabase) {
    const AcDbObjectIdArray lines = arxtest::AppendLines(database(), 2);
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddRefHandleValue(50002, lines[0]), 1);
    AcDbObjectId id;
    EXPECT_EQ(map.GetRefHandleValue(database(), 50002, id), 1);
    EXPECT_EQ(id, lines[0]);
    CString text;
    // Reads the stored text directly. A single handle stands alone, while in a list each handle
    // has a "|" in front of it, the first one included.
    EXPECT_EQ(map.GetStringValue(50002, text), 1);
    EXPECT_EQ(text, VqFun::cad::Handle2Str(lines[0]));

    ASSERT_EQ(map.AddRefHandleValue(50003, lines), 1);
    EXPECT_EQ(map.GetStringValue(50003, text), 1);
    EXPECT_EQ(text,
              L"|" + VqFun::cad::Handle2Str(lines[0]) + L"|" + VqFun::cad::Handle2Str(lines[1]));
}

TEST_F(DetailParmMap, HandlesOfErasedObjectsAreNotFound) {
    const AcDbObjectIdArray lines = arxtest::AppendLines(database(), 2);
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddRefHandleValue(50002, lines[1]), 1);
    ASSERT_EQ(map.AddRefHandleValue(50003, lines), 1);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, lines[1], AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->erase(), Acad::eOk);
    // The entity is closed before the handles are looked up, so the lookups meet an erased object
    // and not one still open for writing.
    entity->close();

    AcDbObjectId id;
    // For a single handle an erased object means failure. The array getter below leaves such
    // objects out and still returns 1.
    EXPECT_EQ(map.GetRefHandleValue(database(), 50002, id), 0);
    AcDbObjectIdArray found;
    found.append(AcDbObjectId());  // appended to
    EXPECT_EQ(map.GetRefHandleValue(database(), 50003, found), 1);
    // Two elements: the null id put in beforehand and lines[0]. The erased lines[1] adds nothing,
    // not even a null id.
    ASSERT_EQ(found.length(), 2);
    EXPECT_EQ(found[1], lines[0]);

    // None found is still a success.
    CBim_DetailParmMap none;
    ASSERT_EQ(none.AddRefHandleValue(50002, AcDbObjectIdArray()), 1);
    found.setLogicalLength(0);
    EXPECT_EQ(none.GetRefHandleValue(database(), 50002, found), 1);
    EXPECT_TRUE(found.isEmpty());
}

// Pins the text format of arrays: commas between the numbers of a point and a semicolon after each
// element. Doubles and coordinates get three decimals, so 1.23456 is stored as 1.235 and the rest
// is lost; integers are written without decimals.
TEST_F(DetailParmMap, ArraysAreTextsOfNumbersWithThreeDecimals) {
    CBim_DetailParmMap map;
    AcGePoint2dArray points2d;
    points2d.append(AcGePoint2d(1.23456, -2));
    AcGePoint3dArray points3d;
    points3d.append(AcGePoint3d(1, 2, 3));
    points3d.append(AcGePoint3d(-0.5, 0, 1e6));
    AcGeDoubleArray doubles;
    doubles.append(1.0);
    doubles.append(2.5);
    AcGeIntArray ints;
    ints.append(-3);
    ints.append(40);
    ASSERT_EQ(map.AddArrayValue(40002, points2d), 1);
    ASSERT_EQ(map.AddArrayValue(40003, points3d), 1);
    ASSERT_EQ(map.AddArrayValue(40004, doubles), 1);
    ASSERT_EQ(map.AddArrayValue(40005, ints), 1);
    // Refused because the key is taken, even though the value is another kind of array.
    EXPECT_EQ(map.AddArrayValue(40005, doubles), 0);

    const auto textOf = [&](unsigned int key) {
        CString text;
        EXPECT_EQ(map.GetStringValue(key, text), 1);
        return text;
    };
    EXPECT_EQ(textOf(40002), CString(L"1.235,-2.000;"));
    EXPECT_EQ(textOf(40003), CString(L"1.000,2.000,3.000;-0.500,0.000,1000000.000;"));
    EXPECT_EQ(textOf(40004), CString(L"1.000;2.500;"));
    EXPECT_EQ(textOf(40005), CString(L"-3;40;"));

    AcGePoint2dArray read2d;
    // An element put in beforehand, so the length 2 below proves that reading appends to the
    // array.
    read2d.append(AcGePoint2d(9, 9));
    EXPECT_EQ(map.GetArrayValue(40002, read2d), 1);
    ASSERT_EQ(read2d.length(), 2);
    EXPECT_EQ(read2d[1], AcGePoint2d(1.235, -2));
    AcGePoint3dArray read3d;
    EXPECT_EQ(map.GetArrayValue(40003, read3d), 1);
    ASSERT_EQ(read3d.length(), 2);
    EXPECT_EQ(read3d[1], AcGePoint3d(-0.5, 0, 1e6));
    AcGeDoubleArray readDoubles;
    EXPECT_EQ(map.GetArrayValue(40004, readDoubles), 1);
    ASSERT_EQ(readDoubles.length(), 2);
    EXPECT_EQ(readDoubles[0], 1.0);
    EXPECT_EQ(readDoubles[1], 2.5);
    AcGeIntArray readInts;
    EXPECT_EQ(map.GetArrayValue(40005, readInts), 1);
    ASSERT_EQ(readInts.length(), 2);
    EXPECT_EQ(readInts[0], -3);
    EXPECT_EQ(readInts[1], 40);
    EXPECT_EQ(map.GetArrayValue(3, readInts), 0);
}

// The getter, not the stored text, decides how a piece is read. From "1,2;3;;4,5,6;7,8" the 2D
// getter takes the first two numbers of a piece and drops "3", giving three points. The 3D getter
// accepts only "4,5,6", and the double getter yields one number for each of the four pieces that
// are not empty.
TEST_F(DetailParmMap, ArrayPiecesWithTooFewNumbersAreSkipped) {
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddStringValue(40002, L"1,2;3;;4,5,6;7,8"), 1);
    AcGePoint2dArray points2d;
    EXPECT_EQ(map.GetArrayValue(40002, points2d), 1);
    ASSERT_EQ(points2d.length(), 3);
    EXPECT_EQ(points2d[0], AcGePoint2d(1, 2));
    EXPECT_EQ(points2d[1], AcGePoint2d(4, 5));
    EXPECT_EQ(points2d[2], AcGePoint2d(7, 8));
    AcGePoint3dArray points3d;
    EXPECT_EQ(map.GetArrayValue(40002, points3d), 1);
    ASSERT_EQ(points3d.length(), 1);
    EXPECT_EQ(points3d[0], AcGePoint3d(4, 5, 6));
    AcGeDoubleArray doubles;
    EXPECT_EQ(map.GetArrayValue(40002, doubles), 1);
    EXPECT_EQ(doubles.length(), 4);  // the empty piece gives nothing
}

// The caller owns the result. The bulges repeat 0, 0.25, 0.5 and y alternates between 0 and 5, so
// shifted or swapped vertices show up: vertex 2 lies at (20, 0) with bulge 0.5.
AcDbPolyline* MakePolyline(unsigned int vertices, bool closed, double elevation) {
    auto* polyline = new AcDbPolyline();
    for (unsigned int i = 0; i < vertices; ++i) {
        polyline->addVertexAt(i, AcGePoint2d(10.0 * i, (i % 2) * 5.0), (i % 3) * 0.25);
    }
    polyline->setClosed(closed);
    polyline->setElevation(elevation);
    return polyline;
}

void ExpectSamePolyline(const AcDbPolyline& actual, const AcDbPolyline& expected) {
    // Leaves only this helper on a mismatch, not the calling test, and keeps the loop from
    // indexing past the end of the shorter polyline.
    ASSERT_EQ(actual.numVerts(), expected.numVerts());
    EXPECT_EQ(actual.isClosed(), expected.isClosed());
    EXPECT_EQ(actual.elevation(), expected.elevation());
    for (unsigned int i = 0; i < expected.numVerts(); ++i) {
        // The 3D overload is used so that the elevation is compared at each vertex as well.
        AcGePoint3d p, q;
        double b = 0, c = 0;
        actual.getPointAt(i, p);
        expected.getPointAt(i, q);
        actual.getBulgeAt(i, b);
        expected.getBulgeAt(i, c);
        EXPECT_EQ(p, q) << i;
        EXPECT_EQ(b, c) << i;
    }
}

// The nested map holds the count under 3, the closed flag under 4, the bulge of vertex i under
// 10003 + i and its point under 20003 + i. The third vertex has i = 2 and is found under 10005 and
// 20005.
TEST_F(DetailParmMap, APolylineIsANestedMapOfCountClosedPointsAndBulges) {
    std::unique_ptr<AcDbPolyline> polyline(MakePolyline(4, true, 2.5));
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddPlineValue(60002, *polyline), 1);
    EXPECT_EQ(map.AddPlineValue(60002, *polyline), 0);
    const auto* parm = dynamic_cast<const CBim_DetailParm_ParmMap*>(map.GetValue(60002));
    ASSERT_NE(parm, nullptr);
    const CBim_DetailParmMap& nested = *parm->GetValue();
    int count = 0, closed = 0;
    EXPECT_EQ(nested.GetIntValue(3, count), 1);
    EXPECT_EQ(nested.GetIntValue(4, closed), 1);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(closed, 1);
    AcGePoint3d third;
    double bulge = 0;
    EXPECT_EQ(nested.GetXYZValue(20005, third), 1);
    EXPECT_EQ(nested.GetDoubleValue(10005, bulge), 1);
    // The z of a stored point is the elevation of the polyline.
    EXPECT_EQ(third, AcGePoint3d(20, 0, 2.5));
    EXPECT_EQ(bulge, 0.5);
    // Four vertices give 1 count, 1 flag, 4 points and 4 bulges, so 10 entries.
    EXPECT_EQ(nested.GetDetailParmMap().size(), 10u);

    AcDbPolyline read;
    EXPECT_EQ(map.GetPlineValue(60002, read), 1);
    ExpectSamePolyline(read, *polyline);
    EXPECT_EQ(map.GetPlineValue(60003, read), 0);
}

// The stored count alone decides how many vertices are made. Here it is 2, but only the point for
// index 1 is present under 20004, so vertex 0 falls back to the origin. A missing closed flag
// reads as open.
TEST_F(DetailParmMap, MissingVerticesReadAsTheOriginWithoutBulge) {
    auto* nested = new CBim_DetailParmMap();
    nested->AddIntValue(3, 2);
    nested->AddXYZValue(20004, AcGePoint3d(5, 6, 0));
    auto* parm = new CBim_DetailParm_ParmMap();
    parm->SetValue(nested);
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddValue(60002, parm), 1);
    AcDbPolyline read;
    EXPECT_EQ(map.GetPlineValue(60002, read), 1);
    ASSERT_EQ(read.numVerts(), 2u);
    EXPECT_FALSE(read.isClosed());
    AcGePoint2d first, second;
    read.getPointAt(0, first);
    read.getPointAt(1, second);
    EXPECT_EQ(first, AcGePoint2d(0, 0));
    EXPECT_EQ(second, AcGePoint2d(5, 6));
}

// A vertex count placed in a nested map by hand, and what GetPlineValue must return for it.
struct VertexLimitCase {
    const char* name;
    int storedCount;
    int result;
};

class PolylineVertexCount : public vqtest::HostSession,
                            public ::testing::WithParamInterface<VertexLimitCase> {};

// A count stored by someone else that this map would never write is refused.
TEST_P(PolylineVertexCount, OutsideTheArchivableRangeIsRefused) {
    auto* nested = new CBim_DetailParmMap();
    nested->AddIntValue(3, GetParam().storedCount);
    auto* parm = new CBim_DetailParm_ParmMap();
    parm->SetValue(nested);
    CBim_DetailParmMap map;
    // Adding succeeds for every case, as AddValue does not look inside the nested map. The count
    // is judged only when the polyline is read.
    ASSERT_EQ(map.AddValue(60002, parm), 1);
    AcDbPolyline read;
    EXPECT_EQ(map.GetPlineValue(60002, read), GetParam().result);
}

// Both sides of the limit are tried, 9998 and 9999. The refused counts must not lead to that many
// vertices being created, which matters most for 2000000000.
INSTANTIATE_TEST_SUITE_P(Cases, PolylineVertexCount,
                         ::testing::Values(VertexLimitCase{"None", 0, 1},
                                           VertexLimitCase{"Limit", 9998, 1},
                                           VertexLimitCase{"AboveLimit", 9999, 0},
                                           VertexLimitCase{"Huge", 2000000000, 0},
                                           VertexLimitCase{"Negative", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Vertex 9998 of the longer polyline would need the keys 20001 and 30001, beyond the doubles and
// triples, so the map refuses it on adding and not later on writing.
TEST_F(DetailParmMap, APolylineTooLongForTheArchiveIsRefused) {
    std::unique_ptr<AcDbPolyline> longest(MakePolyline(9998, false, 0));
    std::unique_ptr<AcDbPolyline> tooLong(MakePolyline(9999, false, 0));
    CBim_DetailParmMap map;
    EXPECT_EQ(map.AddPlineValue(60002, *tooLong), 0);
    // The refusal left nothing behind, so the same key can take the shorter polyline next.
    EXPECT_EQ(map.GetValue(60002), nullptr);
    EXPECT_EQ(map.AddPlineValue(60002, *longest), 1);
}

TEST_F(DetailParmMap, AnEdgeIsANestedMapOfBulgeAndEnds) {
    CBim_DetailParmMap map;
    ASSERT_EQ(map.AddGeBorderValue(60002, CGeBorder({1, 2, 3}, {4, 5, 6}, -0.5)), 1);
    EXPECT_EQ(map.AddGeBorderValue(60002, CGeBorder()), 0);
    // Starts with values that differ from the stored ones, so a part the getter failed to set
    // would be noticed.
    CGeBorder read({9, 9, 9}, {9, 9, 9}, 9);
    EXPECT_EQ(map.GetGeBorderValue(60002, read), 1);
    EXPECT_EQ(read.GetPointBegin(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(read.GetPointEnd(), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(read.GetBulge(), -0.5);
    EXPECT_EQ(map.GetGeBorderValue(60003, read), 0);

    // An empty nested map gives the null edge.
    auto* empty = new CBim_DetailParm_ParmMap();
    empty->SetValue(new CBim_DetailParmMap());
    ASSERT_EQ(map.AddValue(60003, empty), 1);
    // Entries missing from the nested map are read as zero and replace what the edge held before,
    // unlike an absent key, which returns 0.
    EXPECT_EQ(map.GetGeBorderValue(60003, read), 1);
    EXPECT_EQ(read.GetPointBegin(), AcGePoint3d::kOrigin);
    EXPECT_EQ(read.GetPointEnd(), AcGePoint3d::kOrigin);
    EXPECT_EQ(read.GetBulge(), 0.0);
}

TEST_F(DetailParmMap, CopiesShareNothing) {
    auto original = std::make_unique<CBim_DetailParmMap>();
    original->AddStringValue(40002, L"text");
    original->AddGeBorderValue(60002, CGeBorder({1, 0, 0}, {2, 0, 0}, 0.5));
    original->AddIntValue(3, 4);
    CBim_DetailParmMap copy(*original);
    CBim_DetailParmMap assigned;
    // Key 5 exists only in the target of the assignment. It must be gone afterwards, as assigning
    // replaces the content and does not merge.
    assigned.AddIntValue(5, 5);
    assigned = *original;

    for (const CBim_DetailParmMap* map : {&copy, &assigned}) {
        ASSERT_EQ(map->GetDetailParmMap().size(), 3u);
        // Checks for separate objects at each level: the parameter, its byte buffer and the nested
        // map. A shared pointer at one of them would be freed twice or left dangling once a map is
        // destroyed.
        EXPECT_NE(map->GetValue(40002), original->GetValue(40002));
        EXPECT_NE(dynamic_cast<const CBim_DetailParm_Buf*>(map->GetValue(40002))->GetBuffer(),
                  dynamic_cast<const CBim_DetailParm_Buf*>(original->GetValue(40002))->GetBuffer());
        EXPECT_NE(
            dynamic_cast<const CBim_DetailParm_ParmMap*>(map->GetValue(60002))->GetValue(),
            dynamic_cast<const CBim_DetailParm_ParmMap*>(original->GetValue(60002))->GetValue());
    }
    original.reset();  // the copies must not refer to anything it owned
    for (const CBim_DetailParmMap* map : {&copy, &assigned}) {
        CString text;
        CGeBorder edge;
        int i = 0;
        EXPECT_EQ(map->GetStringValue(40002, text), 1);
        EXPECT_EQ(text, CString(L"text"));
        EXPECT_EQ(map->GetGeBorderValue(60002, edge), 1);
        EXPECT_EQ(edge.GetBulge(), 0.5);
        EXPECT_EQ(map->GetIntValue(3, i), 1);
        EXPECT_EQ(map->GetIntValue(5, i), 0);
    }
}

// Repeats the check on the buffer and nested map parameters themselves, for both copy construction
// and assignment, since these two classes hold memory through raw pointers.
TEST_F(DetailParmMap, ParameterCopiesShareNothing) {
    auto buf = std::make_unique<CBim_DetailParm_Buf>();
    buf->SetValue(CString(L"abc"));
    CBim_DetailParm_Buf bufCopy(*buf);
    CBim_DetailParm_Buf bufAssigned;
    bufAssigned = *buf;
    auto* inner = new CBim_DetailParmMap();
    inner->AddIntValue(3, 1);
    auto nested = std::make_unique<CBim_DetailParm_ParmMap>();
    nested->SetValue(inner);
    CBim_DetailParm_ParmMap nestedCopy(*nested);
    CBim_DetailParm_ParmMap nestedAssigned;
    nestedAssigned = *nested;
    EXPECT_NE(bufCopy.GetBuffer(), buf->GetBuffer());
    EXPECT_NE(bufAssigned.GetBuffer(), buf->GetBuffer());
    EXPECT_NE(nestedCopy.GetValue(), nested->GetValue());
    EXPECT_NE(nestedAssigned.GetValue(), nested->GetValue());
    // The originals are destroyed before the copies are read, so the values below can only come
    // from memory that the copies own.
    buf.reset();
    nested.reset();
    for (const CBim_DetailParm_Buf* b : {&bufCopy, &bufAssigned}) {
        CString text;
        b->GetValue(text);
        EXPECT_EQ(text, CString(L"abc"));
    }
    for (const CBim_DetailParm_ParmMap* p : {&nestedCopy, &nestedAssigned}) {
        int value = 0;
        EXPECT_EQ(p->GetValue()->GetIntValue(3, value), 1);
        EXPECT_EQ(value, 1);
    }
}

}  // namespace
