/*
 * Checks how Create3dLayer turns a type number into a layer of the drawing, with the name and
 * colour taken from the open project. Each test runs against a newly created sample project, calls
 * the function on the session's database and then reads the layer table back to see what was made.
 * The layer cache, the open project and the timing totals are shared beyond a single test, so the
 * fixture resets the totals at the start and closes the cache and the project at the end. The
 * project must be open before the cache is started.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "cache/CVqGJLayerCache.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "support/arxbase/VqLayer.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/SampleProject.h"
#include "support/projectdb/Timing.h"
#include "tests/support/HostSession.h"

namespace {

constexpr int kBeam = 301;  // the sample project's beam: "3D-梁钢筋", packed colour index 2
const wchar_t* const kBeamLayer = L"3D-梁钢筋";

// A host session on the sample project, made in a fresh folder and removed afterwards.
class Layer3d : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vqlayer-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name from here on.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Kept before the project is created: TearDown runs even if SetUp fails below, and it then
        // still finds the folder to remove.
        m_folder = pattern;
        CString error;
        ASSERT_TRUE(VqProject::CreateSampleProject(CString::FromUtf8(pattern), error))
            << error.ToUtf8();
        // Drops what has been timed so far, so that the tests count only their own calls.
        CTiming::ResetTotals();
    }
    void TearDown() override {
        // Undoes the set-up in reverse: the cache and the project are closed before their folder
        // is deleted, and the host session goes last.
        CVqGJLayerCache::EndCache();
        CConnectManager::Instance()->CloseProject();
        std::error_code ignored;
        // The path is empty if no folder was made. With the error code a failed removal is ignored
        // instead of throwing.
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
        HostSession::TearDown();
    }
    AcCmColor LayerColor(AcDbObjectId id) {
        AcDbLayerTableRecord* layer = nullptr;
        EXPECT_EQ(acdbOpenObject(layer, id, AcDb::kForRead), Acad::eOk);
        // The expectation above does not stop the function, so a failed open has to be caught
        // before the pointer is used.
        if (layer == nullptr) return AcCmColor();
        const AcCmColor color = layer->color();
        layer->close();
        return color;
    }
    // Counts by walking the table, so a layer added under any name is noticed. The iterator
    // belongs to the caller and is deleted here.
    int LayerCount() {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(database()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableIterator* it = nullptr;
        table->newIterator(it);
        int count = 0;
        for (; !it->done(); it->step()) ++count;
        delete it;
        table->close();
        return count;
    }

  private:
    std::filesystem::path m_folder;
};

TEST_F(Layer3d, CreatesTheTypesLayerOnceWithItsColour) {
    AcDbObjectId layer;
    EXPECT_EQ(CVQGeoOpr::Create3dLayer(kBeam, layer, database()), 1);
    ASSERT_EQ(layer, VqLayer::GetLayerId(database(), kBeamLayer));
    EXPECT_EQ(LayerColor(layer).colorIndex(), 2);
    const int layers = LayerCount();

    AcDbObjectId again;
    EXPECT_EQ(CVQGeoOpr::Create3dLayer(kBeam, again, database()), 1);
    EXPECT_EQ(again, layer);
    EXPECT_EQ(LayerCount(), layers);
    // Both calls are counted, including the second, which found the layer already there.
    EXPECT_EQ(CTiming::GetTotals(L"CAcEnt3D::Create3dLayer").count, 2);
    EXPECT_EQ(CTiming::GetTotals(L"CAcEnt3D").count, 2);
}

TEST_F(Layer3d, AnExistingLayerIsLeftAsItIs) {
    AcCmColor green;
    // Differs from the project's colour 2 for this type, so the 3 read back at the end shows that
    // the layer was not recoloured.
    green.setColorIndex(3);
    AcDbObjectId made;
    ASSERT_EQ(VqLayer::CreateNewLayer(database(), kBeamLayer, green, AcDbObjectId(), made, 0), 1);
    AcDbObjectId layer;
    EXPECT_EQ(CVQGeoOpr::Create3dLayer(kBeam, layer, database()), 1);
    EXPECT_EQ(layer, made);
    EXPECT_EQ(LayerColor(layer).colorIndex(), 3);
}

TEST_F(Layer3d, ATypeTheProjectDoesNotKnowMakesNoLayerButStillReports1) {
    // With the layer cache open the type's entry has an empty name and colour 0; closed,
    // the table has neither.
    for (bool cacheOpen : {false, true}) {
        if (cacheOpen) CVqGJLayerCache::StartCache();
        const int layers = LayerCount();
        AcDbObjectId layer;
        EXPECT_EQ(CVQGeoOpr::Create3dLayer(999, layer, database()), 1) << cacheOpen;
        EXPECT_EQ(LayerCount(), layers) << "no name, so no layer; cache open: " << cacheOpen;
    }
}

TEST_F(Layer3d, WithTheCacheOpenTheTypesLayerGetsTheSameColour) {
    // From here the name and colour come by way of the cache, and must give the same layer as
    // reading the project without it.
    CVqGJLayerCache::StartCache();
    AcDbObjectId layer;
    EXPECT_EQ(CVQGeoOpr::Create3dLayer(kBeam, layer, database()), 1);
    ASSERT_EQ(layer, VqLayer::GetLayerId(database(), kBeamLayer));
    EXPECT_EQ(LayerColor(layer).colorIndex(), 2);
}

}  // namespace
