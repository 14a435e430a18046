#include "support/arxbase/VqFunEnt.h"

#include <gtest/gtest.h>

#include "host/db/core/DbTestHooks.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using arxtest::AppendLines;
using arxtest::IsHighlighted;
using arxtest::IsVisible;

class VqFunEntOnADrawing : public vqtest::HostSession {};

TEST_F(VqFunEntOnADrawing, EraseIsUndoableAndErasePermanenceIsForGood) {
    const AcDbObjectIdArray ids = AppendLines(database(), 4);
    AcDbObjectIdArray undoable;
    undoable.append(ids[0]);
    undoable.append(ids[1]);
    AcDbObjectIdArray permanent;
    permanent.append(ids[2]);
    permanent.append(ids[3]);

    EXPECT_EQ(VqFun::ent::Erase(undoable), 1);
    EXPECT_EQ(VqFun::ent::ErasePermanence(permanent), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ids[i].isErased()) << i;
    EXPECT_FALSE(ids[0].isPermanentlyErased());
    EXPECT_FALSE(ids[1].isPermanentlyErased());
    EXPECT_TRUE(ids[2].isPermanentlyErased());
    EXPECT_TRUE(ids[3].isPermanentlyErased());
    // Undo recording is as it was.
    EXPECT_TRUE(database()->undoRecording());
    database()->disableUndoRecording(true);
    AcDbObjectIdArray none;
    VqFun::ent::ErasePermanence(none);
    EXPECT_FALSE(database()->undoRecording());

    // An undoable erase can be taken back one by one.
    EXPECT_EQ(VqFun::ent::Erase(ids[0], false), 1);
    EXPECT_FALSE(ids[0].isErased());
    EXPECT_EQ(VqFun::ent::Erase(ids[0], true), 1);
    EXPECT_TRUE(ids[0].isErased());
}

TEST_F(VqFunEntOnADrawing, EraseSkipsIdsThatDoNotOpen) {
    const AcDbObjectIdArray ids = AppendLines(database(), 3);
    vqdb::testhooks::RefuseOpen(ids[1]);
    AcDbObjectIdArray list = ids;
    list.append(AcDbObjectId::kNull);
    EXPECT_EQ(VqFun::ent::Erase(list), 0);
    EXPECT_TRUE(ids[0].isErased());
    EXPECT_FALSE(ids[1].isErased());
    EXPECT_TRUE(ids[2].isErased());
    vqdb::testhooks::AllowOpen(ids[1]);
    // An erased object cannot be erased again.
    EXPECT_EQ(VqFun::ent::Erase(ids[0], true), 0);
}

TEST_F(VqFunEntOnADrawing, ValidIdsAreThoseOfLiveObjects) {
    const AcDbObjectIdArray ids = AppendLines(database(), 3);
    VqFun::ent::Erase(ids[1], true);
    EXPECT_EQ(VqFun::ent::IsObjectValid(ids[0]), 1);
    EXPECT_EQ(VqFun::ent::IsObjectValid(ids[1]), 0);
    EXPECT_EQ(VqFun::ent::IsObjectValid(AcDbObjectId::kNull), 0);

    AcDbObjectIdArray in = ids;
    in.append(AcDbObjectId::kNull);
    AcDbObjectIdArray out;
    out.append(ids[1]);  // emptied first
    VqFun::ent::GetObjectValid(in, out);
    ASSERT_EQ(out.length(), 2);
    EXPECT_EQ(out[0], ids[0]);
    EXPECT_EQ(out[1], ids[2]);
    // In place.
    VqFun::ent::GetObjectValid(in, in);
    EXPECT_EQ(in.length(), 2);
}

TEST_F(VqFunEntOnADrawing, HighlightAndVisibility) {
    const AcDbObjectIdArray ids = AppendLines(database(), 2);
    EXPECT_EQ(VqFun::ent::HighLight(ids), 1);
    EXPECT_TRUE(IsHighlighted(ids[0]));
    EXPECT_TRUE(IsHighlighted(ids[1]));
    EXPECT_EQ(VqFun::ent::UnHighLight(ids), 1);
    EXPECT_FALSE(IsHighlighted(ids[0]));
    EXPECT_EQ(VqFun::ent::HighLight(ids[1]), 1);
    EXPECT_FALSE(IsHighlighted(ids[0]));
    EXPECT_TRUE(IsHighlighted(ids[1]));

    EXPECT_EQ(VqFun::ent::SetEntVisible(ids, 0), 1);
    EXPECT_FALSE(IsVisible(ids[0]));
    EXPECT_FALSE(IsVisible(ids[1]));
    EXPECT_EQ(VqFun::ent::SetEntVisible(ids, 1), 1);
    EXPECT_TRUE(IsVisible(ids[0]));

    // An erased entity is skipped and reported.
    VqFun::ent::Erase(ids[0], true);
    EXPECT_EQ(VqFun::ent::SetEntVisible(ids, 0), 0);
    EXPECT_FALSE(IsVisible(ids[1]));
}

}  // namespace
