// Named views and visual styles.
#include "editing/NamedViews.h"

#include <gtest/gtest.h>

#include <memory>

#include "editing/VisualStyles.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/DbTestHooks.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Views.h"
#include "support/arxbase/VQSystemVar.h"
#include "tests/support/HostSession.h"

namespace {

class NamedViews : public vqtest::HostSession {
  protected:
    // A view record outside any database.
    static std::unique_ptr<AcDbViewTableRecord> NewView(const wchar_t* name) {
        // The later tests count on these numbers: the height returns as VIEWSIZE, the target in
        // the recorded host call, and the centre as an offset in VIEWCTR.
        auto record = std::make_unique<AcDbViewTableRecord>();
        record->setName(name);
        record->setCenterPoint(AcGePoint2d(10, 20));
        record->setHeight(250);
        record->setTarget(AcGePoint3d(1, 2, 3));
        return record;
    }

    AcDbObjectId AddView(const wchar_t* name) {
        std::unique_ptr<AcDbViewTableRecord> record = NewView(name);
        AcDbObjectId id;
        EXPECT_EQ(ViewportFun::CreateView(database(), name, record.get(), id), 1);
        record.release();  // filed and closed
        return id;
    }

    // Erased records stay in the table's id list, so only live ones are counted. A table that does
    // not open gives -1, which cannot match an expected count.
    int ViewCount() {
        AcDbViewTable* table = nullptr;
        EXPECT_EQ(database()->getViewTable(table, AcDb::kForRead), Acad::eOk);
        if (table == nullptr) return -1;
        int live = 0;
        for (const AcDbObjectId& id : table->recordIds()) live += id.isErased() ? 0 : 1;
        table->close();
        return live;
    }
};

TEST_F(NamedViews, CreateViewFilesANewViewAndHasViewFindsIt) {
    AcDbObjectId none;
    EXPECT_EQ(ViewportFun::HasView(database(), L"Plan", none), 0);
    EXPECT_TRUE(none.isNull());
    const AcDbObjectId id = AddView(L"Plan");
    ASSERT_FALSE(id.isNull());
    // An open for write succeeds only when nobody else has the object open, so this proves that
    // CreateView closed the record after filing it.
    AcDbObject* reopened = nullptr;
    ASSERT_EQ(acdbOpenObject(reopened, id, AcDb::kForWrite), Acad::eOk) << "closed after filing";
    reopened->close();
    AcDbObjectId found;
    // View names ignore letter case, unlike the keys of the material and visual style
    // dictionaries.
    EXPECT_EQ(ViewportFun::HasView(database(), L"PLAN", found), 1);
    EXPECT_EQ(found, id);
    EXPECT_EQ(ViewportFun::HasView(nullptr, L"Plan", found), 0);
}

TEST_F(NamedViews, CreateViewForANameThatExistsGivesTheExistingView) {
    const AcDbObjectId existing = AddView(L"Plan");
    std::unique_ptr<AcDbViewTableRecord> second = NewView(L"Other");
    AcDbObjectId id;
    // The result is 1 although the record is not filed: the id names the existing view, and the
    // unique_ptr goes on to delete the unused record.
    EXPECT_EQ(ViewportFun::CreateView(database(), L"Plan", second.get(), id), 1);
    EXPECT_EQ(id, existing);
    EXPECT_TRUE(second->isNewObject()) << "the record stays the caller's";
    EXPECT_EQ(ViewCount(), 1);
}

TEST_F(NamedViews, CreateViewFailuresLeaveTheRecordToTheCaller) {
    AddView(L"Plan");
    // In the last case the requested name, Elevation, is free, but the record itself is called
    // Plan. The lookup by name finds nothing, and the failure comes only when the record is added
    // to the table.
    const struct {
        const char* name;
        AcDbDatabase* db;
        const wchar_t* recordName;
        bool refuseTable;
    } cases[] = {
        {"no database", nullptr, L"Elevation", false},
        {"table refused", database(), L"Elevation", true},
        {"record name taken", database(), L"Plan", false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<AcDbViewTableRecord> record = NewView(c.recordName);
        if (c.refuseTable) vqdb::testhooks::RefuseOpen(database()->viewTableId());
        AcDbObjectId id;
        EXPECT_EQ(ViewportFun::CreateView(c.db, L"Elevation", record.get(), id), 0) << c.name;
        // Runs for every case, including those that refused nothing, so the table opens again for
        // the next case and for the final count.
        vqdb::testhooks::AllowOpen(database()->viewTableId());
        EXPECT_TRUE(record->isNewObject()) << c.name;
        EXPECT_TRUE(id.isNull()) << c.name;
    }
    EXPECT_EQ(ViewCount(), 1);
}

TEST_F(NamedViews, SetCurViewMakesTheViewCurrent) {
    AddView(L"Plan");
    // The lookup ignores case, and the host receives the stored record with its own spelling,
    // Plan.
    EXPECT_EQ(ViewportFun::SetCurView(database(), L"plan"), 1);
    ASSERT_EQ(vqed::ViewCalls().size(), 1u);
    EXPECT_EQ(vqed::ViewCalls()[0].function, L"acedSetCurrentView");
    EXPECT_EQ(vqed::ViewCalls()[0].name, L"Plan");
    EXPECT_TRUE(vqed::ViewCalls()[0].target.isEqualTo(AcGePoint3d(1, 2, 3)));
    double size = 0.0;
    EXPECT_EQ(CVQSystemVar().GetVar(L"VIEWSIZE", size), 1);
    EXPECT_EQ(size, 250.0);

    // Neither a missing view nor a null database reaches the host: the number of recorded calls
    // stays at one.
    EXPECT_EQ(ViewportFun::SetCurView(database(), L"Missing"), 0);
    EXPECT_EQ(ViewportFun::SetCurView(nullptr, L"Plan"), 0);
    EXPECT_EQ(vqed::ViewCalls().size(), 1u);
}

TEST_F(NamedViews, SetCurViewWithATargetLeavesTheStoredViewAlone) {
    const AcDbObjectId id = AddView(L"Plan");
    EXPECT_EQ(ViewportFun::SetCurView(database(), L"Plan", AcGePoint3d(100, 200, 0)), 1);
    ASSERT_EQ(vqed::ViewCalls().size(), 1u);
    EXPECT_EQ(vqed::ViewCalls()[0].name, L"Plan");
    EXPECT_TRUE(vqed::ViewCalls()[0].target.isEqualTo(AcGePoint3d(100, 200, 0)));
    AcGePoint3d centre;
    EXPECT_EQ(CVQSystemVar().GetVar(L"VIEWCTR", centre), 1);
    // The view centre is the target plus the record's own centre: 100 + 10 and 200 + 20 give 110,
    // 220.
    EXPECT_TRUE(centre.isEqualTo(AcGePoint3d(110, 220, 0)));
    // Reads the record back from the drawing to show that the given target applied to this one
    // call and the stored 1, 2, 3 was not overwritten.
    AcDbViewTableRecord* stored = nullptr;
    ASSERT_EQ(acdbOpenObject(stored, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(stored->target().isEqualTo(AcGePoint3d(1, 2, 3)));
    stored->close();
    EXPECT_EQ(ViewportFun::SetCurView(database(), L"Missing", AcGePoint3d(0, 0, 0)), 0);
}

TEST_F(NamedViews, SetCurViewOfAViewThatDoesNotOpenFails) {
    const AcDbObjectId id = AddView(L"Plan");
    // The name is still found in the table; it is opening the record that fails, for both
    // overloads.
    vqdb::testhooks::RefuseOpen(id);
    EXPECT_EQ(ViewportFun::SetCurView(database(), L"Plan"), 0);
    EXPECT_EQ(ViewportFun::SetCurView(database(), L"Plan", AcGePoint3d(0, 0, 0)), 0);
    vqdb::testhooks::AllowOpen(id);
    EXPECT_TRUE(vqed::ViewCalls().empty());
}

using VisualStyles = vqtest::HostSession;

TEST_F(VisualStyles, StylesAreFoundByTheirNamesInTheStyleDictionary) {
    AcDbDictionary* styles = nullptr;
    ASSERT_EQ(database()->getVisualStyleDictionary(styles, AcDb::kForRead), Acad::eOk);
    // The expected ids come straight from the dictionary, so the functions are not checked against
    // their own answers.
    AcDbObjectId realistic, wireframe, conceptual;
    ASSERT_EQ(styles->getAt(L"Realistic", realistic), Acad::eOk);
    ASSERT_EQ(styles->getAt(L"2dWireframe", wireframe), Acad::eOk);
    ASSERT_EQ(styles->getAt(L"Conceptual", conceptual), Acad::eOk);
    styles->close();

    AcDbObjectId id;
    EXPECT_EQ(ViewportFun::GetVisualStype_Real(database(), id), 1);
    EXPECT_EQ(id, realistic);
    EXPECT_EQ(ViewportFun::GetVisualStype_2DWireFrame(database(), id), 1);
    EXPECT_EQ(id, wireframe);
    EXPECT_EQ(ViewportFun::GetVisualStype_Real(database(), L"Conceptual", id), 1);
    EXPECT_EQ(id, conceptual);
    EXPECT_EQ(ViewportFun::GetVisualStype_Real(database(), L"realistic", id), 0)
        << "dictionary keys are exact";
    // A failed lookup leaves the id as it was, here the one from the previous call, so callers
    // must go by the result and not by the id.
    EXPECT_EQ(id, conceptual);
    EXPECT_EQ(ViewportFun::GetVisualStype_Real(nullptr, id), 0);
}

}  // namespace
