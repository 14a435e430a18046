/*
 * Reads drawings that another program wrote, in several DXF releases, and checks that nothing is
 * lost on the way in. Each test reads a sample into a fresh database, counts the kinds of
 * model-space entities, and then opens single objects to check their details. Kinds without a
 * class of their own are expected as proxies under their original name, so the counts do not
 * depend on which classes exist. Helpers that return an open object leave it to the caller to
 * close.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SampleDrawing.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbGroup.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/AcDbXrecord.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/files/DrawingFiles.h"
#include "host/rx/AcRxClass.h"

namespace filestest {
namespace {

// Files that ezdxf wrote (tests/data/dbfiles/make_samples.py).
std::string Sample(const char* name) { return std::string(VQ_TEST_DATA_DIR) + "/dbfiles/" + name; }

// The outcome of one read. It owns the database, so ids and objects taken from it are good only as
// long as this lives.
struct Read {
    std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DrawingFileInfo info;
    Acad::ErrorStatus status = Acad::eOk;
    CString message;
};

// The status is handed back instead of checked here, so that a test can stop with ASSERT and print
// the message.
Read ReadSample(const char* name) {
    Read read;
    read.status =
        vqdb::ReadDrawing(*read.db, CString::FromUtf8(Sample(name)), read.info, read.message);
    return read;
}

// The kinds of the model-space entities as DXF files name them (a proxy by the kind it was
// read as), with their count: the same whether a kind has a class or is kept as a proxy.
std::map<std::string, int> ModelSpaceKinds(AcDbDatabase& db) {
    std::map<std::string, int> kinds;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return kinds;
    // The space stays open until the loop has ended. An entity that cannot be opened is left out,
    // which then shows as a count that is too low.
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        const auto* proxy = AcDbProxyEntity::cast(entity);
        // A proxy's own class name would hide what it stands for, so its original name is counted.
        // Two hatches, one read by its class and one kept as a proxy, give HATCH 2.
        ++kinds[CString(proxy ? proxy->originalDxfName() : entity->isA()->dxfName()).ToUtf8()];
        entity->close();
    }
    space->close();
    return kinds;
}

// Returns the record open for read, or null when the table cannot be opened or has no such layer.
// The caller must close it.
AcDbLayerTableRecord* OpenLayer(AcDbDatabase& db, const wchar_t* name) {
    AcDbLayerTable* layers = nullptr;
    AcDbLayerTableRecord* layer = nullptr;
    if (db.getLayerTable(layers) != Acad::eOk) return nullptr;
    layers->getAt(name, layer, AcDb::kForRead);
    layers->close();
    return layer;
}

// The layers the sample files define: a Chinese name, a frozen and a locked layer.
void ExpectSampleLayers(AcDbDatabase& db) {
    // Each record is closed before the next is looked up. A failing ASSERT ends this helper but
    // not the test that called it.
    AcDbLayerTableRecord* chinese = OpenLayer(db, L"钢筋");
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->color().colorIndex(), 1);
    chinese->close();
    AcDbLayerTableRecord* frozen = OpenLayer(db, L"FROZEN");
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isFrozen());
    frozen->close();
    AcDbLayerTableRecord* locked = OpenLayer(db, L"LOCKED");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isLocked());
    locked->close();
}

// Searches the whole database, not just model space, and also accepts classes derived from the one
// asked for. With several matches the result depends on the order of getObjectIds, so it suits
// kinds of which a sample has one. Returns the null id if there is none.
AcDbObjectId FirstOfClass(AcDbDatabase& db, AcRxClass* kind) {
    AcDbObjectIdArray ids;
    db.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool match = object->isKindOf(kind);
        // Closed before returning, so that the caller can open the object in whatever mode and
        // type it needs.
        object->close();
        if (match) return id;
    }
    return AcDbObjectId::kNull;
}

TEST(ForeignDxf, Release12KeepsGeometryAndEveryOtherEntity) {
    Read read = ReadSample("r12.dxf");
    ASSERT_EQ(read.status, Acad::eOk) << read.message.ToUtf8();
    // AC1009 is the version mark of release 12.
    EXPECT_EQ(read.info.version, L"AC1009");
    // The vertices of the polyline are separate records in the file but belong to it here, so they
    // must not appear as entities of their own.
    const std::map<std::string, int> expected = {
        {"LINE", 1}, {"CIRCLE", 1}, {"ARC", 1}, {"POLYLINE", 1}, {"TEXT", 1}};
    EXPECT_EQ(ModelSpaceKinds(*read.db), expected);
    EXPECT_TRUE(read.info.skipped.empty());
    ExpectSampleLayers(*read.db);

    AcDb2dPolyline* polyline = nullptr;
    ASSERT_EQ(
        acdbOpenObject(polyline, FirstOfClass(*read.db, AcDb2dPolyline::desc()), AcDb::kForRead),
        Acad::eOk);
    ASSERT_EQ(polyline->numVerts(), 3u);
    EXPECT_TRUE(polyline->isClosed());
    // A bulge is the tangent of a quarter of the arc's angle: 0.5 means 4 * atan(0.5), about 106
    // degrees.
    EXPECT_EQ(polyline->vertexAt(0)->bulge(), 0.5);
    AcGePoint3d corner;
    // Index 2 is the last of the three vertices.
    polyline->vertexPosition(2, corner);
    EXPECT_EQ(corner, AcGePoint3d(10, 10, 0));
    polyline->close();
}

// The same drawing as releases 2000, 2004 (GBK text) and 2018 (UTF-8) write it.
class LaterReleases : public ::testing::TestWithParam<const char*> {};

TEST_P(LaterReleases, KeepEntitiesExtendedDataRecordsAndGroups) {
    Read read = ReadSample(GetParam());
    ASSERT_EQ(read.status, Acad::eOk) << read.message.ToUtf8();
    // Groups, dictionaries and records are not entities in model space, so they are missing from
    // this list and are checked one by one below.
    const std::map<std::string, int> expected = {{"LINE", 1},  {"LWPOLYLINE", 1}, {"ELLIPSE", 1},
                                                 {"XLINE", 1}, {"RAY", 1},        {"HATCH", 1},
                                                 {"MTEXT", 1}};
    EXPECT_EQ(ModelSpaceKinds(*read.db), expected);
    EXPECT_TRUE(read.info.skipped.empty());
    ExpectSampleLayers(*read.db);

    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, FirstOfClass(*read.db, AcDbLine::desc()), AcDb::kForRead),
              Acad::eOk);
    // The chain belongs to the caller, so it can be read after the line is closed and has to be
    // released with acutRelRb.
    resbuf* xdata = line->xData(L"VQ_APP");
    line->close();
    ASSERT_NE(xdata, nullptr);
    ASSERT_NE(xdata->rbnext, nullptr);
    // The first item names the application the data belongs to, so the text is in the second.
    EXPECT_STREQ(xdata->rbnext->resval.rstring, L"note");
    acutRelRb(xdata);

    AcDbPolyline* polyline = nullptr;
    ASSERT_EQ(
        acdbOpenObject(polyline, FirstOfClass(*read.db, AcDbPolyline::desc()), AcDb::kForRead),
        Acad::eOk);
    EXPECT_EQ(polyline->layer(), L"钢筋");
    // Only the id is kept: the dictionary is an object of its own and is opened after the polyline
    // is closed.
    const AcDbObjectId dictionaryId = polyline->extensionDictionary();
    polyline->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead), Acad::eOk);
    AcDbXrecord* record = nullptr;
    AcDbObject* found = nullptr;
    EXPECT_EQ(dictionary->getAt(L"VQ_ROW", found, AcDb::kForRead), Acad::eOk);
    dictionary->close();
    // getAt opens the entry as a plain object. The cast gives null if it is something other than
    // an xrecord.
    record = AcDbXrecord::cast(found);
    ASSERT_NE(record, nullptr);
    resbuf* data = nullptr;
    // As with extended data, the chain is the caller's to release and outlives the closing of the
    // record.
    record->rbChain(&data);
    record->close();
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(data->resval.rstring, L"row");
    acutRelRb(data);

    AcDbHatch* hatch = nullptr;
    ASSERT_EQ(acdbOpenObject(hatch, FirstOfClass(*read.db, AcDbHatch::desc()), AcDb::kForRead),
              Acad::eOk);
    EXPECT_STREQ(hatch->patternName(), L"ANSI31");
    EXPECT_EQ(hatch->patternScale(), 2.0);
    ASSERT_EQ(hatch->numLoops(), 1);
    std::int32_t loopType = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    // Vertices and bulges come as parallel arrays, one bulge for each vertex.
    ASSERT_EQ(hatch->getLoopAt(0, loopType, vertices, bulges), Acad::eOk);
    // Closed before the arrays are checked, because a failing ASSERT would return with the hatch
    // still open.
    hatch->close();
    ASSERT_EQ(vertices.length(), 4);
    EXPECT_EQ(vertices[2], AcGePoint2d(20, 10));
    ASSERT_EQ(bulges.length(), 4);
    // A bulge belongs to the edge that starts at its vertex, so this one curves the edge from
    // vertex 1 to vertex 2 at (20, 10).
    EXPECT_EQ(bulges[1], 0.5);

    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, FirstOfClass(*read.db, AcDbGroup::desc()), AcDb::kForRead),
              Acad::eOk);
    AcDbObjectIdArray members;
    group->allEntityIds(members);
    group->close();
    // Only the number of members is checked, not which entities they are.
    EXPECT_EQ(members.length(), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, LaterReleases,
                         ::testing::Values("r2000.dxf", "r2004_gbk.dxf", "r2018.dxf"));

// A hatch whose boundary has elliptic and spline edges, which the hatch class cannot hold,
// is kept as it was read (a proxy of its kind, under the hatch's own handle, with nothing
// left behind of the half-read hatch) rather than refusing the drawing; the hatch of lines
// and arcs beside it is read by its class.
TEST(ForeignDxf, HatchWithCurvedEdgesIsKeptAsRead) {
    Read read = ReadSample("roundtrip/wider_r2018.dxf");
    ASSERT_EQ(read.status, Acad::eOk) << read.message.ToUtf8();
    // Both hatches count, the one read by its class and the one kept as a proxy. A missing kind
    // would give 0 from the map and fail here.
    EXPECT_EQ(ModelSpaceKinds(*read.db)["HATCH"], 2);
    // At least one hatch was read by its class, so not both of them became proxies.
    EXPECT_NE(FirstOfClass(*read.db, AcDbHatch::desc()), AcDbObjectId::kNull);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, read.db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::set<int> edgeTypes;
    for (const AcDbObjectId& id : space->entityIds()) {
        // Nothing erased may remain listed in the space, as the hatch that was begun and given up
        // would be.
        EXPECT_FALSE(id.isErased());
        AcDbProxyEntity* proxy = nullptr;
        // Opening as a proxy fails for entities that have a class of their own, which is how they
        // are passed over.
        if (acdbOpenObject(proxy, id, AcDb::kForRead) != Acad::eOk) continue;
        if (CString(proxy->originalDxfName()) == L"HATCH") {
            EXPECT_EQ(id.handle(), AcDbHandle(0x50));  // as make_wider.py's file gave it
            const vqdb::GroupItems& items = proxy->items();
            for (std::size_t i = 0; i < items.size(); ++i) {
                // In the edges of a hatch boundary, group 72 gives the type: 1 line, 2 circular
                // arc, 3 elliptic arc, 4 spline. A set is enough, as it matters which types occur
                // and not how often.
                if (items.code(i) == 72) edgeTypes.insert(items.value(i).resval.rint);
            }
        }
        proxy->close();
    }
    space->close();
    EXPECT_EQ(edgeTypes, (std::set<int>{3, 4}));  // the elliptic and the spline edge
}

}  // namespace
}  // namespace filestest
