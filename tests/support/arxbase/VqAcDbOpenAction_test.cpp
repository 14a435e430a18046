#include "support/arxbase/VqAcDbOpenAction.h"

#include <gtest/gtest.h>

#include "host/db/core/AcDbSymbolTableRecords.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

class OpenAction : public vqtest::HostSession {};

TEST_F(OpenAction, OpensOnlyItsClassAndClosesAtTheEndOfItsScope) {
    const AcDbObjectId line = arxtest::AppendLine(database());
    {
        CVqAcDbOpenAction<AcDbLayerTableRecord> layer;
        EXPECT_EQ(layer.OpenObject(line, AcDb::kForRead), Acad::eNotThatKindOfClass);
        EXPECT_EQ(layer.object(), nullptr);
        ASSERT_EQ(layer.OpenObject(database()->layerZero(), AcDb::kForWrite), Acad::eOk);
        EXPECT_STREQ(layer->name(), L"0");

        CVqAcDbOpenAction<AcDbLine> first;
        ASSERT_EQ(first.OpenObject(line, AcDb::kForWrite), Acad::eOk);
        CVqAcDbOpenAction<AcDbLine> second;
        EXPECT_EQ(second.OpenObject(line, AcDb::kForRead), Acad::eWasOpenForWrite);
        first.CloseAction();
        EXPECT_EQ(first.object(), nullptr);
        EXPECT_EQ(second.OpenObject(line, AcDb::kForWrite), Acad::eOk);
    }
    // Both closed at scope end: a write open succeeds.
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, line, AcDb::kForWrite), Acad::eOk);
    object->close();
    ASSERT_EQ(acdbOpenAcDbObject(object, database()->layerZero(), AcDb::kForWrite), Acad::eOk);
    object->close();
}

}  // namespace
