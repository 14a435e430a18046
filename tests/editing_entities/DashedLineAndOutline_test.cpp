/*
 * Checks two helpers on a live drawing: one adds a highlighted line between two points, the other
 * collects the entities inside or crossing a closed outline. Both return 1 on success and 0 on
 * failure. Objects opened to look at results are closed again, and a test that disturbs the
 * drawing's state puts it back before going on.
 */
#include <gtest/gtest.h>

#include "editing/DashedLine.h"
#include "editing/OutlineSelection.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/core/DbTestHooks.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "tests/editing_entities/EntityFixture.h"

namespace {

using vqtest::Ids;

class DashedLineAndOutline : public vqtest::EntitySession {};

TEST_F(DashedLineAndOutline, TheLineIsContinuousColouredAndHighlighted) {
    AcDbObjectId id;
    ASSERT_EQ(VqFun::ent::CreateDashedLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 1, id), 1);
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    // Whatever the function's name suggests, the line has the continuous linetype.
    EXPECT_EQ(line->linetypeId(), database()->continuousLinetype());
    EXPECT_EQ(line->colorIndex(), 1);
    EXPECT_TRUE(line->isHighlighted());
    EXPECT_EQ(line->endPoint(), AcGePoint3d(5, 0, 0));
    line->close();
}

TEST_F(DashedLineAndOutline, NoLineWithoutADrawingOrAnAppend) {
    AcDbObjectId id;
    vqdb::testhooks::RefuseAppends(database());
    EXPECT_EQ(VqFun::ent::CreateDashedLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 1, id), 0);
    // Appends are allowed again first, so the next failure can only come from the missing drawing.
    vqdb::testhooks::RefuseAppends(database(), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(VqFun::ent::CreateDashedLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 1, id), 0);
    acdbHostApplicationServices()->setWorkingDatabase(database());
    // Exactly one alert is expected: the refused append before it fails silently.
    EXPECT_EQ(Alerts(), std::vector<std::wstring>{L"No database!"});
}

TEST_F(DashedLineAndOutline, GetObjInViewSelectsInsideAndCrossing) {
    // An outline (0, 0)-(100, 0)-(100, 100) back to (0, 100) over an arc bulging left.
    auto* outline = new AcDbPolyline();
    outline->addVertexAt(0, AcGePoint2d(0, 0));
    outline->addVertexAt(1, AcGePoint2d(100, 0));
    outline->addVertexAt(2, AcGePoint2d(100, 100));
    // The bulge of 1.0 makes the closing segment a half circle of radius 50 about (0, 50),
    // reaching x = -50. The line from x = -40 to -30 is inside only if the arc is followed; a
    // straight chord at x = 0 would miss it.
    outline->addVertexAt(3, AcGePoint2d(0, 100), 1.0);
    outline->setClosed(true);
    const AcDbObjectId outlineId = Append(outline);
    const AcDbObjectId inside = AddLine(AcGePoint3d(10, 10, 0), AcGePoint3d(20, 20, 0));
    const AcDbObjectId inArcBulge = AddLine(AcGePoint3d(-40, 50, 0), AcGePoint3d(-30, 50, 0));
    const AcDbObjectId crossing = AddLine(AcGePoint3d(50, 50, 0), AcGePoint3d(200, 50, 0));
    AddLine(AcGePoint3d(300, 300, 0), AcGePoint3d(310, 300, 0));  // outside

    // The list starts with one id to show that results are added without clearing it, which is why
    // the outline appears twice below.
    AcDbObjectIdArray byId = Ids({outlineId});
    EXPECT_EQ(VqFun::ent::GetObjInView(outlineId, byId), 1);
    EXPECT_EQ(byId, Ids({outlineId, outlineId, inside, inArcBulge, crossing}))
        << "appended; the outline lies on its own polygon";

    AcDbPolyline* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, outlineId, AcDb::kForRead), Acad::eOk);
    // Starting empty, this overload's list holds the outline just once.
    AcDbObjectIdArray byPolyline;
    EXPECT_EQ(VqFun::ent::GetObjInView(*opened, byPolyline), 1);
    opened->close();
    EXPECT_EQ(byPolyline, Ids({outlineId, inside, inArcBulge, crossing}));

    AcDbObjectIdArray none;
    EXPECT_EQ(VqFun::ent::GetObjInView(inside, none), 0) << "a line is no outline";
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace
