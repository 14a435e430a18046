#include <gtest/gtest.h>

#include <vector>

#include "DbTestUtil.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/core/AcDbXrecord.h"

namespace {

std::vector<char> Bytes(int n) {
    std::vector<char> bytes(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i * 7);
    return bytes;
}

// A table row as the key/value store writes it: text, 32-bit, 16-bit, binary, real, point.
resbuf* SampleData(std::vector<char>& big, std::vector<char>& small) {
    ads_binary bigChunk{static_cast<std::int32_t>(big.size()), big.data()};
    ads_binary smallChunk{static_cast<std::int32_t>(small.size()), small.data()};
    const double point[3] = {1.0, 2.0, 3.0};
    return acutBuildList(1000, L"name", 1071, 70000, 1070, 12, 1004, &bigChunk, 1004, &smallChunk,
                         1040, 0.25, 1010, point, 1, L"plain", 0);
}

void ExpectSample(const resbuf* list, const std::vector<char>& big,
                  const std::vector<char>& small) {
    const int codes[] = {1000, 1071, 1070, 1004, 1004, 1040, 1010, 1};
    const resbuf* item = list;
    for (int code : codes) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->restype, code);
        if (code == 1004) {
            const std::vector<char>& expected = item == list->rbnext->rbnext->rbnext ? big : small;
            ASSERT_EQ(item->resval.rbinary.clen, static_cast<std::int32_t>(expected.size()));
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), item->resval.rbinary.buf));
        }
        item = item->rbnext;
    }
    EXPECT_EQ(item, nullptr);
    EXPECT_STREQ(list->resval.rstring, L"name");
    EXPECT_EQ(list->rbnext->resval.rlong, 70000);
    EXPECT_EQ(list->rbnext->rbnext->resval.rint, 12);
}

TEST(Xrecord, KeepsACopyOfItsData) {
    std::vector<char> big = Bytes(1000);
    std::vector<char> small = Bytes(3);
    AcDbXrecord record;
    resbuf* data = SampleData(big, small);
    ASSERT_EQ(record.setFromRbChain(data), Acad::eOk);
    acutRelRb(data);
    resbuf* back = nullptr;
    ASSERT_EQ(record.rbChain(back), Acad::eOk);
    ExpectSample(back, big, small);
    acutRelRb(back);
    ASSERT_EQ(record.setFromRbChain(nullptr), Acad::eOk);
    ASSERT_EQ(record.rbChain(&back), Acad::eOk);
    EXPECT_EQ(back, nullptr);
}

TEST(Xrecord, RefusesCodesItCannotHold) {
    AcDbXrecord record;
    resbuf* good = acutBuildList(1000, L"keep", 0);
    ASSERT_EQ(record.setFromRbChain(good), Acad::eOk);
    acutRelRb(good);
    for (int code : {5, 100, 102, 1001}) {
        resbuf* bad = acutBuildList(1000, L"x", code, L"y", 0);
        ASSERT_NE(bad, nullptr);
        EXPECT_EQ(record.setFromRbChain(bad), Acad::eInvalidResBuf) << code;
        acutRelRb(bad);
    }
    resbuf* back = nullptr;
    record.rbChain(back);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->resval.rstring, L"keep");
    acutRelRb(back);
}

TEST(Xrecord, DwgAndDxfFilingRoundTrip) {
    std::vector<char> big = Bytes(300);
    std::vector<char> small = Bytes(127);
    AcDbXrecord record;
    resbuf* data = SampleData(big, small);
    record.setFromRbChain(data);
    acutRelRb(data);

    AcDbMemoryDwgFiler dwg;
    ASSERT_EQ(record.dwgOutFields(&dwg), Acad::eOk);
    dwg.rewind();
    AcDbXrecord fromDwg;
    ASSERT_EQ(fromDwg.dwgInFields(&dwg), Acad::eOk);
    resbuf* back = nullptr;
    fromDwg.rbChain(back);
    ExpectSample(back, big, small);
    acutRelRb(back);

    AcDbMemoryDxfFiler dxf;
    ASSERT_EQ(record.dxfOutFields(&dxf), Acad::eOk);
    for (const resbuf* item : dxf.items()) {
        EXPECT_LT(item->restype, 370) << item->restype;
        if (item->restype >= 310 && item->restype <= 319) {
            EXPECT_LE(item->resval.rbinary.clen, 127);
        }
    }
    dxf.rewind();
    AcDbXrecord fromDxf;
    ASSERT_EQ(fromDxf.dxfInFields(&dxf), Acad::eOk);
    fromDxf.rbChain(back);
    ExpectSample(back, big, small);
    acutRelRb(back);
}

TEST(Xrecord, FiledInAnExtensionDictionary) {
    AcDbDatabase db;
    const AcDbObjectId id = vqdbtest::AppendSegment(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->createExtensionDictionary(), Acad::eOk);
    const AcDbObjectId xdict = entity->extensionDictionary();
    entity->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, xdict, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord;
    resbuf* data = acutBuildList(1071, 5, 0);
    record->setFromRbChain(*data);
    acutRelRb(data);
    AcDbObjectId recordId;
    ASSERT_EQ(dictionary->setAt(L"ROWS", record, recordId), Acad::eOk);
    record->close();
    dictionary->close();
    AcDbXrecord* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, recordId, AcDb::kForRead), Acad::eOk);
    resbuf* back = nullptr;
    opened->rbChain(back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->resval.rlong, 5);
    acutRelRb(back);
    EXPECT_EQ(opened->ownerId(), xdict);
    opened->close();
}

}  // namespace
