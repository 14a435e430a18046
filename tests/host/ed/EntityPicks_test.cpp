/*
 * Checks picking single entities and walking through the drawing by entity name. Lines are added
 * to the session's database, picks are queued either as a named entity or as a bare point, and
 * acedEntSel turns each into an ads_name and a pick point. Since an ads_name is only a handle for
 * the caller, the tests convert it with acdbGetObjectId before comparing it with the id they got
 * when adding the line.
 */
#include <gtest/gtest.h>

#include "Drawing.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ed/EditorInput.h"
#include "host/ed/EntityNames.h"
#include "host/ed/InputScript.h"
#include "host/ed/ScreenSelection.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Transcript.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

using EntityPicks = vqtest::HostSession;

// Goes from the name to the object id and then to the opened entity; a failure at either step
// gives an empty string. The layer is copied into a CString before the close, because the entity
// must not be used after it.
CString LayerOf(const ads_name name) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != RTNORM) return L"";
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return L"";
    const CString layer = entity->layer();
    entity->close();
    return layer;
}

TEST_F(EntityPicks, PickOfAnEntityOnAGivenLayerGivesItsNameAndPickPoint) {
    vqedtest::AddLayer(database(), L"BEAM");
    const AcDbObjectId wall = vqedtest::AddLine(database(), {0, 0, 0}, {10, 0, 0});
    const AcDbObjectId beam = vqedtest::AddLine(database(), {0, 5, 0}, {10, 5, 0}, L"BEAM");
    vqed::QueueEntity(wall, AcGePoint3d(2, 0, 0));
    vqed::QueueEntity(beam, AcGePoint3d(3, 5, 0));

    ads_name picked;
    ads_point at;
    // The caller's loop: ask until an entity on the wanted layer is picked.
    int code = RTNONE;
    // The first pass gets the wall, which is not on BEAM, so the loop asks again and the second
    // pick ends it. The code is tested before LayerOf runs, so picked is not read after a failed
    // pick.
    while ((code = acedEntSel(L"\n选择梁:", picked, at)) == RTNORM && LayerOf(picked) != L"BEAM") {
    }
    ASSERT_EQ(code, RTNORM);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, picked), RTNORM);
    EXPECT_EQ(id, beam);
    EXPECT_DOUBLE_EQ(at[0], 3);
    EXPECT_DOUBLE_EQ(at[1], 5);
    EXPECT_EQ(vqed::ShownTexts(vqed::ShownKind::kPrompt).size(), 2u);
}

TEST_F(EntityPicks, APointPicksTheEntityUnderThePickBox) {
    const AcDbObjectId lower = vqedtest::AddLine(database(), {0, 0, 0}, {10, 0, 0});
    const AcDbObjectId upper = vqedtest::AddLine(database(), {0, 0, 0}, {10, 10, 0});
    // VIEWSIZE 100 over 600 pixels: the pick box reaches half a unit.
    vqed::QueuePoint(AcGePoint3d(8, 0.3, 0));
    // The upper line rises at 45 degrees, so this point is 0.2 / sqrt(2), about 0.14, away from
    // it. The next one, (5, 2), is 2 from the lower line and about 2.1 from the upper, both beyond
    // the half unit.
    vqed::QueuePoint(AcGePoint3d(5, 5.2, 0));
    vqed::QueuePoint(AcGePoint3d(5, 2, 0));
    ads_name picked;
    ads_point at;
    AcDbObjectId id;
    ASSERT_EQ(acedEntSel(L"", picked, at), RTNORM);
    acdbGetObjectId(id, picked);
    EXPECT_EQ(id, lower);
    ASSERT_EQ(acedEntSel(L"", picked, at), RTNORM);
    acdbGetObjectId(id, picked);
    EXPECT_EQ(id, upper);
    EXPECT_EQ(acedEntSel(L"", picked, at), RTERROR);  // empty space
}

TEST_F(EntityPicks, ThePickBoxFollowsPickboxAndTheViewsScale) {
    vqedtest::AddLine(database(), {0, 0, 0}, {10, 0, 0});
    struct Case {
        short pickBox;
        double viewSize;
        double aperture;  // drawing units
    };
    // The reach is PICKBOX times VIEWSIZE over 600 pixels: 3 * 100 / 600 = 0.5, and 3 * 1200 / 600
    // = 6.
    const Case cases[] = {{3, 100, 0.5}, {6, 100, 1.0}, {3, 1200, 6.0}, {0, 100, 0.0}};
    for (const Case& c : cases) {
        resbuf value{};
        value.restype = RTSHORT;
        value.resval.rint = c.pickBox;
        ASSERT_EQ(acedSetVar(L"PICKBOX", &value), RTNORM);
        value.restype = RTREAL;
        value.resval.rreal = c.viewSize;
        ASSERT_TRUE(vqed::SetSystemVariable(L"VIEWSIZE", value));
        EXPECT_DOUBLE_EQ(vqed::PickAperture(), c.aperture);
        vqed::ClearInput();
        vqed::QueuePoint(AcGePoint3d(5, 0.99 * c.aperture, 0));
        // The two points lie just within and just beyond the reach, measured straight up from the
        // line. The 1e-9 is needed for the aperture of 0, where both would otherwise lie on the
        // line and the second would hit as well.
        vqed::QueuePoint(AcGePoint3d(5, 1.01 * c.aperture + 1e-9, 0));
        ads_name picked;
        ads_point at;
        EXPECT_EQ(acedEntSel(L"", picked, at), RTNORM) << "PICKBOX " << c.pickBox;
        EXPECT_EQ(acedEntSel(L"", picked, at), RTERROR) << "PICKBOX " << c.pickBox;
    }
}

TEST_F(EntityPicks, PickOfAnErasedEntityFindsNothing) {
    const AcDbObjectId line = vqedtest::AddLine(database(), {0, 0, 0}, {10, 0, 0});
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, line, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    // The answer names the erased line itself, so the refusal has to come from the pick, not from
    // a search round the point.
    vqed::QueueEntity(line, AcGePoint3d(1, 0, 0));
    ads_name picked;
    ads_point at;
    EXPECT_EQ(acedEntSel(L"", picked, at), RTERROR);
}

TEST_F(EntityPicks, EntLastAndEntNextWalkModelSpaceInCreationOrder) {
    ads_name name;
    EXPECT_EQ(acdbEntLast(name), RTERROR);  // an empty drawing
    const AcDbObjectId first = vqedtest::AddLine(database(), {0, 0, 0}, {1, 0, 0});
    const AcDbObjectId erased = vqedtest::AddLine(database(), {0, 1, 0}, {1, 1, 0});
    const AcDbObjectId third = vqedtest::AddLine(database(), {0, 2, 0}, {1, 2, 0});
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, erased, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();

    AcDbObjectId id;
    ASSERT_EQ(acdbEntLast(name), RTNORM);
    acdbGetObjectId(id, name);
    EXPECT_EQ(id, third);
    ads_name next;
    // A null name starts the walk at the first entity.
    ASSERT_EQ(acdbEntNext(nullptr, next), RTNORM);
    acdbGetObjectId(id, next);
    EXPECT_EQ(id, first);
    // The same array is the current name and the result, so acdbEntNext must have read its input
    // before it writes the answer.
    ASSERT_EQ(acdbEntNext(next, next), RTNORM);  // the erased one is passed over
    acdbGetObjectId(id, next);
    EXPECT_EQ(id, third);
    EXPECT_EQ(acdbEntNext(next, next), RTERROR);
    // The tag is that of a real entity name but the number belongs to no entity made here, so the
    // tag alone must not yield an id.
    ads_name bogus = {12345, vqed::kEntityNameTag};
    EXPECT_EQ(acdbGetObjectId(id, bogus), RTERROR);
}

}  // namespace
