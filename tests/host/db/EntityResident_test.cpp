// The entity classes inside a database: opened, drawn, numbered, intersected and cloned as
// resident objects.

#include <gtest/gtest.h>

#include "host/db/entities/AcDbArc.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/core/DbTestHooks.h"
#include "host/gi/GiRecorder.h"
#include "tests/host/db/EntityTestSupport.h"

namespace {

using enttest::kPi;
using enttest::Near;

// Hands a new entity to a space of the database and returns its id. The append leaves the entity
// open, so it is closed here along with the space; from then on the caller should open the object
// again through its id and not use the old pointer.
AcDbObjectId append(AcDbDatabase& db, AcDbObjectId spaceId, AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, spaceId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
}

AcDbObjectId viewport(AcDbDatabase& db, bool on) {
    auto* vp = new AcDbViewport();
    vp->setCenterPoint(AcGePoint3d(100, 100, 0));
    vp->setWidth(50);
    vp->setHeight(40);
    if (on) vp->setOn();
    return append(db, db.paperSpaceId(), vp);
}

int numberOf(AcDbObjectId id) {
    AcDbViewport* vp = nullptr;
    EXPECT_EQ(acdbOpenObject(vp, id, AcDb::kForRead), Acad::eOk);
    const int number = vp->number();
    // Closed before returning, so that a later open for write does not meet an object still open
    // for read.
    vp->close();
    return number;
}

// Follows the numbers through switching: the first viewport gets 2, the second 3, the first gives
// up 2, and the third then takes 2 and not 4.
TEST(EntityResident, ViewportsNumberFromTwoWhenSwitchedOn) {
    AcDbDatabase db;
    AcDbViewport loose;
    EXPECT_EQ(loose.number(), 0) << "off until switched on";
    const AcDbObjectId first = viewport(db, false);
    const AcDbObjectId second = viewport(db, false);
    // Being in the database is not enough for a number; the viewport stays at 0 until setOn.
    EXPECT_EQ(numberOf(first), 0);
    AcDbViewport* vp = nullptr;
    ASSERT_EQ(acdbOpenObject(vp, first, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(vp->setOn(), Acad::eOk);
    vp->close();
    ASSERT_EQ(acdbOpenObject(vp, second, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(vp->setOn(), Acad::eOk);
    vp->close();
    EXPECT_EQ(numberOf(first), 2);
    EXPECT_EQ(numberOf(second), 3);
    // A number freed by switching off is given again.
    ASSERT_EQ(acdbOpenObject(vp, first, AcDb::kForWrite), Acad::eOk);
    vp->setOff();
    vp->close();
    const AcDbObjectId third = viewport(db, false);
    ASSERT_EQ(acdbOpenObject(vp, third, AcDb::kForWrite), Acad::eOk);
    vp->setOn();
    vp->close();
    EXPECT_EQ(numberOf(third), 2);
}

TEST(EntityResident, QueriesOnOpenEntitiesAndIntersectionsBetweenThem) {
    AcDbDatabase db;
    auto* pl = new AcDbPolyline();
    // A bulge of 1 makes a counter-clockwise half circle about (1, 0) with radius 1; going from
    // (0, 0) to (2, 0) it passes below the chord, with (1, -1) at parameter 0.5.
    pl->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    pl->addVertexAt(1, AcGePoint2d(2, 0));
    const AcDbObjectId plId = append(db, db.modelSpaceId(), pl);
    const AcDbObjectId lineId =
        append(db, db.modelSpaceId(), new AcDbLine(AcGePoint3d(1, -5, 0), AcGePoint3d(1, 5, 0)));

    AcDbCurve* curve = nullptr;
    AcDbEntity* other = nullptr;
    ASSERT_EQ(acdbOpenObject(curve, plId, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbEntity(other, lineId, AcDb::kForRead), Acad::eOk);
    // The count is taken before the queries, so what matters is the change and not its absolute
    // value.
    const int violations = vqdb::testhooks::OpenStateViolations();
    AcGePoint3d p;
    ASSERT_EQ(curve->getPointAtParam(0.5, p), Acad::eOk);
    EXPECT_TRUE(Near(p, AcGePoint3d(1, -1, 0)));
    AcGePoint3dArray points;
    ASSERT_EQ(curve->intersectWith(other, AcDb::kOnBothOperands, points), Acad::eOk);
    // The line x = 1 meets the full circle at (1, 1) and (1, -1), but the polyline contains just
    // the lower half.
    EXPECT_TRUE(enttest::SamePoints(points, {{1, -1, 0}}));
    EXPECT_EQ(vqdb::testhooks::OpenStateViolations(), violations)
        << "queries need only a read open";
    curve->close();
    other->close();

    AcDbArc* wrong = nullptr;
    // The id is good but names a polyline, so opening it as an arc fails; with nothing opened,
    // there is nothing to close.
    EXPECT_EQ(acdbOpenObject(wrong, plId, AcDb::kForRead), Acad::eNotThatKindOfClass);

    // Clones keep the geometry and are outside the database.
    ASSERT_EQ(acdbOpenObject(curve, plId, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(curve->clone()));
    curve->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isNewObject());
    ASSERT_EQ(copy->getPointAtParam(0.5, p), Acad::eOk);
    EXPECT_TRUE(Near(p, AcGePoint3d(1, -1, 0)));
}

TEST(EntityResident, SettersOnAReadOpenAreCounted) {
    AcDbDatabase db;
    const AcDbObjectId id = append(db, db.modelSpaceId(),
                                   new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
    AcDbCircle* circle = nullptr;
    ASSERT_EQ(acdbOpenObject(circle, id, AcDb::kForRead), Acad::eOk);
    const int before = vqdb::testhooks::OpenStateViolations();
    // The setter is called on an object opened for read on purpose: the test expects exactly one
    // more violation, and says nothing about whether the radius changes.
    circle->setRadius(2.0);
    EXPECT_EQ(vqdb::testhooks::OpenStateViolations(), before + 1);
    circle->close();
}

TEST(EntityResident, WorldDrawOfEveryKind) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, kPi / 2, kPi);
    AcDbCircle circle(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis, 4.0);
    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5);
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(2, 0));
    // The bulge of -1 sits on the vertex where its segment starts: a clockwise half circle from
    // (2, 2) to (4, 2), centred on (3, 2) with radius 1.
    pl.addVertexAt(2, AcGePoint2d(2, 2), -1.0);
    pl.addVertexAt(3, AcGePoint2d(4, 2));
    pl.addVertexAt(4, AcGePoint2d(4, 4));
    pl.setElevation(1.0);
    vqgi::GiRecorder recorder;
    recorder.drawDrawable(&line);
    recorder.drawDrawable(&arc);
    recorder.drawDrawable(&circle);
    recorder.drawDrawable(&ellipse);
    recorder.drawDrawable(&pl);
    const std::vector<vqgi::Primitive>& drawn = recorder.primitives();
    // The first four entities give one primitive each and the polyline gives three.
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0].kind, vqgi::PrimitiveKind::kPolyline);
    EXPECT_EQ(drawn[0].points.size(), 2u);
    EXPECT_EQ(drawn[1].kind, vqgi::PrimitiveKind::kCircularArc);
    EXPECT_NEAR(drawn[1].sweep, kPi / 2, 1e-12);
    // The start vector is a unit direction, not scaled by the radius 2; adding it to the origin
    // turns it into a point that Near can compare.
    EXPECT_TRUE(Near(AcGePoint3d::kOrigin + drawn[1].startVector, AcGePoint3d(0, 1, 0)));
    EXPECT_EQ(drawn[2].kind, vqgi::PrimitiveKind::kCircle);
    EXPECT_EQ(drawn[2].radius, 4.0);
    EXPECT_EQ(drawn[3].kind, vqgi::PrimitiveKind::kPolyline) << "the ellipse as a fine polyline";
    EXPECT_TRUE(Near(drawn[3].points.front(), drawn[3].points.back()));
    // The polyline: a straight run, its arc, and the straight run after it.
    EXPECT_EQ(drawn[4].kind, vqgi::PrimitiveKind::kPolyline);
    // Two straight segments in a row share one primitive: (0, 0), (2, 0), (2, 2), at the elevation
    // 1.
    ASSERT_EQ(drawn[4].points.size(), 3u);
    EXPECT_TRUE(Near(drawn[4].points[2], AcGePoint3d(2, 2, 1)));
    EXPECT_EQ(drawn[5].kind, vqgi::PrimitiveKind::kCircularArc);
    EXPECT_TRUE(Near(drawn[5].centre, AcGePoint3d(3, 2, 1)));
    EXPECT_NEAR(drawn[5].radius, 1.0, 1e-12);
    EXPECT_EQ(drawn[6].kind, vqgi::PrimitiveKind::kPolyline);
    EXPECT_TRUE(Near(drawn[6].points.back(), AcGePoint3d(4, 4, 1)));
}

}  // namespace
