/*
 * Reads a sample drawing, carries it through DXF and native saves held in memory, and checks that
 * lineweight, colour, transparency and material of its entities and of one layer come out
 * unchanged. Each carrying helper writes the database it is given and returns a new one read from
 * the result, so trips can be chained. Entities are found by kind and by their order in model
 * space, which the saves therefore have to keep as well. Objects are opened for a short time and
 * closed again before the next step needs them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "SampleDrawing.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/native/NativeDrawingFile.h"

// The properties every entity and layer carries (lineweight, true colour, transparency,
// material), read from a drawing that ezdxf wrote and carried through the host's files.
namespace filestest {
namespace {

std::string DataFile(const char* name) {
    return std::string(VQ_TEST_DATA_DIR) + "/dbfiles/" + name;
}

// The database is created without default contents, as the file brings its own. It is returned
// even when reading fails, and the failure is recorded with the reader's message.
std::unique_ptr<AcDbDatabase> ReadFile(const std::string& path) {
    auto db = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DrawingFileInfo info;
    CString message;
    EXPECT_EQ(vqdb::ReadDrawing(*db, CString::FromUtf8(path), info, message), Acad::eOk)
        << message.ToUtf8();
    return db;
}

// The text never touches the disk. The source stays with the caller, and the result is a separate
// database that the caller owns.
std::unique_ptr<AcDbDatabase> ThroughDxf(AcDbDatabase& db) {
    std::string text;
    CString message;
    EXPECT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    auto read = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DxfReadReport report;
    EXPECT_EQ(vqdb::ReadDxfDrawing(*read, text, report, message), Acad::eOk) << message.ToUtf8();
    return read;
}

std::unique_ptr<AcDbDatabase> ThroughNative(AcDbDatabase& db) {
    std::vector<std::uint8_t> bytes;
    CString message;
    EXPECT_EQ(vqdb::WriteNativeDrawing(db, bytes, message), Acad::eOk) << message.ToUtf8();
    auto read = std::make_unique<AcDbDatabase>(false, true);
    // The bytes are not needed after this, so the reader is given the vector itself.
    EXPECT_EQ(vqdb::ReadNativeDrawing(*read, std::move(bytes), message), Acad::eOk)
        << message.ToUtf8();
    return read;
}

// The model-space entities in order, each visited open for read.
void ForEachEntity(AcDbDatabase& db, const std::function<void(AcDbEntity&)>& visit) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The ids are copied so that the space can be closed before the first entity is opened.
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        // A failing ASSERT leaves only this function: the remaining entities go unvisited, but the
        // caller carries on.
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        visit(*entity);
        entity->close();
    }
}

// Collects the ids of entities that can be cast to Kind, which takes in classes derived from it.
// They keep the order of model space, so index 0 is the first one drawn there.
template <class Kind>
std::vector<AcDbObjectId> IdsOf(AcDbDatabase& db) {
    std::vector<AcDbObjectId> ids;
    ForEachEntity(db, [&](AcDbEntity& entity) {
        if (Kind::cast(&entity) != nullptr) ids.push_back(entity.objectId());
    });
    return ids;
}

CString MaterialName(AcDbObjectId id) {
    AcDbMaterial* material = nullptr;
    if (acdbOpenObject(material, id, AcDb::kForRead) != Acad::eOk) return CString(L"(none)");
    const CString name = material->name();
    material->close();
    return name;
}

// What make_wider.py gave the entities and the layer "梁" of wider_r2018.dxf.
void ExpectWiderProperties(AcDbDatabase& db) {
    const std::vector<AcDbObjectId> circles = IdsOf<AcDbCircle>(db);
    // The first circle carries a fixed lineweight and the colour of its layer, the second a true
    // colour and the lineweight of its layer. Each so shows that one property does not disturb the
    // other.
    ASSERT_GE(circles.size(), 2u);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, circles[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->lineWeight(), AcDb::kLnWt035);
    EXPECT_TRUE(entity->entityColor().isByLayer());
    entity->close();
    ASSERT_EQ(acdbOpenObject(entity, circles[1], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(entity->entityColor().isByColor());
    EXPECT_EQ(entity->entityColor().red(), 255);
    EXPECT_EQ(entity->entityColor().green(), 128);
    EXPECT_EQ(entity->lineWeight(), AcDb::kLnWtByLayer);
    entity->close();

    const std::vector<AcDbObjectId> outlines = IdsOf<AcDbPolyline>(db);
    ASSERT_FALSE(outlines.empty());
    ASSERT_EQ(acdbOpenObject(entity, outlines[0], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(entity->transparency().isByAlpha());
    // Alpha counts opacity from 0 to 255: half of 255 is 127.5, held as 127.
    EXPECT_EQ(entity->transparency().alpha(), 127);  // 50 % transparent
    entity->close();

    const std::vector<AcDbObjectId> lines = IdsOf<AcDbLine>(db);
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(acdbOpenObject(entity, lines[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(MaterialName(entity->materialId()), CString(L"VQ_STEEL"));
    EXPECT_EQ(entity->colorIndex(), 1);
    entity->close();

    AcDbLayerTable* layers = nullptr;
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(db.getLayerTable(layers), Acad::eOk);
    ASSERT_EQ(layers->getAt(L"梁", layer, AcDb::kForRead), Acad::eOk);
    // The record was opened in its own right by getAt, so it stays usable after its table is
    // closed and needs its own close below.
    layers->close();
    EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt050);
    EXPECT_TRUE(layer->color().isByColor());
    EXPECT_EQ(layer->color().blue(), 40);
    layer->close();
}

// One way of carrying a drawing. The function gets the drawing just read and returns the database
// to check, which may ignore its argument, as "as read" does.
struct Trip {
    const char* name;
    std::function<std::unique_ptr<AcDbDatabase>(AcDbDatabase&)> carry;
};

TEST(EntityProperties, SurviveEveryTripThroughTheFiles) {
    // In the chained trip the native database is a temporary that lives until the whole return
    // expression is done, so it is still there while ThroughDxf writes it.
    const Trip trips[] = {
        {"as read", [](AcDbDatabase&) { return ReadFile(DataFile("roundtrip/wider_r2018.dxf")); }},
        {"DXF to DXF", ThroughDxf},
        {"DXF to native", ThroughNative},
        {"DXF to native to DXF", [](AcDbDatabase& db) { return ThroughDxf(*ThroughNative(db)); }},
    };
    for (const Trip& trip : trips) {
        // The checks sit in a shared helper, so without the trip's name a failure would not tell
        // which trip caused it.
        SCOPED_TRACE(trip.name);
        // Read afresh for every trip, so that nothing one trip does to its source can reach the
        // next.
        auto original = ReadFile(DataFile("roundtrip/wider_r2018.dxf"));
        ExpectWiderProperties(*trip.carry(*original));
    }
}

// A material that is gone leaves the entity with its layer's: no file names it.
TEST(EntityProperties, MaterialThatIsGoneIsWrittenAsNone) {
    auto db = ReadFile(DataFile("roundtrip/wider_r2018.dxf"));
    const AcDbObjectId lineId = IdsOf<AcDbLine>(*db)[0];
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), Acad::eOk);
    // The id is taken while the line is open. The line is not changed after this, so it is the
    // writers that have to notice that the material is erased.
    const AcDbObjectId materialId = line->materialId();
    line->close();
    AcDbMaterial* material = nullptr;
    ASSERT_EQ(acdbOpenObject(material, materialId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(material->erase(), Acad::eOk);
    material->close();

    // Both saves are made from the same database after the erasure.
    std::unique_ptr<AcDbDatabase> carried[] = {ThroughDxf(*db), ThroughNative(*db)};
    for (const auto& drawing : carried) {
        const AcDbObjectId id = IdsOf<AcDbLine>(*drawing)[0];
        ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
        // A null id, not the id of some other object, is what has to arrive.
        EXPECT_TRUE(line->materialId().isNull());
        line->close();
    }
}

}  // namespace
}  // namespace filestest
