#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/dataset/Crc32.h"
#include "support/dataset/VQ_StorageDataSet.h"

namespace {

using Bytes = std::vector<unsigned char>;

NDataModelDataSet MakeEveryKind() {
    NDataModelDataSet ds;
    ds.AddField(L"count", kFieldInteger, 4);
    ds.AddField(L"length", kFieldDouble, 0);
    ds.AddField(L"name", kFieldText, 0);
    ds.AddField(L"blob", kFieldBinary, 0);
    const int blob = ds.GetFieldIndex(L"blob");
    int row = ds.AppendRow();
    ds.SetAsInteger(L"count", row, std::numeric_limits<int>::min());
    ds.SetAsDouble(L"length", row, -0.0);
    ds.SetAsString(L"name", row, L"梁 \"B1\"; 'x'");
    ds.SetAsBytes(blob, row, {0x00, 0xFF, 0x00, 0x7F});
    row = ds.AppendRow();  // every cell left empty
    row = ds.AppendRow();
    ds.SetAsInteger(L"count", row, std::numeric_limits<int>::max());
    ds.SetAsDouble(L"length", row, std::numeric_limits<double>::quiet_NaN());
    ds.SetAsString(L"name", row, L"");  // empty text, not an empty cell
    ds.SetAsBytes(blob, row, {});
    row = ds.AppendRow();
    ds.SetAsDouble(L"length", row, 1.0 / 3.0);
    ds.SetAsDouble(L"count", row, 12);
    return ds;
}

Bytes ToBuffer(const NDataModelDataSet& ds) {
    unsigned char* buffer = nullptr;
    long count = 0;
    CVQ_StorageDataSet storage(&ds);
    EXPECT_TRUE(storage.DataSet2Buffer(buffer, count));
    Bytes bytes(buffer, buffer + count);
    CVQ_StorageDataSet::FreeBuffer(buffer);
    return bytes;
}

// A buffer with a correct header and checksum around any payload.
Bytes Wrap(const Bytes& payload, uint16_t version = CVQ_StorageDataSet::kFormatVersion) {
    Bytes out = {'V', 'Q', 'D', 'S'};
    const auto put = [&out](uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    put(version, 2);
    put(0, 2);
    put(payload.size(), 4);
    uint32_t crc = vqdataset::Crc32(out.data(), out.size());
    crc = vqdataset::Crc32(payload.data(), payload.size(), crc);
    put(crc, 4);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes PayloadOf(const Bytes& buffer) {
    return Bytes(buffer.begin() + CVQ_StorageDataSet::kHeaderSize, buffer.end());
}

CVQ_StorageDataSet::Status Load(const Bytes& bytes, NDataModelDataSet& target) {
    CVQ_StorageDataSet storage(&target);
    const bool ok = storage.Buffer2DataSet(bytes.data(), static_cast<long>(bytes.size()), 0);
    EXPECT_EQ(ok, storage.GetStatus() == CVQ_StorageDataSet::kOk);
    EXPECT_EQ(ok, storage.GetStatusText().IsEmpty()) << storage.GetStatusText().ToUtf8();
    return storage.GetStatus();
}

TEST(StorageDataSet, EveryFieldKindSurvivesTheRoundTrip) {
    const NDataModelDataSet original = MakeEveryKind();
    const Bytes buffer = ToBuffer(original);

    NDataModelDataSet empty;  // takes the buffer's fields
    ASSERT_EQ(Load(buffer, empty), CVQ_StorageDataSet::kOk);
    EXPECT_TRUE(empty.HasSameContent(original));
    EXPECT_EQ(empty.GetField(0)->GetFieldSize(), 4);
    EXPECT_TRUE(empty.IsNull(2, 2));
    EXPECT_FALSE(empty.IsNull(2, 3));
    EXPECT_TRUE(std::signbit(empty.GetAsDouble(L"length", 1)));
    EXPECT_TRUE(std::isnan(empty.GetAsDouble(L"length", 3)));

    NDataModelDataSet sameFields = original;  // rows are replaced, fields kept
    sameFields.RemoveAllRows();
    sameFields.AppendRow();
    ASSERT_EQ(Load(buffer, sameFields), CVQ_StorageDataSet::kOk);
    EXPECT_TRUE(sameFields.HasSameContent(original));
    EXPECT_EQ(ToBuffer(sameFields), buffer) << "the encoding is deterministic";
}

TEST(StorageDataSet, DataSetWithoutRowsOrFields) {
    NDataModelDataSet noFields;
    NDataModelDataSet target;
    EXPECT_EQ(Load(ToBuffer(noFields), target), CVQ_StorageDataSet::kOk);
    EXPECT_EQ(target.GetFieldCount(), 0);
    NDataModelDataSet noRows = MakeEveryKind();
    noRows.RemoveAllRows();
    EXPECT_EQ(Load(ToBuffer(noRows), target), CVQ_StorageDataSet::kOk);
    EXPECT_TRUE(target.HasSameContent(noRows));
}

// Each refused buffer leaves the target's fields and rows as they were.
void ExpectRefused(const Bytes& bytes, CVQ_StorageDataSet::Status expected, const char* what) {
    NDataModelDataSet target = MakeEveryKind();
    const NDataModelDataSet before = target;
    EXPECT_EQ(Load(bytes, target), expected) << what;
    EXPECT_TRUE(target.HasSameContent(before)) << what;
}

TEST(StorageDataSet, EveryFlippedBitIsRefused) {
    const Bytes buffer = ToBuffer(MakeEveryKind());
    for (size_t i = 0; i < buffer.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes damaged = buffer;
            damaged[i] ^= static_cast<unsigned char>(1u << bit);
            NDataModelDataSet target = MakeEveryKind();
            EXPECT_NE(Load(damaged, target), CVQ_StorageDataSet::kOk)
                << "byte " << i << " bit " << bit;
            EXPECT_TRUE(target.HasSameContent(MakeEveryKind()));
        }
    }
}

TEST(StorageDataSet, EveryTruncationIsRefused) {
    const Bytes buffer = ToBuffer(MakeEveryKind());
    for (size_t n = 0; n < buffer.size(); ++n) {
        const Bytes cut(buffer.begin(), buffer.begin() + static_cast<long>(n));
        ExpectRefused(cut,
                      n < CVQ_StorageDataSet::kHeaderSize ? CVQ_StorageDataSet::kTooShort
                                                          : CVQ_StorageDataSet::kLengthMismatch,
                      "truncated");
    }
    Bytes longer = buffer;
    longer.push_back(0);
    ExpectRefused(longer, CVQ_StorageDataSet::kLengthMismatch, "one byte more");
}

TEST(StorageDataSet, ForeignAndOtherVersionBuffersAreRefused) {
    const Bytes zip = {'P', 'K', 3, 4, 20, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ExpectRefused(zip, CVQ_StorageDataSet::kForeign, "zip header");
    const std::string text = "ParmName,ParmValue\nrow,1\n";
    ExpectRefused(Bytes(text.begin(), text.end()), CVQ_StorageDataSet::kForeign, "text");
    const Bytes payload = PayloadOf(ToBuffer(MakeEveryKind()));
    ExpectRefused(Wrap(payload, 2), CVQ_StorageDataSet::kUnsupportedVersion, "version 2");
    ExpectRefused(Wrap(payload, 0), CVQ_StorageDataSet::kUnsupportedVersion, "version 0");
}

TEST(StorageDataSet, MalformedPayloadsWithValidChecksumsAreRefused) {
    const auto u32 = [](uint32_t v) {
        return Bytes{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                     static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    };
    const auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Bytes textField = cat({u32(kFieldText), u32(0), u32(1), {'a'}});
    struct Case {
        const char* what;
        Bytes payload;
    };
    const Case cases[] = {
        {"empty payload", {}},
        {"huge field count", cat({u32(0xFFFFFFFF), u32(0)})},
        {"unknown field type", cat({u32(1), u32(77), u32(0), u32(1), {'a'}, u32(0)})},
        {"empty field name", cat({u32(1), u32(kFieldText), u32(0), u32(0), u32(0)})},
        {"repeated field name", cat({u32(2), textField, textField, u32(0)})},
        {"name longer than the payload", cat({u32(1), u32(kFieldText), u32(0), u32(999)})},
        {"huge row count", cat({u32(1), textField, u32(0x7FFFFFFF), {0}})},
        {"rows without fields", cat({u32(0), u32(3)})},
        {"bad cell tag", cat({u32(1), textField, u32(1), {2}})},
        {"text longer than the payload", cat({u32(1), textField, u32(1), {1}, u32(50), {'x'}})},
        {"bytes after the last row", cat({u32(1), textField, u32(1), {0}, {0}})},
    };
    for (const Case& c : cases) {
        NDataModelDataSet target;
        EXPECT_EQ(Load(Wrap(c.payload), target), CVQ_StorageDataSet::kMalformed) << c.what;
        EXPECT_EQ(target.GetFieldCount(), 0) << c.what;
    }
}

TEST(StorageDataSet, FieldsMustMatchATargetWithFields) {
    NDataModelDataSet other;
    other.AddField(L"count", kFieldText, 0);  // same name, other type
    other.AddField(L"length", kFieldDouble, 0);
    other.AddField(L"name", kFieldText, 0);
    other.AddField(L"blob", kFieldBinary, 0);
    ExpectRefused(ToBuffer(other), CVQ_StorageDataSet::kFieldsDiffer, "field type differs");
}

TEST(StorageDataSet, RefusesWithoutADataSetAndOnTheTestSwitch) {
    const Bytes buffer = ToBuffer(MakeEveryKind());
    const NDataModelDataSet readOnly;
    CVQ_StorageDataSet reader(&readOnly);
    EXPECT_FALSE(reader.Buffer2DataSet(buffer.data(), static_cast<long>(buffer.size()), 0));
    EXPECT_EQ(reader.GetStatus(), CVQ_StorageDataSet::kNoDataSet);

    NDataModelDataSet target;
    CVQ_StorageDataSet flagged(&target);
    EXPECT_FALSE(flagged.Buffer2DataSet(buffer.data(), static_cast<long>(buffer.size()), 1));
    EXPECT_EQ(target.GetFieldCount(), 0);

    const NDataModelDataSet ds = MakeEveryKind();
    unsigned char* out = reinterpret_cast<unsigned char*>(1);
    long count = 5;
    CVQ_StorageDataSet::FailConversionOf(&ds);
    CVQ_StorageDataSet writer(&ds);
    EXPECT_FALSE(writer.DataSet2Buffer(out, count));
    EXPECT_EQ(writer.GetStatus(), CVQ_StorageDataSet::kConversionFailed);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(count, 0);
    CVQ_StorageDataSet::FailConversionOf(nullptr);
    EXPECT_TRUE(writer.DataSet2Buffer(out, count));
    CVQ_StorageDataSet::FreeBuffer(out);
}

}  // namespace
