/*
 * Builds the drawing that the file tests save and read, and compares two databases object by
 * object. MakeSampleDrawing sets up layers and registered applications first, then the entities,
 * then the data, group and material attached to or beside them, because the later steps use names
 * and ids from the earlier ones. TestMarker adds an entity class of the tests' own, with its own
 * filing for both formats. SameDrawing files each pair of objects into memory and compares the
 * bytes, after turning the ids of one database into those of the other. The helpers at the end
 * handle folders and whole files.
 */
#include "SampleDrawing.h"

#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "host/db/entities/AcDbArc.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/core/AcDbGroup.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/entities/AcDbXline.h"
#include "host/db/core/AcDbXrecord.h"
#include "host/rx/AcRxClass.h"

namespace filestest {

namespace {

// Handed to newAcRxClass as the way to make an empty marker, whose fields are then filled by
// dwgInFields or dxfInFields.
AcRxObject* MakeMarker() { return new TestMarker; }

// The comma expression calls registerClass while static variables are being set up, then yields
// true. The variable exists only for that call, so no test has to register the class.
const bool g_markerRegistered = (TestMarker::registerClass(), true);

// ASSERT_EQ returns from the function on failure and so works only in functions returning void,
// which is why the Add helpers return nothing. A failure ends the helper but not its caller. The
// record is filled before it joins the table, and both are closed afterwards so that later steps
// can open them.
void AddLayer(AcDbDatabase& db, const wchar_t* name, bool locked, bool frozen, int color) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    ASSERT_EQ(layer->setName(name), Acad::eOk);
    layer->setIsLocked(locked);
    ASSERT_EQ(layer->setIsFrozen(frozen), Acad::eOk);
    AcCmColor colour;
    colour.setColorIndex(static_cast<std::uint16_t>(color));
    layer->setColor(colour);
    layer->setLinetypeObjectId(db.continuousLinetype());
    ASSERT_EQ(layers->add(layer), Acad::eOk);
    layer->close();
    layers->close();
}

// Has to run before AddXData: extended data is accepted only under the name of a registered
// application.
void AddRegApp(AcDbDatabase& db, const wchar_t* name) {
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    auto* app = new AcDbRegAppTableRecord;
    ASSERT_EQ(app->setName(name), Acad::eOk);
    ASSERT_EQ(apps->add(app), Acad::eOk);
    app->close();
    apps->close();
}

// Extended data of both applications: every item kind a module files.
void AddXData(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    // Holds a zero, which would end a string, and negative values, which show a lost sign or a
    // chunk handled as text.
    char bytes[] = {0, 1, 2, 127, -128, -1};
    ads_binary chunk{static_cast<std::int32_t>(sizeof bytes), bytes};
    const double point[3] = {1.5, -2.25, 1e-7};
    // Pairs of group code and value, ended by the single 0. Each 1001 starts the section of one
    // application, and the 1002 braces enclose the binary chunk. The values pass as variable
    // arguments, so the type of each must suit its code: the point goes as an array, the chunk by
    // address.
    resbuf* data = acutBuildList(1001, kFirstApp, 1000, L"第一 text ^ with caret", 1070, 12,
                                 1071, 123456789, 1040, 0.1, 1010, point, 1002, L"{", 1004, &chunk,
                                 1002, L"}", 1001, kSecondApp, 1000, L"second", 1041, 2.5e10, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(object->setXData(data), Acad::eOk);
    // The list still belongs to this function after setXData, so it is freed here.
    acutRelRb(data);
    object->close();
}

void AddExtensionRecord(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->createExtensionDictionary(), Acad::eOk);
    // The id is taken while the entity is open; the dictionary is then opened through it as an
    // object of its own.
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord;
    std::vector<char> big(300);
    // The values wrap at 256: index 20 gives 260, stored as 4. As 13 is odd, the first 256 entries
    // are all different, so the 300 bytes contain every byte value.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 13);
    ads_binary chunk{static_cast<std::int32_t>(big.size()), big.data()};
    // The text has a line break inside, which a format made of lines cannot write as it stands.
    resbuf* data = acutBuildList(1000, L"行\n两行", 1071, -7, 1004, &chunk, 40, 3.25, 0);
    ASSERT_EQ(record->setFromRbChain(data), Acad::eOk);
    acutRelRb(data);
    AcDbObjectId recordId;
    ASSERT_EQ(dictionary->setAt(L"VQ_ROW", record, recordId), Acad::eOk);
    record->close();
    dictionary->close();
}

void AddGroup(AcDbDatabase& db, const AcDbObjectIdArray& members) {
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
    auto* group = new AcDbGroup(L"梁的钢筋", true);
    AcDbObjectId groupId;
    // The group enters the dictionary, and so gets its id, before members are appended to it.
    ASSERT_EQ(groups->setAt(L"VQ_GROUP", group, groupId), Acad::eOk);
    ASSERT_EQ(group->append(members), Acad::eOk);
    group->close();
    groups->close();
}

void AddMaterial(AcDbDatabase& db) {
    AcDbDictionary* materials = nullptr;
    ASSERT_EQ(db.getMaterialDictionary(materials, AcDb::kForWrite), Acad::eOk);
    auto* material = new AcDbMaterial;
    ASSERT_EQ(material->setName(L"Glass"), Acad::eOk);
    AcCmEntityColor blue;
    blue.setRGB(10, 20, 200);
    // One material covers both kinds of map: the diffuse colour gets one with a file name, the
    // opacity a default one.
    AcGiMaterialMap map;
    map.setSourceFileName(L"textures\\glass.png");
    map.setBlendFactor(0.5);
    material->setDiffuse(AcGiMaterialColor(blue), map);
    material->setOpacity(0.35, AcGiMaterialMap());
    material->setMode(0);
    AcDbObjectId id;
    ASSERT_EQ(materials->setAt(L"Glass", material, id), Acad::eOk);
    material->close();
    materials->close();
}

// A closed outline of 1000.5 by 600.25 with one arc and one tapering segment, so bulges and widths
// are filed as well as points.
AcDbPolyline* MakePolyline() {
    auto* polyline = new AcDbPolyline;
    const double xs[] = {0.0, 1000.5, 1000.5, 0.0};
    const double ys[] = {0.0, 0.0, 600.25, 600.25};
    // A bulge is the tangent of a quarter of the arc's angle. 0.41421356 is tan(22.5°), so the
    // side from vertex 1 to vertex 2 is an arc of 90 degrees.
    for (unsigned i = 0; i < 4; ++i)
        polyline->addVertexAt(i, AcGePoint2d(xs[i], ys[i]), i == 1 ? 0.41421356237309503 : 0.0);
    polyline->setWidthsAt(2, 5.0, 7.5);
    polyline->setClosed(true);
    polyline->setElevation(12.5);
    return polyline;
}

// The boundary is given as points with one bulge for each, and the hatch is not associative, so it
// refers to no other entity.
AcDbHatch* MakeHatch() {
    auto* hatch = new AcDbHatch;
    hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    hatch->setPatternAngle(0.5);
    hatch->setPatternScale(20.0);
    hatch->setAssociative(false);
    hatch->setElevation(3.0);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // DXF files do not repeat a loop's first vertex, so this loop does not either.
    for (const AcGePoint2d& p :
         {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 50), AcGePoint2d(0, 50)}) {
        points.append(p);
        // The length is taken after the append, so 2 means the second point: the side from (100,
        // 0) to (100, 50) is the curved one.
        bulges.append(points.length() == 2 ? 0.25 : 0.0);
    }
    hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
    hatch->setColorIndex(4);
    return hatch;
}

// A viewport switched on in paper space.
void AddViewport(AcDbDatabase& db) {
    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(acdbOpenObject(paper, db.paperSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* viewport = new AcDbViewport;
    viewport->setCenterPoint(AcGePoint3d(150, 100, 0));
    viewport->setWidth(200);
    viewport->setHeight(120);
    viewport->setViewCenter(AcGePoint2d(50, 25));
    // A view 80 high in a frame 120 high shows the model at 120 / 80 = 1.5 times its size.
    viewport->setViewHeight(80);
    AcDbObjectId id;
    ASSERT_EQ(paper->appendAcDbEntity(id, viewport), Acad::eOk);
    // Called once the viewport is in the paper space block, not on a loose object.
    ASSERT_EQ(viewport->setOn(), Acad::eOk);
    viewport->close();
    paper->close();
}

std::string HexHandle(AcDbObjectId id) { return id.handle().toString().ToUtf8(); }

// A few bytes of a filer stream from an offset, for failure messages.
std::string Hex(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    // Shows at most 12 bytes and gives an empty text when `from` is the end of the stream, as
    // happens when one stream is the beginning of the other. The cast to int is needed, as a
    // uint8_t would print as a character.
    std::ostringstream text;
    for (std::size_t i = from; i < bytes.size() && i < from + 12; ++i)
        text << std::hex << static_cast<int>(bytes[i]) << ' ';
    return text.str();
}

}  // namespace

// The static local makes the descriptor on the first call and returns the same one afterwards, so
// isA and registerClass can both go through here without registering the class twice.
AcRxClass* TestMarker::desc() {
    static AcRxClass* const descriptor =
        newAcRxClass(L"TestMarker", L"AcDbEntity", 29, 63, AcDbProxyEntity::kEraseAllowed,
                     &MakeMarker, L"VQTESTMARKER", L"VQFilesTest");
    return descriptor;
}

AcRxClass* TestMarker::isA() const { return desc(); }

void TestMarker::registerClass() { desc(); }

// The values carry no codes in this stream, so dwgInFields has to read the same items in the same
// order: tag, centre, radius.
Acad::ErrorStatus TestMarker::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(L"VQTESTMARKER");
    filer->writePoint3d(m_centre);
    filer->writeDouble(m_radius);
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbEntity::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    CString tag;
    // Read to move past it, so that the centre comes next.
    filer->readString(tag);
    filer->readPoint3d(&m_centre);
    filer->readDouble(&m_radius);
    return filer->filerStatus();
}

// The results of the single writes are not looked at; the status returned at the end reports a
// value that the filer refused.
Acad::ErrorStatus TestMarker::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbEntity::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeItem(100, L"VQTESTMARKER");
    filer->writePoint3d(10, m_centre);
    filer->writeDouble(40, m_radius);
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dxfInFields(AcDbDxfFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer); status != Acad::eOk)
        return status;
    // The base class has consumed its own groups by now, so the next one has to be this class's
    // marker.
    if (!filer->atSubclassData(L"VQTESTMARKER")) return Acad::eBadDxfSequence;
    resbuf item;
    filer->readItem(&item);
    // The order is fixed: the centre under 10, then the radius under 40. An item with another code
    // is pushed back unread and the filer's error status is returned.
    if (item.restype != 10) {
        filer->pushBackItem();
        filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", 10);
        return filer->filerStatus();
    }
    m_centre.set(item.resval.rpoint[0], item.resval.rpoint[1], m_centre.z);
    filer->readItem(&item);
    if (item.restype != 40) {
        filer->pushBackItem();
        filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", 40);
        return filer->filerStatus();
    }
    m_radius = item.resval.rreal;
    return filer->filerStatus();
}

// Takes over the entity: the database owns it after a successful append, and it is deleted here
// otherwise. Callers can therefore pass a new object directly, and reopen it later through the
// returned id, which is null on failure.
AcDbObjectId AppendToModelSpace(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer) {
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return AcDbObjectId::kNull;
    }
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, entity) != Acad::eOk) {
        delete entity;
        space->close();
        return AcDbObjectId::kNull;
    }
    // Set after the append because a layer name can only be looked up in the database that the
    // entity belongs to. A null name leaves the layer as it is.
    const Acad::ErrorStatus layered = layer != nullptr ? entity->setLayer(layer) : Acad::eOk;
    // Not ASSERT: this function returns a value, and the entity and the block still have to be
    // closed.
    EXPECT_EQ(layered, Acad::eOk);
    entity->close();
    space->close();
    return id;
}

std::unique_ptr<AcDbDatabase> MakeSampleDrawing() {
    auto db = std::make_unique<AcDbDatabase>();
    AddLayer(*db, kLockedLayer, true, false, 1);
    AddLayer(*db, kFrozenLayer, false, true, 3);
    AddRegApp(*db, kFirstApp);
    AddRegApp(*db, kSecondApp);

    // 0.1 and 1/3 have no exact binary form, so a DXF text with too few digits brings back another
    // number.
    auto* line = new AcDbLine(AcGePoint3d(0.1, 0.2, 0.3), AcGePoint3d(1e6, -2.5e5, 1.0 / 3.0));
    line->setColorIndex(2);
    const AcDbObjectId lineId = AppendToModelSpace(*db, line, kLockedLayer);
    const AcDbObjectId arcId =
        AppendToModelSpace(*db, new AcDbArc(AcGePoint3d(5, 5, 0), 2.5, 0.25, 4.0), kFrozenLayer);
    // The normal points down. By DXF's arbitrary axis rule the centre (-5, 5, 1) becomes (5, 5,
    // -1) in the arc's own coordinates, so a mix-up of the two systems shows.
    AppendToModelSpace(*db, new AcDbArc(AcGePoint3d(-5, 5, 1), AcGeVector3d(0, 0, -1), 3.0, 1.0, 2.0));
    auto* circle = new AcDbCircle(AcGePoint3d(10, -10, 0), AcGeVector3d::kZAxis, 7.75);
    circle->setVisibility(AcDb::kInvisible);
    circle->setLinetypeScale(2.5);
    AppendToModelSpace(*db, circle);
    const AcDbObjectId polylineId = AppendToModelSpace(*db, MakePolyline());
    AppendToModelSpace(*db, new AcDbEllipse(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis,
                                            AcGeVector3d(4, 0, 0), 0.5, 0.5, 5.0));
    auto* xline = new AcDbXline;
    xline->setBasePoint(AcGePoint3d(1, 1, 0));
    // A direction has to have length 1; (1, 1, 0) is scaled to about (0.707, 0.707, 0).
    xline->setUnitDir(AcGeVector3d(1, 1, 0).normal());
    AppendToModelSpace(*db, xline);
    auto* ray = new AcDbRay;
    ray->setBasePoint(AcGePoint3d(-1, 0, 0));
    ray->setUnitDir(AcGeVector3d(0, 1, 0));
    AppendToModelSpace(*db, ray);
    AppendToModelSpace(*db, MakeHatch());
    AppendToModelSpace(*db, new TestMarker(AcGePoint3d(3, 4, 0), 400.0));
    AddViewport(*db);

    // These helpers open the entities for writing, which works because AppendToModelSpace has
    // closed them. The polyline gets extended data and an extension dictionary together.
    AddXData(lineId);
    AddXData(polylineId);
    AddExtensionRecord(polylineId);
    AcDbObjectIdArray members;
    members.append(lineId);
    members.append(arcId);
    AddGroup(*db, members);
    AddMaterial(*db);
    return db;
}

::testing::AssertionResult SameDrawing(AcDbDatabase& expected, AcDbDatabase& actual) {
    AcDbObjectIdArray expectedIds;
    AcDbObjectIdArray actualIds;
    expected.getObjectIds(expectedIds);
    actual.getObjectIds(actualIds);
    // The loop below pairs the two lists by position, so their lengths have to agree first.
    if (expectedIds.length() != actualIds.length())
        return ::testing::AssertionFailure()
               << expectedIds.length() << " objects expected, " << actualIds.length() << " read";
    // Ids of the read drawing are compared as the ids of the same handles in the other.
    const auto asExpected = [&expected](const AcDbObjectId& id, AcDb::ReferenceType) {
        AcDbObjectId same;
        expected.getAcDbObjectId(same, false, id.handle());
        return same;
    };
    for (int i = 0; i < expectedIds.length(); ++i) {
        const AcDbObjectId e = expectedIds[i];
        const AcDbObjectId a = actualIds[i];
        AcDbObject* eo = nullptr;
        AcDbObject* ao = nullptr;
        if (e.handle() != a.handle())
            return ::testing::AssertionFailure() << "object " << HexHandle(e) << " expected, "
                                                 << HexHandle(a) << " read";
        // A failed open shows as a pointer that is still null, checked in the next step.
        acdbOpenAcDbObject(eo, e, AcDb::kForRead);
        acdbOpenAcDbObject(ao, a, AcDb::kForRead);
        // Descriptors are compared by address, so an object read back as a proxy instead of its
        // real class is caught here. Whichever object did open is closed before leaving.
        if (eo == nullptr || ao == nullptr || eo->isA() != ao->isA()) {
            if (eo) eo->close();
            if (ao) ao->close();
            return ::testing::AssertionFailure() << "object " << HexHandle(e) << " differs in class";
        }
        AcDbMemoryDwgFiler expectedFiler;
        AcDbMemoryDwgFiler actualFiler;
        // Has to be in place before dwgOutFields, as the ids are translated while they are being
        // filed.
        actualFiler.setIdTranslation(asExpected);
        eo->dwgOutFields(&expectedFiler);
        ao->dwgOutFields(&actualFiler);
        // Copied while the object is open, for a message built after it is closed.
        const std::string className = CString(eo->isA()->name()).ToUtf8();
        eo->close();
        ao->close();
        if (expectedFiler.bytes() != actualFiler.bytes()) {
            // Stops at the first difference or at the end of the shorter stream. If 40 bytes agree
            // and one stream goes on, `at` is 40 and the shorter one prints no bytes.
            std::size_t at = 0;
            while (at < expectedFiler.bytes().size() && at < actualFiler.bytes().size() &&
                   expectedFiler.bytes()[at] == actualFiler.bytes()[at])
                ++at;
            return ::testing::AssertionFailure()
                   << className << " " << HexHandle(e) << " files other items from byte " << at
                   << ": expected " << Hex(expectedFiler.bytes(), at) << ", read "
                   << Hex(actualFiler.bytes(), at);
        }
    }
    // Roots and current settings belong to the database and not to one of its objects, so the loop
    // above cannot see them. Ids are again compared by handle, and the numbers exactly, with no
    // tolerance.
    for (int root = 0; root < AcDbDatabase::kRootCount; ++root) {
        const auto which = static_cast<AcDbDatabase::RootObject>(root);
        if (expected.rootId(which).handle() != actual.rootId(which).handle())
            return ::testing::AssertionFailure() << "root " << root << " differs";
    }
    if (expected.clayer().handle() != actual.clayer().handle() ||
        expected.celtype().handle() != actual.celtype().handle() ||
        expected.celtscale() != actual.celtscale() || expected.tilemode() != actual.tilemode() ||
        expected.ucsxdir() != actual.ucsxdir())
        return ::testing::AssertionFailure() << "the drawing settings differ";
    return ::testing::AssertionSuccess();
}

int CountObjects(AcDbDatabase& db, AcRxClass* kind) {
    AcDbObjectIdArray ids;
    db.getObjectIds(ids);
    int count = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
        // isKindOf also accepts classes derived from `kind`. Objects that cannot be opened are
        // left out of the count.
        count += object->isKindOf(kind) ? 1 : 0;
        object->close();
    }
    return count;
}

std::string TestFolder() {
    std::string folder = ::testing::TempDir() + "dbfiles-XXXXXX";
    // mkdtemp writes the real name over the XXXXXX in the string's own buffer, so `folder` then
    // holds the path of a new folder, different at each call.
    EXPECT_NE(::mkdtemp(folder.data()), nullptr);
    return folder;
}

// Binary mode keeps the bytes as they are, so two files can be compared exactly. A file that
// cannot be opened gives an empty text, the same as an empty file.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces earlier content. The stream is closed on return, so the text is in the file before the
// caller goes on.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace filestest
