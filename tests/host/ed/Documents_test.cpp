/*
 * Checks the life of documents in the document manager: creation, notices to reactors, iteration,
 * choice of the current document, shutdown and nested transactions. HostSession starts each test
 * with one current document whose database is also the working database. These are two separate
 * settings, and each becomes null when the document behind it is destroyed. A reactor that writes
 * its notices down as text lets the tests compare their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcApDocManager.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "tests/support/HostSession.h"

namespace {

// Notes each notification and checks that a document about to be destroyed still has its
// database.
class NotingReactor : public AcApDocManagerReactor {
  public:
    void documentCreated(AcApDocument* document) override {
        notes.push_back(L"created " + name(document));
    }
    void documentToBeDestroyed(AcApDocument* document) override {
        notes.push_back(L"to be destroyed " + name(document));
        // The state is read during the notice, because the document can't be asked afterwards. A
        // valid model space id shows that the database is still usable, not just that the pointer
        // is set.
        databaseAliveAtNotice =
            document->database() != nullptr && document->database()->modelSpaceId().isValid();
    }
    // This notice carries the file name rather than a document pointer, since the document is gone
    // by then.
    void documentDestroyed(const wchar_t* fileName) override {
        notes.push_back(std::wstring(L"destroyed ") + fileName);
    }

    static std::wstring name(AcApDocument* document) { return document->fileName(); }

    std::vector<std::wstring> notes;
    bool databaseAliveAtNotice = false;
};

using Documents = vqtest::HostSession;

TEST_F(Documents, SessionStartsWithOneCurrentWorkingDocument) {
    ASSERT_NE(acDocManager, nullptr);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(acDocManager->curDocument(), document());
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), document()->database());
    EXPECT_TRUE(database()->modelSpaceId().isValid());
}

TEST_F(Documents, ReactorsHearOfDocumentsAndTheDatabaseLivesUntilTheNotice) {
    NotingReactor reactor;
    acDocManager->addReactor(&reactor);
    // If the second registration counted, each notice would be noted twice and the list below
    // would have six entries instead of three.
    acDocManager->addReactor(&reactor);  // added once only
    // The database moves into the document through the unique_ptr; the returned pointer is a plain
    // reference that ends with destroyDocument.
    AcApDocument* second =
        acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Floor2.dwg");
    EXPECT_EQ(acDocManager->destroyDocument(second), Acad::eOk);
    // The reactor lives on the stack and the manager was given its address, so it is taken out
    // before the test returns.
    acDocManager->removeReactor(&reactor);
    EXPECT_EQ(acDocManager->destroyDocument(second), Acad::eInvalidInput);

    const std::vector<std::wstring> expected = {
        L"created Floor2.dwg", L"to be destroyed Floor2.dwg", L"destroyed Floor2.dwg"};
    EXPECT_EQ(reactor.notes, expected);
    EXPECT_TRUE(reactor.databaseAliveAtNotice);
}

TEST_F(Documents, DestroyingTheCurrentDocumentLeavesNoCurrentAndNoWorkingDatabase) {
    AcApDocument* other =
        acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Other.dwg");
    // Moves the working database to the second document while the first stays current, so that the
    // two settings can be seen to change separately.
    acdbHostApplicationServices()->setWorkingDatabase(other->database());
    EXPECT_EQ(acDocManager->curDocument(), document());  // the working database may differ

    EXPECT_EQ(acDocManager->destroyDocument(document()), Acad::eOk);
    EXPECT_EQ(acDocManager->curDocument(), nullptr);
    // The destroyed document did not own the working database, so that setting is untouched.
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), other->database());

    EXPECT_EQ(acDocManager->destroyDocument(other), Acad::eOk);
    // Now the owner of the working database is gone, and the setting is cleared with it.
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

TEST_F(Documents, IteratorWalksDocumentsInTheOrderTheyWereMade) {
    acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"B.dwg");
    acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"C.dwg");
    // The caller owns the iterator, hence the unique_ptr.
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    std::vector<std::wstring> names;
    for (; !it->done(); it->step()) names.push_back(it->document()->fileName());
    // Drawing1.dwg is the document the session made before the test began, so it comes first.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Drawing1.dwg", L"B.dwg", L"C.dwg"}));
    // Past the end the iterator gives null instead of the last document.
    EXPECT_EQ(it->document(), nullptr);
}

TEST_F(Documents, SetCurDocumentRefusesAStranger) {
    // Built directly and not through createDocument, so the manager does not know it.
    AcApDocument stranger(std::make_unique<AcDbDatabase>(), L"Stranger.dwg");
    EXPECT_EQ(acDocManager->setCurDocument(&stranger), Acad::eInvalidInput);
    EXPECT_EQ(acDocManager->curDocument(), document());
    // Null is accepted, unlike the stranger, and means that no document is current.
    EXPECT_EQ(acDocManager->setCurDocument(nullptr), Acad::eOk);
    EXPECT_EQ(acDocManager->curDocument(), nullptr);
}

TEST_F(Documents, ShutDownSendsTheNoticesAndLeavesNoManager) {
    NotingReactor reactor;
    acDocManager->addReactor(&reactor);
    vqed::ShutDownDocumentManager();
    EXPECT_EQ(acDocManager, nullptr);
    // There is no "created" note, because the reactor was added after the session's document was
    // made.
    EXPECT_EQ(reactor.notes, (std::vector<std::wstring>{L"to be destroyed Drawing1.dwg",
                                                        L"destroyed Drawing1.dwg"}));
    // Starting again gives an empty manager; the session's document does not come back.
    vqed::StartDocumentManager();
    ASSERT_NE(acDocManager, nullptr);
    EXPECT_EQ(acDocManager->documentCount(), 0);
}

TEST_F(Documents, TransactionsNestAndEndInReverseOrder) {
    AcTransactionManager* transactions = document()->transactionManager();
    ASSERT_NE(transactions, nullptr);
    AcTransaction* outer = transactions->startTransaction();
    AcTransaction* inner = transactions->startTransaction();
    EXPECT_EQ(transactions->numActiveTransactions(), 2);
    EXPECT_EQ(transactions->topTransaction(), inner);
    // Ends the innermost transaction, which makes the outer one the top again.
    EXPECT_EQ(transactions->endTransaction(), Acad::eOk);
    EXPECT_EQ(transactions->topTransaction(), outer);
    EXPECT_EQ(transactions->abortTransaction(), Acad::eOk);
    EXPECT_EQ(transactions->numActiveTransactions(), 0);
    // With none active the call is refused and leaves the counts alone: one commit from the inner
    // transaction, one abort from the outer.
    EXPECT_EQ(transactions->endTransaction(), Acad::eNotApplicable);
    EXPECT_EQ(transactions->committedCount(), 1);
    EXPECT_EQ(transactions->abortedCount(), 1);
}

}  // namespace
