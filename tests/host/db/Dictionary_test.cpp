/*
 * Exercises AcDbDictionary in a live database: filing, lookup, removal, replacement, iteration,
 * erasing and extension dictionaries. The fixture files a new dictionary under the named objects
 * dictionary and keeps only its id, so the helpers and tests open it by id and close it when done.
 * The helpers file() and keys() open it themselves, which is why the tests call them while holding
 * no open pointer to it. A record that setAt refuses still belongs to the caller and is deleted;
 * an accepted one is closed instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DbTestUtil.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/ObjectAccess.h"

namespace {

using vqdbtest::TestRecord;

// Each test gets its own fixture object, and so its own database and an empty TEST_DICT.
class Dictionary : public ::testing::Test {
  protected:
    void SetUp() override {
        AcDbDictionary* named = nullptr;
        // A failed ASSERT here ends SetUp, and the test body is then not run, so the tests can
        // take dictId as usable.
        ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        auto* dictionary = new AcDbDictionary;
        ASSERT_EQ(named->setAt(L"TEST_DICT", dictionary, dictId), Acad::eOk);
        dictionary->close();
        named->close();
    }

    // Files a new TestRecord under the key and returns its id. Using a key twice is allowed and
    // replaces the entry, which the replacement test depends on.
    AcDbObjectId file(const wchar_t* key, int value = 0) {
        AcDbDictionary* dictionary = nullptr;
        if (acdbOpenObject(dictionary, dictId, AcDb::kForWrite) != Acad::eOk)
            return AcDbObjectId::kNull;
        auto* record = new TestRecord;
        record->value = value;
        AcDbObjectId id;
        if (dictionary->setAt(key, record, id) != Acad::eOk) {
            delete record;
        } else {
            record->close();
        }
        // Closed whether or not setAt succeeded, because the next helper call opens the same
        // dictionary again.
        dictionary->close();
        return id;
    }

    std::vector<std::wstring> keys() {
        std::vector<std::wstring> result;
        AcDbDictionary* dictionary = nullptr;
        if (acdbOpenObject(dictionary, dictId, AcDb::kForRead) != Acad::eOk) return result;
        AcDbDictionaryIterator* it = dictionary->newIterator();
        for (; !it->done(); it->next()) result.push_back(it->name());
        // The caller owns the iterator and deletes it while the dictionary it walks is still open.
        delete it;
        dictionary->close();
        return result;
    }

    AcDbDatabase db;
    AcDbObjectId dictId;
};

TEST_F(Dictionary, SetGetHasRemove) {
    const AcDbObjectId a = file(L"Alpha", 1);
    ASSERT_FALSE(a.isNull());
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(dictionary->has(L"Alpha"));
    EXPECT_TRUE(dictionary->has(a));
    AcDbObjectId found;
    EXPECT_EQ(dictionary->getAt(L"Alpha", found), Acad::eOk);
    EXPECT_EQ(found, a);
    EXPECT_EQ(dictionary->getAt(L"Beta", found), Acad::eKeyNotFound);
    AcDbObject* object = nullptr;
    // This form of getAt opens the object as well as finding it, so it needs a close of its own.
    ASSERT_EQ(dictionary->getAt(L"Alpha", object, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(TestRecord::cast(object)->value, 1);
    EXPECT_EQ(object->ownerId(), dictId);
    // The dictionary is among the entry's persistent reactors.
    ASSERT_NE(object->reactors(), nullptr);
    EXPECT_EQ(acdbPersistentReactorObjectId(object->reactors()->first()), dictId);
    object->close();
    // The dictionary is open for read, so removal is refused and the entry stays. That is why the
    // same call can succeed after upgradeOpen, and only the one after it finds no key.
    EXPECT_EQ(dictionary->remove(L"Alpha"), Acad::eNotOpenForWrite);
    ASSERT_EQ(dictionary->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(dictionary->remove(L"Alpha"), Acad::eOk);
    EXPECT_EQ(dictionary->remove(L"Alpha"), Acad::eKeyNotFound);
    EXPECT_FALSE(dictionary->has(L"Alpha"));
    dictionary->close();
    // The removed object stays in the database, owned by nobody.
    ASSERT_EQ(acdbOpenAcDbObject(object, a, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(object->ownerId().isNull());
    EXPECT_EQ(object->reactors(), nullptr);
    object->close();
}

TEST_F(Dictionary, KeysAreExactAndIteratedInOrder) {
    file(L"Glass");
    file(L"glass");
    file(L"Concrete");
    file(L"Steel");
    // The order follows character codes, not the order of filing. Uppercase letters come before
    // lowercase ones, so "Steel" precedes "glass", and the two spellings of glass are separate
    // entries.
    EXPECT_EQ(keys(), (std::vector<std::wstring>{L"Concrete", L"Glass", L"Steel", L"glass"}));
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(dictionary->has(L"Glass"));
    EXPECT_FALSE(dictionary->has(L"GLASS"));
    EXPECT_EQ(dictionary->numEntries(), 4);
    dictionary->close();
}

TEST_F(Dictionary, ReplacingAnEntryErasesTheOldObject) {
    const AcDbObjectId first = file(L"Key", 1);
    const AcDbObjectId second = file(L"Key", 2);
    EXPECT_NE(first, second);
    // The replaced id can still be queried; it reports the object as erased.
    EXPECT_TRUE(first.isErased());
    EXPECT_FALSE(second.isErased());
    EXPECT_EQ(keys(), (std::vector<std::wstring>{L"Key"}));
}

TEST_F(Dictionary, ErasedEntriesAreSkipped) {
    const AcDbObjectId a = file(L"A");
    file(L"B");
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, a, AcDb::kForWrite), Acad::eOk);
    // The record is erased through its own pointer and the dictionary is not told. Iteration,
    // has() and numEntries() must each leave the entry out by themselves.
    ASSERT_EQ(object->erase(), Acad::eOk);
    object->close();
    EXPECT_EQ(keys(), (std::vector<std::wstring>{L"B"}));
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictId, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(dictionary->has(L"A"));
    EXPECT_EQ(dictionary->numEntries(), 1);
    dictionary->close();
}

TEST_F(Dictionary, BadArgumentsAreRefused) {
    AcDbDictionary* dictionary = nullptr;
    // Opened for write, so the refusals below come from the arguments and not from the open mode.
    ASSERT_EQ(acdbOpenObject(dictionary, dictId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(dictionary->setAt(L"X", nullptr, id), Acad::eNullObjectPointer);
    // One record serves both bad keys, since a refused setAt does not take it; it is deleted once
    // at the end.
    auto* record = new TestRecord;
    EXPECT_EQ(dictionary->setAt(L"", record, id), Acad::eInvalidKey);
    EXPECT_EQ(dictionary->setAt(nullptr, record, id), Acad::eInvalidKey);
    AcDbDatabase other;
    AcDbDictionary* otherNamed = nullptr;
    ASSERT_EQ(other.getNamedObjectsDictionary(otherNamed), Acad::eOk);
    otherNamed->close();
    // The key is good and the object exists, so the only thing left to refuse is that it belongs
    // to another database.
    EXPECT_EQ(dictionary->setAt(L"X", otherNamed, id), Acad::eWrongDatabase);
    delete record;
    dictionary->close();
    // A dictionary outside any database files nothing.
    AcDbDictionary loose;
    auto* looseRecord = new TestRecord;
    EXPECT_EQ(loose.setAt(L"X", looseRecord, id), Acad::eNotInDatabase);
    delete looseRecord;
}

TEST_F(Dictionary, ErasingADictionaryErasesItsEntries) {
    const AcDbObjectId a = file(L"A");
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictId, AcDb::kForWrite), Acad::eOk);
    // Erasing goes both ways from here: down to the record, and up in that the named objects
    // dictionary no longer reports TEST_DICT.
    ASSERT_EQ(dictionary->erase(), Acad::eOk);
    dictionary->close();
    EXPECT_TRUE(a.isErased());
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(named), Acad::eOk);
    EXPECT_FALSE(named->has(L"TEST_DICT"));
    named->close();
}

TEST_F(Dictionary, ExtensionDictionaries) {
    const AcDbObjectId id = vqdbtest::AppendSegment(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(entity->extensionDictionary().isNull());
    // The order of the three calls matters: refused while open for read, accepted after the
    // upgrade, then refused because the dictionary exists.
    EXPECT_EQ(entity->createExtensionDictionary(), Acad::eNotOpenForWrite);
    ASSERT_EQ(entity->upgradeOpen(), Acad::eOk);
    ASSERT_EQ(entity->createExtensionDictionary(), Acad::eOk);
    const AcDbObjectId xdict = entity->extensionDictionary();
    EXPECT_FALSE(xdict.isNull());
    EXPECT_EQ(entity->createExtensionDictionary(), Acad::eAlreadyInDb);
    entity->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, xdict, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(dictionary->ownerId(), id);
    auto* record = new TestRecord;
    AcDbObjectId recordId;
    ASSERT_EQ(dictionary->setAt(L"DATA", record, recordId), Acad::eOk);
    record->close();
    dictionary->close();
    // Erasing the owner erases its extension dictionary and what it holds.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->erase(), Acad::eOk);
    EXPECT_TRUE(xdict.isErased());
    EXPECT_TRUE(recordId.isErased());
    // Passing false takes the erase back, and it must reach both levels again, the extension
    // dictionary and the record inside it.
    ASSERT_EQ(entity->erase(false), Acad::eOk);
    EXPECT_FALSE(xdict.isErased());
    EXPECT_FALSE(recordId.isErased());
    entity->close();
    vqdbtest::TestSegment loose;
    // A segment that was never appended has no database in which an extension dictionary could be
    // filed.
    EXPECT_EQ(loose.createExtensionDictionary(), Acad::eNoDatabase);
}

}  // namespace
