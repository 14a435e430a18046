/*
 * Checks the marker entity CVqDbVertex on its own: its runtime class, its drawing, and its filing
 * to DWG and DXF. Filing tests write a marker to a memory filer, rewind, and read into a fresh
 * marker, so a value that was not filed shows up as a default. One test goes through real drawing
 * files, and the last suite feeds hand-written DXF items to the reader to see its errors. The
 * class dictionary and the command line transcript are shared by the tests, so code that changes
 * or compares them must reset them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/CVqDbVertex.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/ed/Transcript.h"
#include "host/gi/GiRecorder.h"
#include "host/rx/AcRxDictionary.h"
#include "host/rx/HostAbort.h"
#include "tests/support/HostSession.h"

namespace {

using VertexMarker = vqtest::HostSession;

TEST_F(VertexMarker, RegistersItsClassWhenTheModuleLoads) {
    AcRxClass* d = CVqDbVertex::desc();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d, acrxClassDictionary->at(L"CVqDbVertex"));
    EXPECT_STREQ(d->name(), L"CVqDbVertex");
    EXPECT_EQ(d->myParent(), AcDbEntity::desc());
    int maintenance = 0;
    EXPECT_EQ(d->getClassVersion(maintenance), 29);
    EXPECT_EQ(maintenance, 63);
    EXPECT_EQ(d->proxyFlags(), 1);
    EXPECT_STREQ(d->dxfName(), L"VQDBVERTEX");
    EXPECT_STREQ(d->appName(), L"VQCommon");

    // create() hands over a new object that no database owns, so the unique_ptr must delete it.
    // The pointer from cast is only another view of that object.
    std::unique_ptr<AcRxObject> made(d->create());
    CVqDbVertex* marker = CVqDbVertex::cast(made.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->isA(), d);
    // A marker made without arguments has radius 200 and lies at the origin. The filing tests use
    // other values, so a field that was not read cannot pass for one that was.
    EXPECT_DOUBLE_EQ(marker->GetRadius(), 200.0);
    EXPECT_TRUE(marker->GetCent().isEqualTo(AcGePoint3d::kOrigin));
}

TEST_F(VertexMarker, CastAcceptsOnlyMarkers) {
    CVqDbVertex marker;
    AcRxDictionary dictionary;
    EXPECT_EQ(CVqDbVertex::cast(nullptr), nullptr);
    EXPECT_EQ(CVqDbVertex::cast(&marker), &marker);
    // A dictionary is an AcRxObject too, but not a marker, so the cast answers null instead of
    // reinterpreting it.
    EXPECT_EQ(CVqDbVertex::cast(&dictionary), nullptr);
}

TEST_F(VertexMarker, RegisteringAgainKeepsTheClassAndAnotherDescriptorAbortsTheHost) {
    AcRxClass* registered = CVqDbVertex::desc();
    // The dictionary already holds this descriptor under the class name, so both calls must leave
    // it in place rather than register a second one.
    CVqDbVertex::rxInit();
    CVqDbVertex::rxInit(nullptr);
    EXPECT_EQ(CVqDbVertex::desc(), registered);
    EXPECT_EQ(acrxClassDictionary->at(L"CVqDbVertex"), registered);

    // The impostor agrees with the registered class in name, parent, version numbers, proxy flags
    // and DXF name. Agreeing in those is not enough: the entry must be the descriptor that the
    // class itself holds.
    AcRxClass impostor(L"CVqDbVertex", AcDbEntity::desc(), 29, 63, 1, nullptr, L"VQDBVERTEX",
                       L"VQCommon", nullptr);
    acrxClassDictionary->atPut(L"CVqDbVertex", &impostor);
    try {
        CVqDbVertex::rxInit();
        ADD_FAILURE() << "a mismatched class was accepted";
    } catch (const AcRxHostAbort& abort) {
        EXPECT_EQ(abort.message(), L"Class mismatch");
    }
    // The dictionary outlives this test and the impostor does not, so the real descriptor must go
    // back before the local object is destroyed.
    acrxClassDictionary->atPut(L"CVqDbVertex", registered);
}

TEST_F(VertexMarker, DrawsAGreenSquareAndItsInscribedCircleThenRestoresByLayer) {
    CVqDbVertex marker(AcGePoint3d(10.0, 20.0, 5.0), 2.0);
    vqgi::GiRecorder recorder;
    EXPECT_TRUE(marker.subWorldDraw(recorder.worldDraw()));

    const auto& drawn = recorder.primitives();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, vqgi::PrimitiveKind::kPolyline);
    // The corners are the centre plus and minus the radius: 10 - 2 = 8 to 12 and 20 - 2 = 18 to
    // 22, at the centre's height of 5. The first corner is repeated as the fifth point to close
    // the square.
    const AcGePoint3d square[] = {
        {8.0, 18.0, 5.0}, {8.0, 22.0, 5.0}, {12.0, 22.0, 5.0}, {12.0, 18.0, 5.0}, {8.0, 18.0, 5.0}};
    ASSERT_EQ(drawn[0].points.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(drawn[0].points[i].isEqualTo(square[i])) << i;
    EXPECT_FALSE(drawn[0].normal.has_value());
    EXPECT_EQ(drawn[0].baseMarker, -1);
    EXPECT_EQ(drawn[0].traits.color, 3);
    EXPECT_EQ(drawn[0].traits.fill, kAcGiFillNever);

    EXPECT_EQ(drawn[1].kind, vqgi::PrimitiveKind::kCircle);
    EXPECT_TRUE(drawn[1].centre.isEqualTo(AcGePoint3d(10.0, 20.0, 5.0)));
    EXPECT_DOUBLE_EQ(drawn[1].radius, 2.0);
    // The normal is optional, and the circle must have one before it can be dereferenced. The
    // polyline above is drawn without any.
    ASSERT_TRUE(drawn[1].normal.has_value());
    EXPECT_TRUE(drawn[1].normal->isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_EQ(drawn[1].traits.color, 3);
    // Colour index 256 is ByLayer in AutoCAD, so entities drawn later do not inherit the marker's
    // green.
    EXPECT_EQ(recorder.traits().color(), 256);
}

TEST_F(VertexMarker, DwgFilingKeepsEveryCoordinate) {
    CVqDbVertex written(AcGePoint3d(1.0, 2.0, 3.0), 7.5);
    AcDbMemoryDwgFiler filer;
    ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
    // Writing and reading share one position in the filer. Without the rewind the read would start
    // behind the last item.
    filer.rewind();
    CVqDbVertex read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(read.GetCent().isEqualTo(AcGePoint3d(1.0, 2.0, 3.0)));
    EXPECT_DOUBLE_EQ(read.GetRadius(), 7.5);
    // Reading must use up exactly what writing produced. In a DWG stream a field too few or too
    // many would shift whatever is read after it.
    EXPECT_TRUE(filer.atEnd());
}

TEST_F(VertexMarker, DxfFilingDropsTheHeightOfTheCentre) {
    CVqDbVertex written(AcGePoint3d(1.0, 2.0, 3.0), 7.5);
    AcDbMemoryDxfFiler filer;
    ASSERT_EQ(written.dxfOutFields(&filer), Acad::eOk);
    filer.rewind();
    CVqDbVertex read;
    ASSERT_EQ(read.dxfInFields(&filer), Acad::eOk);
    // Only x and y survive: a centre of (1, 2, 3) comes back with z = 0.
    EXPECT_TRUE(read.GetCent().isEqualTo(AcGePoint3d(1.0, 2.0, 0.0)));
    EXPECT_DOUBLE_EQ(read.GetRadius(), 7.5);
}

// The markers of a drawing's model space, as centre and radius.
struct MarkerSeen {
    AcGePoint3d centre;
    double radius;
};
std::vector<MarkerSeen> MarkersOf(AcDbDatabase& database) {
    std::vector<MarkerSeen> seen;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return seen;
    for (AcDbObjectId id : space->entityIds()) {
        CVqDbVertex* marker = nullptr;
        // Model space may hold other entities. An id that does not open as a marker is skipped and
        // does not end the search.
        if (acdbOpenObject(marker, id, AcDb::kForRead) != Acad::eOk) continue;
        seen.push_back({marker->GetCent(), marker->GetRadius()});
        marker->close();
    }
    space->close();
    return seen;
}

TEST_F(VertexMarker, DrawingFilesKeepTheMarkersAndOnlyTheNativeOneTheirHeight) {
    const AcGePoint3d centres[] = {{1.0, 2.0, 3.0}, {-40.5, 7.25, -12.0}};
    for (const AcGePoint3d& centre : centres) {
        auto* marker = new CVqDbVertex(centre, 7.5);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, database()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        // After the append the database owns the marker, so it is closed below and never deleted
        // here.
        ASSERT_EQ(space->appendAcDbEntity(id, marker), Acad::eOk);
        space->close();
        marker->close();
    }
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() /
        ("vq-vertex-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(folder);
    const struct {
        const char* file;
        bool keepsHeight;
    } cases[] = {{"markers.dwg", true}, {"markers.dxf", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::wstring path = (folder / c.file).wstring();
        // Both cases go through the same calls, so the file extension alone decides between DWG
        // and DXF.
        ASSERT_EQ(database()->saveAs(path.c_str(), false), Acad::eOk);
        // The first argument, false, leaves out the default drawing: readDwgFile has to fill an
        // empty database.
        AcDbDatabase read(false, true);
        ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
        const std::vector<MarkerSeen> seen = MarkersOf(read);
        // Both containers are indexed together below, so a differing count must end the test here.
        ASSERT_EQ(seen.size(), std::size(centres));
        for (size_t i = 0; i < seen.size(); ++i) {
            const AcGePoint3d& c0 = centres[i];
            // The second centre, (-40.5, 7.25, -12), returns whole from the DWG file and as
            // (-40.5, 7.25, 0) from the DXF file.
            const AcGePoint3d expected(c0.x, c0.y, c.keepsHeight ? c0.z : 0.0);
            EXPECT_TRUE(seen[i].centre.isEqualTo(expected))
                << seen[i].centre.x << ", " << seen[i].centre.y << ", " << seen[i].centre.z;
            EXPECT_DOUBLE_EQ(seen[i].radius, 7.5);
        }
    }
    fs::remove_all(folder);
}

// The marker's own DXF items after the base entity's, some of them wrong.
struct DxfReadCase {
    const char* name;
    const wchar_t* subclass;
    int centreCode;
    int radiusCode;
    Acad::ErrorStatus status;
    const wchar_t* printed;
    const wchar_t* error;
};

class VertexMarkerDxfErrors : public vqtest::HostSession,
                              public ::testing::WithParamInterface<DxfReadCase> {};

TEST_P(VertexMarkerDxfErrors, ReportsTheFirstWrongItem) {
    const DxfReadCase& c = GetParam();
    CVqDbVertex source;
    AcDbMemoryDxfFiler filer;
    // The qualified call writes the base entity's part alone, which leaves the marker's own items
    // to be written by hand with a wrong value in one place.
    ASSERT_EQ(source.AcDbEntity::dxfOutFields(&filer), Acad::eOk);
    filer.writeItem(100, c.subclass);
    filer.writeItem(c.centreCode, AcGePoint3d(4.0, 5.0, 6.0));
    filer.writeItem(c.radiusCode, 9.0);
    filer.rewind();
    vqed::ClearTranscript();

    CVqDbVertex read;
    EXPECT_EQ(read.dxfInFields(&filer), c.status);
    EXPECT_EQ(vqed::CommandLineText(), c.printed);
    // The two kinds of error take different ways: a wrong subclass marker prints to the command
    // line and leaves the filer's message empty, while a wrong group code sets that message and
    // prints nothing.
    EXPECT_STREQ(filer.errorMessage(), c.error);
}

// Each case has one wrong item and keeps the others right, so its status can come only from that
// item. The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexMarkerDxfErrors,
    ::testing::Values(DxfReadCase{"WrongSubclass", L"AcDbLine", 10, 40, Acad::eBadDxfSequence,
                                  L"\nBad DXFIN pAxisXML_Arc marker ", L""},
                      DxfReadCase{"WrongCentreCode", L"VQDBVERTEX", 11, 40, Acad::eInvalidDxfCode,
                                  L"", L"\nError: expected group code 10"},
                      DxfReadCase{"WrongRadiusCode", L"VQDBVERTEX", 10, 41, Acad::eInvalidDxfCode,
                                  L"", L"\nError: expected group code 40"}),
    [](const ::testing::TestParamInfo<DxfReadCase>& info) { return std::string(info.param.name); });

}  // namespace
