/*
 * Checks the small tags that CVQGeoOpr keeps on a drawing object: two numbers and a text, stored
 * as extended data under an application name. Every test works on one line that the fixture adds
 * to the session's database. AppendAppName writes a tag and GetSimpleInfo reads it back, while
 * Store and StoredCodes go past both to the raw items, so writing and reading can be checked apart
 * from each other. Both functions come in a form for an object id and one for an open object. An
 * application name must be registered before data can be stored under it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/core/resbuf.h"
#include "host/ed/Transcript.h"
#include "support/arxbase/GUtilDb.h"
#include "support/arxbase/VqFunDat.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/support/HostSession.h"

namespace {

class XDataTags : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        ASSERT_NE(CGUtilDb::append(line.get(), m_line), 0);
        // Once appended, the line belongs to the database, so the pointer gives it up and only
        // closes it. Had the append failed, the assertion would have returned first and the
        // pointer would have deleted the line.
        line.release()->close();
    }
    struct Tag {
        int result;
        int first, second;
        CString text;
    };
    Tag Read(const wchar_t* app) const {
        // Values no test stores, so an output that GetSimpleInfo left alone can be told from one
        // it set to -1 or to an empty text.
        Tag tag{0, 11, 22, L"untouched"};
        tag.result =
            CVQGeoOpr::Instance()->GetSimpleInfo(m_line, app, tag.first, tag.second, tag.text);
        return tag;
    }
    // Stores the items as they stand, as another program may have written them.
    void Store(resbuf* items) const {
        ASSERT_NE(items, nullptr);
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, m_line, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(object->setXData(items), Acad::eOk);
        object->close();
        // The chain is released here, so each one built by a test can be passed in only once.
        acutRelRb(items);
    }
    // Gives the group codes in stored order, beginning with the 1001 of the application name. The
    // list is empty if the object cannot be opened or has no data for the name.
    std::vector<int> StoredCodes(const wchar_t* app) const {
        std::vector<int> codes;
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, m_line, AcDb::kForRead) != Acad::eOk) return codes;
        resbuf* items = object->xData(app);
        object->close();
        for (const resbuf* item = items; item != nullptr; item = item->rbnext)
            codes.push_back(item->restype);
        acutRelRb(items);
        return codes;
    }
    AcDbObjectId m_line;
};

TEST_F(XDataTags, WrittenTagsReadBack) {
    struct Case {
        int first, second;
        const wchar_t* text;
        int readFirst;
    };
    // The first number is stored as a 16-bit item and the second as a 32-bit one. 70000 is 65536 +
    // 4464, so 4464 comes back; -32768 is the smallest value that survives unchanged.
    const Case cases[] = {
        {3, 100000, L"a", 3},
        {-5, -2000000000, L"梁 text", -5},
        {70000, 1, L"", 70000 - 65536},  // only the low 16 bits are stored
        {-32768, 2147483647, L"x", -32768},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CVQGeoOpr::Instance()->AppendAppName(m_line, L"VQTAG", c.first, c.second, c.text),
                  1);
        const Tag tag = Read(L"VQTAG");
        EXPECT_EQ(tag.result, 1);
        EXPECT_EQ(tag.first, c.readFirst);
        EXPECT_EQ(tag.second, c.second);
        EXPECT_EQ(tag.text, c.text);
    }
    // 1001 is the application name, 1070 the 16-bit number, 1071 the 32-bit number and 1000 the
    // text. A single set after four writes shows that they do not pile up.
    EXPECT_EQ(StoredCodes(L"VQTAG"), (std::vector<int>{1001, 1070, 1071, 1000}))
        << "the last write replaced the others";
    CString text;
    EXPECT_EQ(CVQGeoOpr::Instance()->GetSimpleInfo(m_line, L"VQTAG", text), 1);
    EXPECT_EQ(text, L"x");
}

TEST_F(XDataTags, OtherApplicationsKeepTheirData) {
    ASSERT_EQ(CVQGeoOpr::Instance()->AppendAppName(m_line, L"FIRST", 1, 2, L"one"), 1);
    ASSERT_EQ(CVQGeoOpr::Instance()->AppendAppName(m_line, L"SECOND", 3, 4, L"two"), 1);
    // Writes SECOND again to show that replacing one application's tag leaves the data under FIRST
    // in place.
    ASSERT_EQ(CVQGeoOpr::Instance()->AppendAppName(m_line, L"SECOND", 5, 6, L"three"), 1);
    EXPECT_EQ(Read(L"FIRST").text, L"one");
    EXPECT_EQ(Read(L"SECOND").text, L"three");
}

TEST_F(XDataTags, WithoutATagTheOutputsAreUntouched) {
    const Tag none = Read(L"NOTAG");
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.first, 11);
    EXPECT_EQ(none.second, 22);
    EXPECT_EQ(none.text, L"untouched");
}

// Once the name is found, all outputs are set: a number that is missing or of another kind becomes
// -1 and such a text becomes empty. The result is 1 only if the text was read. This differs from a
// missing tag, which leaves the outputs alone.
TEST_F(XDataTags, IncompleteOrOddTagsReadWhatIsThere) {
    // Store writes the items directly, so the name has to be registered here first.
    ASSERT_NE(VqFun::dat::RegAppName(database(), L"OTHER"), 0);
    struct Case {
        resbuf* items;
        Tag expected;
    };
    // The items after the name are taken as first number, second number and text. In the second
    // row 65537 is cut to its low 16 bits and reads as 1. In the last row a real number stands in
    // the text's place, so the text after it is not looked at.
    const Case cases[] = {
        {acutBuildList(1001, L"OTHER", 1070, 9, 0), {0, 9, -1, L""}},
        // Items read by position, whatever their width.
        {acutBuildList(1001, L"OTHER", 1071, 65537L, 1070, 8, 1000, L"t", 0), {1, 1, 8, L"t"}},
        // Items of another kind are not read as numbers or text.
        {acutBuildList(1001, L"OTHER", 1000, L"s", 1040, 2.5, 1070, 3, 0), {0, -1, -1, L""}},
        {acutBuildList(1001, L"OTHER", 1070, 1, 1071, 2L, 1040, 4.0, 1000, L"late", 0),
         {0, 1, 2, L""}},
    };
    for (const Case& c : cases) {
        Store(c.items);
        const Tag tag = Read(L"OTHER");
        EXPECT_EQ(tag.result, c.expected.result) << c.expected.first;
        EXPECT_EQ(tag.first, c.expected.first);
        EXPECT_EQ(tag.second, c.expected.second);
        EXPECT_EQ(tag.text, c.expected.text);
    }
}

TEST_F(XDataTags, FailuresGive0) {
    // Makes the database refuse extended data until the hook is set back to eOk, which must happen
    // before the later calls so that they fail for their own reasons.
    vqdb::testhooks::RefuseSetXData(database());
    EXPECT_EQ(CVQGeoOpr::Instance()->AppendAppName(m_line, L"VQTAG", 1, 2, L"t"), 0);
    vqdb::testhooks::RefuseSetXData(database(), Acad::eOk);
    EXPECT_EQ(vqed::CommandLineText(), L"\nERROR: could not set Xdata ");
    // The refused write left no tag behind.
    EXPECT_EQ(Read(L"VQTAG").result, 0);

    // The cast picks the form that takes an object; a bare nullptr would not say which one is
    // meant.
    EXPECT_EQ(CVQGeoOpr::Instance()->AppendAppName(static_cast<AcDbObject*>(nullptr), L"VQTAG", 1,
                                                   2, L"t"),
              0);
    int first = 0, second = 0;
    CString text;
    EXPECT_EQ(CVQGeoOpr::Instance()->GetSimpleInfo(static_cast<const AcDbObject*>(nullptr),
                                                   L"VQTAG", first, second, text),
              0);
    AcDbObjectIdArray erased;
    erased.append(m_line);
    // The id stays known after the erase, but neither writing nor reading through it works any
    // more.
    ASSERT_EQ(VqFun::ent::Erase(erased), 1);
    EXPECT_EQ(CVQGeoOpr::Instance()->AppendAppName(m_line, L"VQTAG", 1, 2, L"t"), 0);
    EXPECT_EQ(CVQGeoOpr::Instance()->GetSimpleInfo(m_line, L"VQTAG", text), 0);
}

// The tests above write through the id without registering their names first. The form for an open
// object does not register the name, so the write is refused with the same message as any other
// failed one.
TEST_F(XDataTags, TheObjectFormNeedsTheNameRegistered) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, m_line, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(CVQGeoOpr::Instance()->AppendAppName(object, L"UNREGISTERED", 1, 2, L"t"), 0);
    object->close();
    EXPECT_EQ(vqed::CommandLineText(), L"\nERROR: could not set Xdata ");
}

}  // namespace
