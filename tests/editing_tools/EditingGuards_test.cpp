// The scoped editing guards: erasure, hiding and highlighting at scope end, undo recording,
// layer locks and freezes, and one transaction of the current document.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editing/CDisableUndo.h"
#include "editing/CEraseEnt.h"
#include "editing/CHighLightManager.h"
#include "editing/CInvisibleEnt.h"
#include "editing/CLayerUnlock.h"
#include "editing/CTransactionManager.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/AcApDocManager.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "support/arxbase/VqFunEnt.h"
#include "support/arxbase/VqLayer.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using arxtest::AppendLine;
using arxtest::AppendLines;
using arxtest::IsHighlighted;
using arxtest::IsVisible;

using EditingGuards = vqtest::HostSession;

TEST_F(EditingGuards, EraseEntErasesAtScopeEndUndoablyOrForGood) {
    // When setUndo is false, SetUndo is not called and the undo value is not used, so that case
    // tests the guard's own default.
    struct Case {
        const char* name;
        bool setUndo;
        int undo;
        bool permanent;
    };
    // The default acts like flag 1: the lines are erased but can be brought back. Flags 0 and 2
    // both erase for good.
    for (const Case& c : {Case{"default flag", false, 0, false}, Case{"flag 1", true, 1, false},
                          Case{"flag 0", true, 0, true}, Case{"flag 2", true, 2, true}}) {
        // Every case needs new lines because the previous ones are gone. The third line is never
        // listed and has to survive.
        const AcDbObjectIdArray ids = AppendLines(database(), 3);
        {
            CEraseEnt guard(ids[0]);
            guard.Add(ids[1]);
            guard.Add(ids[1]);  // listed twice: erased once, no harm
            if (c.setUndo) guard.SetUndo(c.undo);
            // Adding an id only lists it; the erasing happens in the destructor.
            EXPECT_FALSE(ids[0].isErased()) << c.name;
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(ids[i].isErased()) << c.name;
            EXPECT_EQ(ids[i].isPermanentlyErased(), c.permanent) << c.name;
        }
        EXPECT_FALSE(ids[2].isErased()) << c.name;
    }
}

TEST_F(EditingGuards, EraseEntCopiesActOnTheirOwnLists) {
    const AcDbObjectIdArray ids = AppendLines(database(), 3);
    {
        // The copy takes over the list as it is at that moment and erases ids[0] when its inner
        // scope closes. The original still lists that erased line, must cope with it at its own
        // end, and also erases ids[1], which was added after the copy was made.
        CEraseEnt original(ids[0]);
        { const CEraseEnt copy(original); }
        EXPECT_TRUE(ids[0].isErased()) << "the copy erased its list at its own end";
        original.Add(ids[1]);
    }
    EXPECT_TRUE(ids[1].isErased()) << "the original still acts at its end";
    EXPECT_FALSE(ids[2].isErased());
}

TEST_F(EditingGuards, InvisibleEntHidesForTheScopeAndShowsEveryListedEntityAfter) {
    const AcDbObjectIdArray ids = AppendLines(database(), 3);
    AcDbObjectIdArray hiddenBefore;
    hiddenBefore.append(ids[1]);
    // One line is hidden before the guard exists, to show what the guard does with a state it did
    // not cause.
    ASSERT_EQ(VqFun::ent::SetEntVisible(hiddenBefore, 0), 1);
    {
        // The guard needs a name: an unnamed temporary would end at the semicolon and show the
        // lines again at once.
        const CInvisibleEnt guard(ids);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsVisible(ids[i])) << i;
    }
    // The line hidden beforehand is visible now too. The guard does not remember earlier states,
    // so it should not be given entities that must stay hidden.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsVisible(ids[i])) << i;

    const AcDbObjectId single = AppendLine(database());
    {
        const CInvisibleEnt guard(single);
        EXPECT_FALSE(IsVisible(single));
    }
    EXPECT_TRUE(IsVisible(single));
}

TEST_F(EditingGuards, HighLightManagerHighlightsWhatItListsUntilItsEnd) {
    const AcDbObjectIdArray ids = AppendLines(database(), 4);
    {
        // Highlighting starts in the constructor and, for ids added later, in Append. The end of
        // the scope removes it from everything listed, however it was added.
        CHighLightManager guard(ids[0]);
        EXPECT_TRUE(IsHighlighted(ids[0]));
        EXPECT_FALSE(IsHighlighted(ids[1]));
        AcDbObjectIdArray more;
        more.append(ids[1]);
        more.append(ids[2]);
        guard.Append(more);
        guard.Append(ids[3]);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsHighlighted(ids[i])) << i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(IsHighlighted(ids[i])) << i;

    {
        // The constructor for an array highlights the whole list without any call to Append.
        const CHighLightManager guard(ids);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsHighlighted(ids[i])) << i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(IsHighlighted(ids[i])) << i;
}

TEST_F(EditingGuards, DisableUndoTurnsRecordingOffAndOnWhateverItWas) {
    AcDbDatabase side;
    struct Case {
        const char* name;
        AcDbDatabase* given;
        AcDbDatabase* affected;
        bool before;
    };
    // A null database stands for the working one. Each is tried with recording on and off
    // beforehand.
    for (const Case& c :
         {Case{"working, on", nullptr, database(), true},
          Case{"working, off", nullptr, database(), false}, Case{"named, on", &side, &side, true},
          Case{"named, off", &side, &side, false}}) {
        // The argument says whether to disable, so the wanted state has to be negated.
        c.affected->disableUndoRecording(!c.before);
        {
            const CDisableUndo guard(c.given);
            EXPECT_FALSE(c.affected->undoRecording()) << c.name;
        }
        // Recording is on afterwards even where it was off before, because the guard does not
        // restore the earlier state. With nested guards on one database, the end of the inner one
        // therefore turns recording on for the rest of the outer scope.
        EXPECT_TRUE(c.affected->undoRecording()) << c.name;
    }
    EXPECT_TRUE(database()->undoRecording()) << "the side database's guard left it alone";
}

TEST_F(EditingGuards, DisableUndoAndLayerUnlockDoNothingWithoutADatabase) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Recording is off in advance because a guard that still reached this database would switch it
    // on at its end. Staying off shows that it was not touched.
    database()->disableUndoRecording(true);
    { const CDisableUndo guard; }
    EXPECT_FALSE(database()->undoRecording());
    { const CLayerUnlock guard; }
}

class LayerUnlockGuard : public vqtest::HostSession {
  protected:
    // Returns nothing because the fatal assertions inside require it; the caller goes on after a
    // failure, which then shows up in its own checks.
    void AddLayer(const wchar_t* name, bool locked, bool frozen) {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(database()->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbLayerTableRecord();
        record->setName(name);
        record->setIsLocked(locked);
        record->setIsFrozen(frozen);
        // The table owns the record once it is added, so the record is closed and never deleted.
        ASSERT_EQ(layers->add(record), Acad::eOk);
        record->close();
        layers->close();
    }

    CStringArray Locked() {
        CStringArray names;
        VqLayer::GetLayersLocked(database(), names);
        return names;
    }
    CStringArray Frozen() {
        CStringArray names;
        VqLayer::GetLayersFreeze(database(), names);
        return names;
    }
    // Copies the names into a vector, which can be compared as a whole with an expected list,
    // order included.
    static std::vector<CString> Names(const CStringArray& names) {
        std::vector<CString> list;
        for (int i = 0; i < names.GetSize(); ++i) list.push_back(names[i]);
        return list;
    }
    static CStringArray One(const wchar_t* name) {
        CStringArray names;
        names.Add(name);
        return names;
    }
};

TEST_F(LayerUnlockGuard, OpensLockedAndFrozenLayersAndClosesExactlyThoseAgain) {
    AddLayer(L"Locked", true, false);
    AddLayer(L"Frozen", false, true);
    AddLayer(L"Both", true, true);
    AddLayer(L"Open", false, false);
    {
        // The locked and the frozen layers are listed separately. The layer Both is in the two
        // lists and has to get both states back.
        const CLayerUnlock guard(database());
        EXPECT_TRUE(Names(Locked()).empty());
        EXPECT_TRUE(Names(Frozen()).empty());
        VqLayer::LockLayer(database(), One(L"Open"), 1);  // someone else locks it meanwhile
    }
    // The names come in the order in which the layers were added. Open is still locked because the
    // guard closes again only what it opened itself and does not reset the other layers.
    EXPECT_EQ(Names(Locked()), (std::vector<CString>{L"Locked", L"Both", L"Open"}));
    EXPECT_EQ(Names(Frozen()), (std::vector<CString>{L"Frozen", L"Both"}));
}

TEST_F(LayerUnlockGuard, ADrawingWithNothingLockedOrFrozenStaysSo) {
    AddLayer(L"Open", false, false);
    {
        // With empty lists the guard must not lock or freeze anything at its end.
        const CLayerUnlock guard;  // the working database
        EXPECT_TRUE(Names(Locked()).empty());
    }
    EXPECT_TRUE(Names(Locked()).empty());
    EXPECT_TRUE(Names(Frozen()).empty());
}

class TransactionGuard : public vqtest::HostSession {
  protected:
    AcTransactionManager* Transactions() const { return document()->transactionManager(); }
};

TEST_F(TransactionGuard, CommitsTheTransactionItStarted) {
    // With a transaction already running, the count goes from 1 to 2 and back to 1, so the guard
    // is seen to end just its own and leave the caller's active.
    Transactions()->startTransaction();  // the caller's own, below the guard's
    {
        const CTransactionManager guard;
        EXPECT_EQ(Transactions()->numActiveTransactions(), 2);
    }
    EXPECT_EQ(Transactions()->numActiveTransactions(), 1);
    EXPECT_EQ(Transactions()->committedCount(), 1);
}

TEST_F(TransactionGuard, WithoutACurrentDocumentNothingHappensAtEitherEnd) {
    // The guard finds no document when it is constructed and must remember that, instead of asking
    // again for the current document at its end.
    ASSERT_EQ(acDocManager->setCurDocument(nullptr), Acad::eOk);
    {
        const CTransactionManager guard;
        // A document that becomes current during the scope keeps its own transaction.
        ASSERT_EQ(acDocManager->setCurDocument(document()), Acad::eOk);
        Transactions()->startTransaction();
    }
    // The transaction started inside the scope is still active and nothing was committed. A guard
    // that asked for the current document at its end would have committed it.
    EXPECT_EQ(Transactions()->numActiveTransactions(), 1);
    EXPECT_EQ(Transactions()->committedCount(), 0);
}

TEST_F(TransactionGuard, CommitsOnItsOwnDocumentEvenWhenAnotherBecameCurrent) {
    AcApDocument* other =
        acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Drawing2.dwg");
    {
        const CTransactionManager guard;
        ASSERT_EQ(acDocManager->setCurDocument(other), Acad::eOk);
        // Gives the other document a transaction that a guard going by the current document would
        // commit by mistake.
        other->transactionManager()->startTransaction();
    }
    EXPECT_EQ(Transactions()->numActiveTransactions(), 0);
    // The commit went to the document that was current when the guard was constructed.
    EXPECT_EQ(Transactions()->committedCount(), 1);
    EXPECT_EQ(other->transactionManager()->numActiveTransactions(), 1);
}

TEST_F(TransactionGuard, ADocumentClosedDuringTheScopeIsLeftAlone) {
    AcApDocument* other =
        acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Drawing2.dwg");
    // Made current first, so that the guard starts its transaction on the document that is about
    // to be closed.
    ASSERT_EQ(acDocManager->setCurDocument(other), Acad::eOk);
    {
        const CTransactionManager guard;
        // Closing the document ends the life of its transaction manager as well, so the guard has
        // to find out at its end that the document is gone before it uses it.
        ASSERT_EQ(acDocManager->destroyDocument(other), Acad::eOk);
    }
    // The session's own document never had a transaction, and the guard must not turn to it as a
    // substitute.
    EXPECT_EQ(Transactions()->numActiveTransactions(), 0);
}

}  // namespace
