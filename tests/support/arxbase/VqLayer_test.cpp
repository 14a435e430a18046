#include "support/arxbase/VqLayer.h"

#include <gtest/gtest.h>

#include "host/db/core/AcDbSymbolTableRecords.h"
#include "support/arxbase/SetMyLayer.h"
#include "support/arxbase/VqFunDat.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

class Layers : public vqtest::HostSession {
  protected:
    AcDbObjectId create(const wchar_t* name, int colorIndex = 7) {
        AcCmColor color;
        color.setColorIndex(static_cast<std::int16_t>(colorIndex));
        AcDbObjectId id;
        EXPECT_NE(VqLayer::CreateNewLayer(database(), name, color, AcDbObjectId(), id, 0), 0);
        return id;
    }
    template <class Read>
    auto layerState(AcDbObjectId id, Read read) {
        AcDbLayerTableRecord* layer = nullptr;
        EXPECT_EQ(acdbOpenObject(layer, id, AcDb::kForRead), Acad::eOk);
        const auto value = read(*layer);
        layer->close();
        return value;
    }
    static CStringArray Names(std::initializer_list<const wchar_t*> names) {
        CStringArray list;
        for (const wchar_t* name : names) list.Add(name);
        return list;
    }
};

TEST_F(Layers, CreateAndFind) {
    EXPECT_EQ(VqLayer::HasLayer(database(), L"梁钢筋"), 0);
    EXPECT_TRUE(VqLayer::GetLayerId(database(), L"梁钢筋").isNull());
    const AcDbObjectId id = create(L"梁钢筋", 3);
    EXPECT_EQ(VqLayer::HasLayer(database(), L"梁钢筋"), 1);
    EXPECT_EQ(VqLayer::GetLayerId(database(), L"梁钢筋"), id);
    EXPECT_EQ(layerState(id, [](AcDbLayerTableRecord& l) { return l.color().colorIndex(); }), 3);
    EXPECT_EQ(layerState(id, [](AcDbLayerTableRecord& l) { return l.linetypeObjectId(); }),
              database()->continuousLinetype());
    EXPECT_NE(database()->clayer(), id);

    // Creating it again changes nothing and gives the same layer.
    AcCmColor red;
    red.setColorIndex(1);
    AcDbObjectId again;
    EXPECT_NE(VqLayer::CreateNewLayer(database(), L"梁钢筋", red, AcDbObjectId(), again, 1), 0);
    EXPECT_EQ(again, id);
    EXPECT_EQ(layerState(id, [](AcDbLayerTableRecord& l) { return l.color().colorIndex(); }), 3);
    EXPECT_EQ(database()->clayer(), id);

    EXPECT_EQ(VqLayer::HasLayer(nullptr, L"0"), 0);
    AcDbObjectId none;
    EXPECT_EQ(VqLayer::CreateNewLayer(database(), L"bad|name", red, AcDbObjectId(), none, 0), 0);
}

TEST_F(Layers, LockAndFreezeByName) {
    create(L"A");
    create(L"B");
    create(L"C");
    CStringArray locked;
    locked.Add(L"stale");  // emptied first
    EXPECT_EQ(VqLayer::GetLayersLocked(database(), locked), 1);
    EXPECT_EQ(locked.GetSize(), 0);

    EXPECT_EQ(VqLayer::LockLayer(database(), Names({L"A", L"C", L"missing"}), 1), 1);
    EXPECT_EQ(VqLayer::FreezeLayer(database(), Names({L"B"}), 1), 1);
    ASSERT_EQ(VqLayer::GetLayersLocked(database(), locked), 1);
    ASSERT_EQ(locked.GetSize(), 2);
    EXPECT_EQ(locked.GetAt(0), L"A");
    EXPECT_EQ(locked.GetAt(1), L"C");
    CStringArray frozen;
    ASSERT_EQ(VqLayer::GetLayersFreeze(database(), frozen), 1);
    ASSERT_EQ(frozen.GetSize(), 1);
    EXPECT_EQ(frozen.GetAt(0), L"B");

    EXPECT_EQ(VqLayer::LockLayer(database(), Names({L"a"}), 0), 1);
    EXPECT_EQ(VqLayer::FreezeLayer(database(), Names({L"B"}), 0), 1);
    VqLayer::GetLayersLocked(database(), locked);
    VqLayer::GetLayersFreeze(database(), frozen);
    ASSERT_EQ(locked.GetSize(), 1);
    EXPECT_EQ(locked.GetAt(0), L"C");
    EXPECT_EQ(frozen.GetSize(), 0);
}

TEST_F(Layers, RegAppNameRegistersOnce) {
    AcDbRegAppTable* table = nullptr;
    auto registered = [&](const wchar_t* name) {
        database()->getRegAppTable(table, AcDb::kForRead);
        const bool has = table->has(name);
        table->close();
        return has;
    };
    EXPECT_FALSE(registered(L"VQ_TAG"));
    EXPECT_EQ(VqFun::dat::RegAppName(database(), L"VQ_TAG"), 1);
    EXPECT_TRUE(registered(L"VQ_TAG"));
    EXPECT_EQ(VqFun::dat::RegAppName(database(), L"VQ_TAG"), 1);
    EXPECT_EQ(VqFun::dat::RegAppName(nullptr, L"VQ_TAG"), 0);
    EXPECT_EQ(VqFun::dat::RegAppName(database(), L""), 0);
}

TEST_F(Layers, SetMyLayerMakesTheLayerCurrentForItsScope) {
    const AcDbObjectId before = database()->clayer();
    const SLPubCls::GjLayerParam_T param{L"CONTINUOUS", L"tempLayerName", 1};
    {
        const SLPubCls::CSetMyLayer guard(param);
        const AcDbObjectId made = VqLayer::GetLayerId(database(), L"tempLayerName");
        ASSERT_FALSE(made.isNull());
        EXPECT_EQ(database()->clayer(), made);
        EXPECT_EQ(layerState(made, [](AcDbLayerTableRecord& l) { return l.color().colorIndex(); }),
                  1);
        EXPECT_EQ(layerState(made, [](AcDbLayerTableRecord& l) { return l.linetypeObjectId(); }),
                  database()->continuousLinetype());
    }
    EXPECT_EQ(database()->clayer(), before);
    {
        // The second time the layer is there and is used as it is.
        const SLPubCls::CSetMyLayer guard({L"NoSuchLinetype", L"tempLayerName", 5});
        EXPECT_EQ(database()->clayer(), VqLayer::GetLayerId(database(), L"tempLayerName"));
    }
    EXPECT_EQ(database()->clayer(), before);
}

}  // namespace
