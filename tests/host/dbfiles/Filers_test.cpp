/*
 * Exercises the two in-memory filers that objects write themselves to and read themselves from.
 * The DWG filer holds a stream of typed items that must be read in the order and kinds they were
 * written; the DXF filer holds items with group codes, which can be tested for a marker or pushed
 * back. Both are rewound between writing and reading, and both keep a failure as their status, so
 * later reads fail too until the DWG filer is rewound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SampleDrawing.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"

namespace filestest {
namespace {

TEST(DwgFiler, ItemsReadBackInOrderWithFullPrecision) {
    AcDbMemoryDwgFiler filer;
    // The zero in the middle would cut the data short if it were handled as a C string, and -1
    // checks a byte with its high bit set.
    char bytes[] = {1, 0, -1};
    filer.writeString(L"钢筋");
    filer.writeInt16(-12);
    filer.writeInt32(123456789);
    // All 64 bits are set, a value that neither a signed integer nor a double could hold exactly.
    filer.writeUInt64(0xFFFFFFFFFFFFFFFFull);
    filer.writeDouble(1.0 / 3.0);
    filer.writePoint3d(AcGePoint3d(1e6, -0.1, 1e-300));
    filer.writeVector2d(AcGeVector2d(0.5, -0.5));
    filer.writeAcDbHandle(AcDbHandle(0x1F));
    filer.writeBinaryChunk(ads_binary{3, bytes});
    filer.rewind();

    CString text;
    std::int16_t small = 0;
    std::int32_t large = 0;
    std::uint64_t huge = 0;
    double real = 0.0;
    AcGePoint3d point;
    AcGeVector2d vector;
    AcDbHandle handle;
    ads_binary chunk{};
    filer.readString(text);
    filer.readInt16(&small);
    filer.readInt32(&large);
    filer.readUInt64(&huge);
    filer.readDouble(&real);
    filer.readPoint3d(&point);
    filer.readVector2d(&vector);
    filer.readAcDbHandle(&handle);
    filer.readBinaryChunk(&chunk);
    EXPECT_EQ(filer.filerStatus(), Acad::eOk);
    // Reading has used up exactly what was written, with nothing left over.
    EXPECT_TRUE(filer.atEnd());
    EXPECT_EQ(text, L"钢筋");
    EXPECT_EQ(small, -12);
    EXPECT_EQ(large, 123456789);
    EXPECT_EQ(huge, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(real, 1.0 / 3.0);
    EXPECT_EQ(point, AcGePoint3d(1e6, -0.1, 1e-300));
    EXPECT_EQ(vector, AcGeVector2d(0.5, -0.5));
    EXPECT_EQ(handle, AcDbHandle(0x1F));
    ASSERT_EQ(chunk.clen, 3);
    EXPECT_EQ(std::vector<char>(chunk.buf, chunk.buf + 3), std::vector<char>(bytes, bytes + 3));
    // The filer allocated this buffer for the reader, who has to free it with delete[].
    delete[] chunk.buf;
}

TEST(DwgFiler, ReadingAnotherKindOrPastTheEndFailsAndStays) {
    AcDbMemoryDwgFiler filer;
    filer.writeInt32(7);
    filer.writeDouble(2.5);
    filer.rewind();
    double real = 9.0;
    EXPECT_EQ(filer.readDouble(&real), Acad::eFilerError);  // an int32 was written here
    // A failed read overwrites the 9.0 with zero rather than leaving the old value.
    EXPECT_EQ(real, 0.0);
    std::int32_t whole = 0;
    // An int32 does stand at the start, so this read fails only because of the earlier error.
    EXPECT_EQ(filer.readInt32(&whole), Acad::eFilerError);  // the first failure stays
    EXPECT_EQ(filer.failurePosition(), 0u);

    // Rewinding clears the failure, and the same two items now read well in their proper order.
    filer.rewind();
    filer.readInt32(&whole);
    filer.readDouble(&real);
    EXPECT_EQ(filer.filerStatus(), Acad::eOk);
    EXPECT_EQ(filer.readDouble(&real), Acad::eFilerError);
    // The position of the failure is where the missing item would have begun, here the end of the
    // stream.
    EXPECT_EQ(filer.failurePosition(), filer.bytes().size());

    // A length that promises more than the stream holds reads nothing.
    AcDbMemoryDwgFiler lying;
    lying.writeString(L"abc");
    std::vector<std::uint8_t> bytes = lying.bytes();
    bytes[1] = 0xFF;  // the count of characters
    lying.setBytes(bytes.data(), bytes.size());
    CString text;
    EXPECT_EQ(lying.readString(text), Acad::eFilerError);
    // Not even the three characters that are present are handed out.
    EXPECT_TRUE(text.IsEmpty());
}

TEST(DwgFiler, IdTranslationSeesHowEachIdIsReferred) {
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    AcDbMemoryDwgFiler filer;
    std::vector<AcDb::ReferenceType> seen;
    // Called while ids are written. It notes the kind of reference and replaces hard pointers with
    // a null id, leaving the others as they are.
    filer.setIdTranslation([&](const AcDbObjectId& id, AcDb::ReferenceType reference) {
        seen.push_back(reference);
        return reference == AcDb::kHardPointerRef ? AcDbObjectId() : id;
    });
    filer.writeHardOwnershipId(db->layerZero());
    filer.writeSoftOwnershipId(db->layerZero());
    filer.writeHardPointerId(db->layerZero());
    filer.writeSoftPointerId(db->layerZero());
    filer.writeSoftPointerId(AcDbObjectId());  // null ids are written as they are
    // Five ids were written but four kinds were seen, as the null id did not come through the
    // translation.
    EXPECT_EQ(seen, (std::vector<AcDb::ReferenceType>{AcDb::kHardOwnershipRef, AcDb::kSoftOwnershipRef,
                                                       AcDb::kHardPointerRef, AcDb::kSoftPointerRef}));
    filer.rewind();
    AcDbObjectId id;
    filer.readHardOwnershipId(&id);
    EXPECT_EQ(id, db->layerZero());
    filer.readSoftOwnershipId(&id);
    filer.readHardPointerId(&id);
    // The third id written was the hard pointer, so the null from the translation is what the
    // stream holds.
    EXPECT_TRUE(id.isNull());
}

TEST(DxfFiler, SubclassMarkersPushBackAndErrors) {
    AcDbMemoryDxfFiler filer;
    EXPECT_EQ(filer.precision(), AcDbDxfFiler::kMaxPrec);
    filer.writeItem(100, L"VQTESTMARKER");
    filer.writePoint3d(10, AcGePoint3d(1, 2, 3));
    filer.writeDouble(40, 0.5);
    filer.rewind();

    EXPECT_FALSE(filer.atSubclassData(L"Other"));  // not consumed
    // A match consumes the marker, so the next item read is the point. The failed test above left
    // it in place.
    EXPECT_TRUE(filer.atSubclassData(L"VQTESTMARKER"));
    resbuf item;
    ASSERT_EQ(filer.readItem(&item), Acad::eOk);
    EXPECT_EQ(item.restype, 10);
    filer.pushBackItem();
    // The second push back adds nothing: the point is read once more, then the 40.
    filer.pushBackItem();  // one item deep
    ASSERT_EQ(filer.readItem(&item), Acad::eOk);
    EXPECT_EQ(item.resval.rpoint[2], 3.0);
    ASSERT_EQ(filer.readItem(&item), Acad::eOk);
    EXPECT_EQ(item.restype, 40);
    EXPECT_EQ(filer.readItem(&item), Acad::eEndOfFile);

    filer.rewind();
    // The message is formatted in the manner of printf, so %d becomes 10.
    filer.setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", 10);
    EXPECT_EQ(filer.filerStatus(), Acad::eInvalidDxfCode);
    EXPECT_STREQ(filer.errorMessage(), L"\nError: expected group code 10");
    // Items are waiting after the rewind, yet the error that was set is returned in place of the
    // first one.
    EXPECT_EQ(filer.readItem(&item), Acad::eInvalidDxfCode);
}

}  // namespace
}  // namespace filestest
