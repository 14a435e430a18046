#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SampleDrawing.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbGroup.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/AcDbXrecord.h"
#include "host/db/files/DrawingFiles.h"
#include "host/rx/AcRxClass.h"

namespace filestest {
namespace {

// Files that ezdxf wrote (tests/data/dbfiles/make_samples.py).
std::string Sample(const char* name) { return std::string(VQ_TEST_DATA_DIR) + "/dbfiles/" + name; }

struct Read {
    std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DrawingFileInfo info;
    Acad::ErrorStatus status = Acad::eOk;
    CString message;
};

Read ReadSample(const char* name) {
    Read read;
    read.status = vqdb::ReadDrawing(*read.db, CString::FromUtf8(Sample(name)), read.info, read.message);
    return read;
}

// Class names of the model-space entities, with their count.
std::map<std::string, int> ModelSpaceKinds(AcDbDatabase& db) {
    std::map<std::string, int> kinds;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return kinds;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        ++kinds[CString(entity->isA()->name()).ToUtf8()];
        entity->close();
    }
    space->close();
    return kinds;
}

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

AcDbObjectId FirstOfClass(AcDbDatabase& db, AcRxClass* kind) {
    AcDbObjectIdArray ids;
    db.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool match = object->isKindOf(kind);
        object->close();
        if (match) return id;
    }
    return AcDbObjectId::kNull;
}

TEST(ForeignDxf, Release12KeepsGeometryTextAndTheOldStylePolyline) {
    Read read = ReadSample("r12.dxf");
    ASSERT_EQ(read.status, Acad::eOk) << read.message.ToUtf8();
    EXPECT_EQ(read.info.version, L"AC1009");
    const std::map<std::string, int> expected = {
        {"AcDbLine", 1}, {"AcDbCircle", 1}, {"AcDbArc", 1}, {"AcDb2dPolyline", 1}, {"AcDbText", 1}};
    EXPECT_EQ(ModelSpaceKinds(*read.db), expected);
    EXPECT_EQ(read.info.skipped.count(L"TEXT"), 0u);
    EXPECT_EQ(read.info.skipped.count(L"POLYLINE"), 0u);
    ExpectSampleLayers(*read.db);

    AcDb2dPolyline* polyline = nullptr;
    ASSERT_EQ(
        acdbOpenObject(polyline, FirstOfClass(*read.db, AcDb2dPolyline::desc()), AcDb::kForRead),
        Acad::eOk);
    ASSERT_EQ(polyline->numVerts(), 3u);
    EXPECT_TRUE(polyline->isClosed());
    EXPECT_EQ(polyline->vertexAt(0)->bulge(), 0.5);
    AcGePoint3d corner;
    polyline->vertexPosition(2, corner);
    EXPECT_EQ(corner, AcGePoint3d(10, 10, 0));
    polyline->close();
}

// The same drawing as releases 2000, 2004 (GBK text) and 2018 (UTF-8) write it.
class LaterReleases : public ::testing::TestWithParam<const char*> {};

TEST_P(LaterReleases, KeepEntitiesExtendedDataRecordsAndGroups) {
    Read read = ReadSample(GetParam());
    ASSERT_EQ(read.status, Acad::eOk) << read.message.ToUtf8();
    const std::map<std::string, int> expected = {
        {"AcDbLine", 1}, {"AcDbPolyline", 1}, {"AcDbEllipse", 1}, {"AcDbXline", 1},
        {"AcDbRay", 1},  {"AcDbHatch", 1},    {"AcDbMText", 1}};
    EXPECT_EQ(ModelSpaceKinds(*read.db), expected);
    ExpectSampleLayers(*read.db);

    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, FirstOfClass(*read.db, AcDbLine::desc()), AcDb::kForRead), Acad::eOk);
    resbuf* xdata = line->xData(L"VQ_APP");
    line->close();
    ASSERT_NE(xdata, nullptr);
    ASSERT_NE(xdata->rbnext, nullptr);
    EXPECT_STREQ(xdata->rbnext->resval.rstring, L"note");
    acutRelRb(xdata);

    AcDbPolyline* polyline = nullptr;
    ASSERT_EQ(acdbOpenObject(polyline, FirstOfClass(*read.db, AcDbPolyline::desc()), AcDb::kForRead),
              Acad::eOk);
    EXPECT_EQ(polyline->layer(), L"钢筋");
    const AcDbObjectId dictionaryId = polyline->extensionDictionary();
    polyline->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead), Acad::eOk);
    AcDbXrecord* record = nullptr;
    AcDbObject* found = nullptr;
    EXPECT_EQ(dictionary->getAt(L"VQ_ROW", found, AcDb::kForRead), Acad::eOk);
    dictionary->close();
    record = AcDbXrecord::cast(found);
    ASSERT_NE(record, nullptr);
    resbuf* data = nullptr;
    record->rbChain(&data);
    record->close();
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(data->resval.rstring, L"row");
    acutRelRb(data);

    AcDbHatch* hatch = nullptr;
    ASSERT_EQ(acdbOpenObject(hatch, FirstOfClass(*read.db, AcDbHatch::desc()), AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(hatch->patternName(), L"ANSI31");
    EXPECT_EQ(hatch->patternScale(), 2.0);
    ASSERT_EQ(hatch->numLoops(), 1);
    std::int32_t loopType = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    ASSERT_EQ(hatch->getLoopAt(0, loopType, vertices, bulges), Acad::eOk);
    hatch->close();
    ASSERT_EQ(vertices.length(), 4);
    EXPECT_EQ(vertices[2], AcGePoint2d(20, 10));
    ASSERT_EQ(bulges.length(), 4);
    EXPECT_EQ(bulges[1], 0.5);

    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, FirstOfClass(*read.db, AcDbGroup::desc()), AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray members;
    group->allEntityIds(members);
    group->close();
    EXPECT_EQ(members.length(), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, LaterReleases,
                         ::testing::Values("r2000.dxf", "r2004_gbk.dxf", "r2018.dxf"));

}  // namespace
}  // namespace filestest
