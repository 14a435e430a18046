#include "frame/DocData.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "tests/support/HostSession.h"

namespace {

using DocumentRecords = vqtest::HostSession;

TEST_F(DocumentRecords, LookUpInsertsAFreshRecordWithZeroScreenPointAndAxis) {
    AsdkDataManager<CDocData>& manager = VqModule::DocDataManager();
    CDocData& record = manager.docData(document());
    EXPECT_TRUE(manager.hasRecord(document()));
    EXPECT_TRUE(record.m_screenPt.isEqualTo(AcGePoint3d(0.0, 0.0, 0.0)));
    EXPECT_TRUE(record.m_normal.isZeroLength());

    record.m_bFirst = 1;
    EXPECT_EQ(&manager.docData(), &record) << "the current document's record";
    EXPECT_EQ(manager.docData(document()).m_bFirst, 1);
}

TEST_F(DocumentRecords, ADocumentAboutToBeDestroyedLosesOnlyItsOwnRecord) {
    AsdkDataManager<CDocData>& manager = VqModule::DocDataManager();
    AcApDocument* other =
        acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Other.dwg");
    manager.docData(document()).m_bFirst = 7;
    manager.docData(other).m_bFirst = 1;

    ASSERT_EQ(acDocManager->destroyDocument(other), Acad::eOk);
    EXPECT_FALSE(manager.hasRecord(other));
    ASSERT_TRUE(manager.hasRecord(document()));
    EXPECT_EQ(manager.docData(document()).m_bFirst, 7);

    AcApDocument* third =
        acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Third.dwg");
    EXPECT_TRUE(manager.docData(third).m_normal.isZeroLength());
    EXPECT_EQ(manager.docData(document()).m_bFirst, 7);
}

}  // namespace
