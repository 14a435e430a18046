/*
 * Checks extended data: building result-buffer lists, attaching them to an entity, reading them
 * back by application name, and replacing or removing one application's part. The fixture holds
 * one segment and two registered application names, and its set and get helpers open and close the
 * segment around each call. Lists are owned by whoever holds the pointer: set releases the list it
 * is given, while a list returned by get must be released by the test.
 */
#include <gtest/gtest.h>

#include "DbTestUtil.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/DbTestHooks.h"
#include "host/rx/adscodes.h"

namespace {

// A name has to be in this table before an entity in the database accepts data under it.
void RegisterApp(AcDbDatabase& db, const wchar_t* name) {
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbRegAppTableRecord;
    record->setName(name);
    ASSERT_EQ(apps->add(record), Acad::eOk);
    record->close();
    apps->close();
}

// Counts the application name item too; a null list counts as 0.
int Count(const resbuf* list) {
    int n = 0;
    for (; list != nullptr; list = list->rbnext) ++n;
    return n;
}

class XData : public ::testing::Test {
  protected:
    void SetUp() override {
        id = vqdbtest::AppendSegment(db);
        RegisterApp(db, L"VQ_TAG");
        RegisterApp(db, L"OTHER");
    }
    // Releases the list on every path, even when the open or setXData fails, so callers can pass
    // acutBuildList directly but must not use the list afterwards. This works because setXData
    // does not take the list over.
    Acad::ErrorStatus set(resbuf* list) {
        AcDbEntity* entity = nullptr;
        Acad::ErrorStatus status = acdbOpenAcDbEntity(entity, id, AcDb::kForWrite);
        if (status == Acad::eOk) {
            status = entity->setXData(list);
            entity->close();
        }
        acutRelRb(list);
        return status;
    }
    // A null app asks for the data of every application. The result is null when there is no data,
    // and also when the segment could not be opened.
    resbuf* get(const wchar_t* app) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return nullptr;
        resbuf* list = entity->xData(app);
        entity->close();
        return list;
    }

    AcDbDatabase db;
    AcDbObjectId id;
};

TEST_F(XData, BuildListMakesTheItems) {
    // Each type code decides how the next argument is read, so values must match their codes
    // exactly: 2.5 for 1040, a wide string for 1000. A 0 ends the list, which is why an item of
    // DXF code 0 has to be written as RTDXF0.
    resbuf* list = acutBuildList(1001, L"VQ_TAG", 1070, 7, 1071, 123456, 1000, L"text", 1040, 2.5,
                                 RTDXF0, L"LINE", 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Count(list), 6);
    EXPECT_EQ(list->restype, 1001);
    EXPECT_STREQ(list->resval.rstring, L"VQ_TAG");
    EXPECT_EQ(list->rbnext->resval.rint, 7);
    EXPECT_EQ(list->rbnext->rbnext->resval.rlong, 123456);
    EXPECT_STREQ(list->rbnext->rbnext->rbnext->resval.rstring, L"text");
    EXPECT_EQ(list->rbnext->rbnext->rbnext->rbnext->resval.rreal, 2.5);
    EXPECT_EQ(list->rbnext->rbnext->rbnext->rbnext->rbnext->restype, RTDXF0);
    // One call releases the whole chain, starting from its head.
    EXPECT_EQ(acutRelRb(list), RTNORM);
    // An unknown type code gives no list at all.
    EXPECT_EQ(acutBuildList(-12345, 1, 0), nullptr);
}

TEST_F(XData, RoundTripKeepsOrder) {
    // The 1071 item comes before the 1070 one on purpose, so that sorting by code would be
    // noticed.
    ASSERT_EQ(set(acutBuildList(1001, L"VQ_TAG", 1071, 5, 1070, 3, 1000, L"beam", 0)), Acad::eOk);
    resbuf* back = get(L"VQ_TAG");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(Count(back), 4);
    EXPECT_EQ(back->rbnext->restype, 1071);
    EXPECT_EQ(back->rbnext->resval.rlong, 5);
    EXPECT_EQ(back->rbnext->rbnext->restype, 1070);
    EXPECT_STREQ(back->rbnext->rbnext->rbnext->resval.rstring, L"beam");
    acutRelRb(back);
    EXPECT_EQ(get(L"NOT_THERE"), nullptr);
    // Application names compare without regard to case.
    back = get(L"vq_tag");
    EXPECT_NE(back, nullptr);
    acutRelRb(back);
}

TEST_F(XData, ReplacingOneApplicationKeepsTheOthers) {
    ASSERT_EQ(set(acutBuildList(1001, L"VQ_TAG", 1070, 1, 1001, L"OTHER", 1000, L"keep", 0)),
              Acad::eOk);
    // The new list names only VQ_TAG, so just that part is replaced: 1 + 2 items there and the
    // untouched 2 of OTHER make the 5 counted below.
    ASSERT_EQ(set(acutBuildList(1001, L"VQ_TAG", 1070, 2, 1070, 3, 0)), Acad::eOk);
    resbuf* tag = get(L"VQ_TAG");
    ASSERT_EQ(Count(tag), 3);
    EXPECT_EQ(tag->rbnext->resval.rint, 2);
    acutRelRb(tag);
    resbuf* other = get(L"OTHER");
    ASSERT_EQ(Count(other), 2);
    EXPECT_STREQ(other->rbnext->resval.rstring, L"keep");
    acutRelRb(other);
    resbuf* all = get(nullptr);
    EXPECT_EQ(Count(all), 5);
    acutRelRb(all);
    // A name with nothing after it removes that application's data.
    ASSERT_EQ(set(acutBuildList(1001, L"OTHER", 0)), Acad::eOk);
    EXPECT_EQ(get(L"OTHER"), nullptr);
    all = get(nullptr);
    // Only the three items of VQ_TAG are left; the bare name was not stored as an entry.
    EXPECT_EQ(Count(all), 3);
    acutRelRb(all);
}

TEST_F(XData, UnregisteredNamesAndBadListsAreRefused) {
    EXPECT_EQ(set(acutBuildList(1001, L"NOBODY", 1070, 1, 0)), Acad::eRegappIdNotFound);
    // Items must follow an application name, so a list that does not begin with 1001 is refused.
    EXPECT_EQ(set(acutBuildList(1070, 1, 0)), Acad::eInvalidResBuf);
    const double origin[3] = {0, 0, 0};
    // Code 10 is an ordinary point code. Points in extended data use codes such as 1010, as in the
    // cloning test.
    EXPECT_EQ(set(acutBuildList(1001, L"VQ_TAG", 10, origin, 0)), Acad::eInvalidResBuf);
    EXPECT_EQ(set(nullptr), Acad::eInvalidResBuf);
    // A refused list changes nothing.
    ASSERT_EQ(set(acutBuildList(1001, L"VQ_TAG", 1070, 1, 0)), Acad::eOk);
    // The first part is valid and the unknown name comes later. Reading back 1 and not 9 shows
    // that nothing is stored until the whole list has been accepted.
    EXPECT_EQ(set(acutBuildList(1001, L"VQ_TAG", 1070, 9, 1001, L"NOBODY", 0)),
              Acad::eRegappIdNotFound);
    resbuf* tag = get(L"VQ_TAG");
    ASSERT_EQ(Count(tag), 2);
    EXPECT_EQ(tag->rbnext->resval.rint, 1);
    acutRelRb(tag);
}

TEST_F(XData, ForcedFailureAndOpenState) {
    vqdb::testhooks::RefuseSetXData(&db);
    EXPECT_NE(set(acutBuildList(1001, L"VQ_TAG", 1070, 1, 0)), Acad::eOk);
    vqdb::testhooks::RefuseSetXData(&db, Acad::eOk);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    resbuf* list = acutBuildList(1001, L"VQ_TAG", 1070, 1, 0);
    // The status comes back without the data being stored, and the list remains ours to release.
    EXPECT_EQ(entity->setXData(list), Acad::eNotOpenForWrite);
    acutRelRb(list);
    entity->close();
}

TEST_F(XData, BinaryChunksAndPointsSurviveCloning) {
    // 300 does not fit in one byte, so a length cut to 8 bits would come back as 44 and fail the
    // check. The contents wrap in the same way: the last byte is 299 − 256 = 43.
    char bytes[300];
    for (int i = 0; i < 300; ++i) bytes[i] = static_cast<char>(i);
    ads_binary chunk{300, bytes};
    const double point[3] = {1.5, 2.5, 3.5};
    ASSERT_EQ(set(acutBuildList(1001, L"VQ_TAG", 1004, &chunk, 1010, point, 0)), Acad::eOk);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    // The data travels with the clone, which is read here without being in any database.
    auto* copy = AcDbEntity::cast(entity->clone());
    entity->close();
    ASSERT_NE(copy, nullptr);
    resbuf* back = copy->xData(L"VQ_TAG");
    ASSERT_EQ(Count(back), 3);
    EXPECT_EQ(back->rbnext->resval.rbinary.clen, 300);
    EXPECT_EQ(back->rbnext->resval.rbinary.buf[299], static_cast<char>(299));
    EXPECT_EQ(back->rbnext->rbnext->resval.rpoint[2], 3.5);
    acutRelRb(back);
    delete copy;
}

TEST_F(XData, ObjectsOutsideADatabaseTakeAnyName) {
    vqdbtest::TestSegment loose;
    resbuf* list = acutBuildList(1001, L"ANY", 1000, L"x", 0);
    // A loose object has no table of application names to check against, so ANY is accepted
    // without being registered.
    EXPECT_EQ(loose.setXData(list), Acad::eOk);
    acutRelRb(list);
    resbuf* back = loose.xData(L"ANY");
    EXPECT_EQ(Count(back), 2);
    acutRelRb(back);
}

}  // namespace
