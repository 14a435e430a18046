#include "support/baseclass/VqArchiveBase.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "support/baseclass/RecordingArchive.h"

namespace {

using Status = CVqArchiveBase::Status;

const int kInts[] = {0, 1, -1, 7, INT_MAX, INT_MIN};
const double kDoubles[] = {0.0, -0.0, 2.5, -1e300, 1e-310, std::numeric_limits<double>::infinity()};
const long kLongs[] = {0, 12, -12, INT32_MAX, INT32_MIN};
const std::vector<unsigned char> kBlock = {0x00, 0xFF, 0x10, 0x00, 0x7F};

void WriteEveryKind(CVqArchiveBase& archive) {
    for (int v : kInts) ASSERT_EQ(archive.WriteInt(v), 1);
    for (double v : kDoubles) ASSERT_EQ(archive.WriteDouble(v), 1);
    for (long v : kLongs) ASSERT_EQ(archive.WriteLong(v), 1);
    ASSERT_EQ(archive.WriteBytes(kBlock.data(), static_cast<long>(kBlock.size())), 1);
    ASSERT_EQ(archive.WriteBytes(nullptr, 0), 1);
    ASSERT_EQ(archive.WriteInt(42), 1);
}

void ReadEveryKind(const CVqArchiveBase& archive) {
    for (int expected : kInts) {
        int v = -5;
        ASSERT_EQ(archive.ReadInt(v), 1);
        EXPECT_EQ(v, expected);
    }
    for (double expected : kDoubles) {
        double v = -5;
        ASSERT_EQ(archive.ReadDouble(v), 1);
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << expected;  // bit for bit
    }
    for (long expected : kLongs) {
        long v = -5;
        ASSERT_EQ(archive.ReadLong(v), 1);
        EXPECT_EQ(v, expected);
    }
    std::vector<unsigned char> block(kBlock.size(), 0xAA);
    ASSERT_EQ(archive.ReadBytes(block.data(), static_cast<long>(block.size())), 1);
    EXPECT_EQ(block, kBlock);
    ASSERT_EQ(archive.ReadBytes(nullptr, 0), 1);
    int last = 0;
    ASSERT_EQ(archive.ReadInt(last), 1);
    EXPECT_EQ(last, 42);
    EXPECT_EQ(archive.GetRemainingLen(), 0);
    EXPECT_EQ(archive.GetStatus(), Status::kOk);
}

TEST(CVqArchiveBase, ReadsBackEveryItemKind) {
    CVqArchiveBase archive;
    WriteEveryKind(archive);
    const long expectedLength =
        4 * std::size(kInts) + 8 * std::size(kDoubles) + 4 * std::size(kLongs) + kBlock.size() + 4;
    EXPECT_EQ(archive.GetDataLen(), expectedLength);
    archive.SeekToStart();
    ReadEveryKind(archive);

    // The bytes alone carry the items: a new archive over them reads the same, twice over.
    const CVqArchiveBase copy(archive.GetData(), archive.GetDataLen());
    ReadEveryKind(copy);
    copy.SeekToStart();
    ReadEveryKind(copy);
}

TEST(CVqArchiveBase, EncodesLittleEndianWithoutTags) {
    CVqArchiveBase archive;
    archive.WriteInt(0x01020304);
    archive.WriteLong(-2);
    archive.WriteDouble(1.0);
    archive.WriteBytes("ab", 2);
    const std::vector<unsigned char> expected = {4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0,
                                                 0, 0, 0, 0, 0,    0xF0, 0x3F, 'a',  'b'};
    ASSERT_EQ(archive.GetDataLen(), static_cast<long>(expected.size()));
    EXPECT_EQ(
        std::vector<unsigned char>(archive.GetData(), archive.GetData() + archive.GetDataLen()),
        expected);
}

TEST(CVqArchiveBase, RefusesToReadPastTheEndUntilSeekToStart) {
    CVqArchiveBase archive;
    archive.WriteInt(5);

    double d = 7;
    EXPECT_EQ(archive.ReadDouble(d), 0);  // 8 bytes wanted, 4 there
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(archive.GetStatus(), Status::kReadPastEnd);
    EXPECT_NE(archive.GetErrorMessage().Find(L"double"), -1) << archive.GetErrorMessage().ToUtf8();
    EXPECT_EQ(archive.GetRemainingLen(), 4);

    // The failure sticks: the int that would fit is not read either.
    int i = 7;
    EXPECT_EQ(archive.ReadInt(i), 0);
    EXPECT_EQ(i, 0);

    archive.SeekToStart();
    EXPECT_EQ(archive.GetStatus(), Status::kOk);
    EXPECT_TRUE(archive.GetErrorMessage().IsEmpty());
    ASSERT_EQ(archive.ReadInt(i), 1);
    EXPECT_EQ(i, 5);
    long l = 7;
    EXPECT_EQ(archive.ReadLong(l), 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(archive.GetStatus(), Status::kReadPastEnd);
}

TEST(CVqArchiveBase, RefusesBadByteBlockReadsWithoutTouchingTheBuffer) {
    const unsigned char bytes[] = {1, 2, 3};
    const struct {
        long length;
        bool withBuffer;
        Status status;
    } cases[] = {
        {4, true, Status::kReadPastEnd},     {LONG_MAX, true, Status::kReadPastEnd},
        {-1, true, Status::kNegativeLength}, {LONG_MIN, true, Status::kNegativeLength},
        {2, false, Status::kNullBuffer},
    };
    for (const auto& c : cases) {
        const CVqArchiveBase archive(bytes, sizeof bytes);
        unsigned char buffer[4] = {9, 9, 9, 9};
        EXPECT_EQ(archive.ReadBytes(c.withBuffer ? buffer : nullptr, c.length), 0) << c.length;
        EXPECT_EQ(archive.GetStatus(), c.status) << c.length;
        EXPECT_FALSE(archive.GetErrorMessage().IsEmpty());
        EXPECT_EQ(archive.GetRemainingLen(), 3);
        for (unsigned char b : buffer) EXPECT_EQ(b, 9);
    }
}

TEST(CVqArchiveBase, RefusedWriteStopsFurtherWritesAndStaysReported) {
    const struct {
        const char* what;
        int (*write)(CVqArchiveBase&);
        Status status;
    } cases[] = {
        {"long beyond 32 bits", [](CVqArchiveBase& a) { return a.WriteLong(1L << 40); },
         Status::kLongOutOfRange},
        {"negative length", [](CVqArchiveBase& a) { return a.WriteBytes("x", -1); },
         Status::kNegativeLength},
        {"no bytes", [](CVqArchiveBase& a) { return a.WriteBytes(nullptr, 3); },
         Status::kNullBuffer},
    };
    for (const auto& c : cases) {
        CVqArchiveBase archive;
        archive.WriteInt(1);
        EXPECT_EQ(c.write(archive), 0) << c.what;
        EXPECT_EQ(archive.WriteInt(2), 0) << c.what;
        EXPECT_EQ(archive.GetDataLen(), 4) << c.what;
        EXPECT_EQ(archive.GetStatus(), c.status) << c.what;
        archive.SeekToStart();
        EXPECT_EQ(archive.GetStatus(), c.status) << c.what;
        EXPECT_NE(archive.GetErrorMessage().Find(L"write"), -1) << c.what;
        // What was written before the failure still reads.
        int first = 0;
        EXPECT_EQ(archive.ReadInt(first), 1);
        EXPECT_EQ(first, 1);
    }
}

TEST(CVqArchiveBase, EmptyArchives) {
    const CVqArchiveBase fromNothing(nullptr, 10);
    const CVqArchiveBase fromNegative("abc", -3);
    const CVqArchiveBase fresh;
    for (const CVqArchiveBase* archive : {&fromNothing, &fromNegative, &fresh}) {
        EXPECT_EQ(archive->GetDataLen(), 0);
        EXPECT_EQ(archive->GetData(), nullptr);
        int i = 3;
        EXPECT_EQ(archive->ReadInt(i), 0);
        EXPECT_EQ(archive->GetStatus(), Status::kReadPastEnd);
    }
}

TEST(CVqArchiveBase, CopiesAreIndependent) {
    CVqArchiveBase archive;
    archive.WriteInt(1);
    archive.WriteInt(2);
    int v = 0;
    archive.ReadInt(v);

    CVqArchiveBase copy(archive);
    copy.WriteInt(3);
    ASSERT_EQ(copy.ReadInt(v), 1);  // the copy keeps the read position
    EXPECT_EQ(v, 2);
    EXPECT_EQ(archive.GetDataLen(), 8);
    EXPECT_EQ(copy.GetDataLen(), 12);
}

TEST(CVqRecordingArchive, RecordsWhatWasWrittenAndWritesTheSameBytes) {
    CVqRecordingArchive recording;
    CVqArchiveBase plain;
    for (CVqArchiveBase* archive : {static_cast<CVqArchiveBase*>(&recording), &plain}) {
        archive->WriteInt(1);
        archive->WriteDouble(2.5);
        archive->WriteLong(3);
        archive->WriteBytes("xy", 2);
    }
    EXPECT_EQ(
        recording.GetItems(),
        (std::vector<CVqArchiveItem>{CVqArchiveItem::Int(1), CVqArchiveItem::Double(2.5),
                                     CVqArchiveItem::Long(3), CVqArchiveItem::Bytes({'x', 'y'})}));
    EXPECT_NE(CVqArchiveItem::Int(3), CVqArchiveItem::Long(3));
    ASSERT_EQ(recording.GetDataLen(), plain.GetDataLen());
    EXPECT_EQ(std::memcmp(recording.GetData(), plain.GetData(), plain.GetDataLen()), 0);

    EXPECT_EQ(recording.WriteLong(1L << 40), 0);
    EXPECT_EQ(recording.GetItems().size(), 4u);  // a refused write is not recorded
}

}  // namespace
