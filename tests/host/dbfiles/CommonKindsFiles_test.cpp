#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "SampleDrawing.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbPoint.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/files/DrawingFiles.h"
#include "host/rx/AcRxClass.h"

namespace filestest {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Class names of a block's entities, with their count.
std::map<std::string, int> Kinds(AcDbObjectId blockId) {
    std::map<std::string, int> kinds;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return kinds;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        ++kinds[CString(entity->isA()->name()).ToUtf8()];
        entity->close();
    }
    block->close();
    return kinds;
}

AcDbObjectId BlockNamed(AcDbDatabase& db, const wchar_t* name) {
    AcDbBlockTable* table = nullptr;
    AcDbObjectId id;
    if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
    return id;
}

// Opens the first entity of the class in the block for read (null when there is none).
template <class T>
T* OpenFirst(AcDbObjectId blockId) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return nullptr;
    T* found = nullptr;
    for (const AcDbObjectId& id : block->entityIds()) {
        if (acdbOpenObject(found, id, AcDb::kForRead) == Acad::eOk) break;
    }
    block->close();
    return found;
}

// Every owner group (330) of a DXF text names a handle (group 5, 105 of dimension styles)
// that the text defines; "0" names nothing.
::testing::AssertionResult NoDanglingPointers(const std::string& text) {
    std::istringstream in(text);
    std::string code, value;
    std::set<std::string> handles;
    std::vector<std::pair<int, std::string>> pointers;
    while (std::getline(in, code) && std::getline(in, value)) {
        const int group = std::stoi(code);
        if (group == 5 || group == 105) handles.insert(value);
        if (group == 330 && value != "0") pointers.emplace_back(group, value);
    }
    for (const auto& [group, handle] : pointers) {
        if (handles.count(handle) == 0)
            return ::testing::AssertionFailure() << "group " << group << " names " << handle;
    }
    return ::testing::AssertionSuccess();
}

// Both drawings hold the same blocks, each with entities of the same handles and classes
// in the same order that file the same DWG items (ids compared by handle).
::testing::AssertionResult SameBlockContents(AcDbDatabase& expected, AcDbDatabase& actual) {
    const auto asExpected = [&expected](const AcDbObjectId& id, AcDb::ReferenceType) {
        AcDbObjectId same;
        expected.getAcDbObjectId(same, false, id.handle());
        return same;
    };
    AcDbBlockTable* table = nullptr;
    if (expected.getBlockTable(table, AcDb::kForRead) != Acad::eOk)
        return ::testing::AssertionFailure() << "no block table";
    const std::vector<AcDbObjectId> blocks = table->recordIds();
    table->close();
    for (const AcDbObjectId& blockId : blocks) {
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) continue;
        const CString name = block->name();
        const std::vector<AcDbObjectId> entities = block->entityIds();
        block->close();
        AcDbBlockTableRecord* other = nullptr;
        if (acdbOpenObject(other, BlockNamed(actual, name), AcDb::kForRead) != Acad::eOk)
            return ::testing::AssertionFailure() << "block " << name.ToUtf8() << " is gone";
        const std::vector<AcDbObjectId> others = other->entityIds();
        other->close();
        if (others.size() != entities.size())
            return ::testing::AssertionFailure()
                   << "block " << name.ToUtf8() << " holds " << others.size() << " entities, not "
                   << entities.size();
        for (std::size_t i = 0; i < entities.size(); ++i) {
            AcDbEntity* e = nullptr;
            AcDbEntity* a = nullptr;
            acdbOpenObject(e, entities[i], AcDb::kForRead);
            acdbOpenObject(a, others[i], AcDb::kForRead);
            AcDbMemoryDwgFiler expectedFiler;
            AcDbMemoryDwgFiler actualFiler;
            actualFiler.setIdTranslation(asExpected);
            const bool same = e != nullptr && a != nullptr && e->isA() == a->isA() &&
                              entities[i].handle() == others[i].handle() &&
                              e->dwgOutFields(&expectedFiler) == Acad::eOk &&
                              a->dwgOutFields(&actualFiler) == Acad::eOk &&
                              expectedFiler.bytes() == actualFiler.bytes();
            const std::string what = e != nullptr ? CString(e->isA()->name()).ToUtf8() : "?";
            if (e != nullptr) e->close();
            if (a != nullptr) a->close();
            if (!same)
                return ::testing::AssertionFailure() << "block " << name.ToUtf8() << ": entity "
                                                     << i << " (" << what << ") differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// Files that ezdxf wrote (tests/data/dbfiles/make_common_kinds.py).
class ForeignKinds : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const std::string path = std::string(VQ_TEST_DATA_DIR) + "/dbfiles/" + GetParam();
        CString message;
        ASSERT_EQ(vqdb::ReadDrawing(*m_db, CString::FromUtf8(path), m_info, message), Acad::eOk)
            << message.ToUtf8();
    }
    bool release12() const { return std::string(GetParam()).find("r12") != std::string::npos; }

    std::unique_ptr<AcDbDatabase> m_db = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DrawingFileInfo m_info;
};

TEST_P(ForeignKinds, EveryCommonKindIsReadAsItself) {
    std::map<std::string, int> expected = {{"AcDbPoint", 1},      {"AcDbSolid", 1},
                                           {"AcDbText", 2},       {"AcDb2dPolyline", 1},
                                           {"AcDb3dPolyline", 1}, {"AcDbBlockReference", 1}};
    if (!release12()) expected["AcDbMText"] = 1;
    EXPECT_EQ(Kinds(m_db->modelSpaceId()), expected);
    EXPECT_EQ(Kinds(m_db->paperSpaceId()), (std::map<std::string, int>{{"AcDbPoint", 1}}));
    // (and its attribute definition, which no class here reads)
    std::map<std::string, int> outer = Kinds(BlockNamed(*m_db, L"OUTER"));
    EXPECT_EQ(outer["AcDbLine"], 1);
    EXPECT_EQ(outer["AcDbBlockReference"], 1);
    EXPECT_EQ(Kinds(BlockNamed(*m_db, L"INNER")), (std::map<std::string, int>{{"AcDbCircle", 1}}));
    for (const wchar_t* kind : {L"POINT", L"SOLID", L"TEXT", L"MTEXT", L"POLYLINE", L"VERTEX",
                                L"SEQEND", L"INSERT", L"ATTRIB"})
        EXPECT_EQ(m_info.skipped.count(kind), 0u) << CString(kind).ToUtf8();
}

TEST_P(ForeignKinds, FieldsAreKept) {
    AcDbText* text = OpenFirst<AcDbText>(m_db->modelSpaceId());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->textStringConst(), L"钢筋 text");
    EXPECT_EQ(text->layer(), L"钢筋");
    EXPECT_EQ(text->height(), 2.5);
    EXPECT_NEAR(text->rotation(), kPi / 6, 1e-12);
    EXPECT_EQ(text->widthFactor(), 0.8);
    EXPECT_NEAR(text->oblique(), kPi / 12, 1e-12);
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextAlign);
    EXPECT_EQ(text->alignmentPoint(), AcGePoint3d(30, 25, 0));
    text->close();

    AcDb2dPolyline* pline = OpenFirst<AcDb2dPolyline>(m_db->modelSpaceId());
    ASSERT_NE(pline, nullptr);
    ASSERT_EQ(pline->numVerts(), 4u);
    EXPECT_TRUE(pline->isClosed());
    EXPECT_EQ(pline->vertexAt(0)->bulge(), 0.5);
    EXPECT_EQ(pline->vertexAt(1)->startWidth(), 0.25);
    EXPECT_EQ(pline->vertexAt(1)->endWidth(), 0.75);
    pline->close();

    AcDb3dPolyline* pline3d = OpenFirst<AcDb3dPolyline>(m_db->modelSpaceId());
    ASSERT_NE(pline3d, nullptr);
    ASSERT_EQ(pline3d->numVerts(), 3u);
    EXPECT_EQ(pline3d->vertexAt(1)->position(), AcGePoint3d(10, 0, 5));
    pline3d->close();

    AcDbBlockReference* reference = OpenFirst<AcDbBlockReference>(m_db->modelSpaceId());
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->blockTableRecord(), BlockNamed(*m_db, L"OUTER"));
    EXPECT_EQ(reference->position(), AcGePoint3d(50, 50, 0));
    EXPECT_EQ(reference->scaleFactors(), AcGeVector3d(2, 2, 2));
    EXPECT_NEAR(reference->rotation(), kPi / 4, 1e-12);
    EXPECT_EQ(reference->attributeCount(), 2u);
    // The block's base point (1, 1) lands on the position.
    EXPECT_TRUE(
        (reference->blockTransform() * AcGePoint3d(1, 1, 0)).isEqualTo(AcGePoint3d(50, 50, 0)));
    reference->close();

    AcDbSolid* solid = OpenFirst<AcDbSolid>(m_db->modelSpaceId());
    ASSERT_NE(solid, nullptr);
    AcGePoint3d corner;
    solid->getPointAt(3, corner);
    EXPECT_EQ(corner, AcGePoint3d(4, 3, 0));
    solid->close();

    AcDbPoint* point = OpenFirst<AcDbPoint>(m_db->modelSpaceId());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->position(), AcGePoint3d(5, 6, 7));
    point->close();

    if (release12()) return;
    AcDbMText* mtext = OpenFirst<AcDbMText>(m_db->modelSpaceId());
    ASSERT_NE(mtext, nullptr);
    EXPECT_EQ(mtext->contents(), L"{\\fArial|b1;Bold} line\\Pnext \\S1^2; 梁");
    EXPECT_EQ(mtext->attachment(), AcDbMText::kMiddleCenter);
    EXPECT_EQ(mtext->width(), 40.0);
    EXPECT_EQ(mtext->textHeight(), 2.0);
    mtext->close();
}

// The position group of each attribute kept after the reference.
std::vector<AcGePoint3d> AttributePositions(const AcDbBlockReference& reference) {
    std::vector<AcGePoint3d> positions;
    for (std::size_t i = 0; i < reference.attributeCount(); ++i) {
        const vqdb::GroupItems& items = reference.attributeItems(i);
        for (std::size_t k = 0; k < items.size(); ++k) {
            const resbuf item = items.value(k);
            if (item.restype == 10)
                positions.emplace_back(item.resval.rpoint[0], item.resval.rpoint[1],
                                       item.resval.rpoint[2]);
        }
    }
    return positions;
}

TEST_P(ForeignKinds, AttributesMoveWithTheirReference) {
    AcDbBlockReference* reference = OpenFirst<AcDbBlockReference>(m_db->modelSpaceId());
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(reference->upgradeOpen(), Acad::eOk);
    const std::vector<AcGePoint3d> before = AttributePositions(*reference);
    ASSERT_EQ(before.size(), 2u);
    const AcGeMatrix3d turn =
        AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(50, 50, 0));
    ASSERT_EQ(reference->transformBy(turn), Acad::eOk);
    const std::vector<AcGePoint3d> after = AttributePositions(*reference);
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(after[i].isEqualTo(turn * before[i])) << i;
    EXPECT_NEAR(reference->rotation(), kPi / 4 + kPi / 2, 1e-12);
    reference->close();
}

// Read, saved and read again, in DXF and in the native format: the same blocks and entities
// field by field (the native format also every other object under its handle), and the
// DXF written names no owner it does not hold.
TEST_P(ForeignKinds, RoundTripsKeepTheDrawing) {
    const std::string folder = TestFolder();
    for (const char* name : {"/again.dxf", "/again.dwg"}) {
        const std::string path = folder + name;
        CString message;
        ASSERT_EQ(vqdb::SaveDrawing(*m_db, CString::FromUtf8(path), false, message), Acad::eOk)
            << message.ToUtf8();
        if (std::string(name).find(".dxf") != std::string::npos) {
            EXPECT_TRUE(NoDanglingPointers(ReadText(path)));
        }
        AcDbDatabase again(false, true);
        vqdb::DrawingFileInfo info;
        ASSERT_EQ(vqdb::ReadDrawing(again, CString::FromUtf8(path), info, message), Acad::eOk)
            << name << ": " << message.ToUtf8();
        EXPECT_TRUE(SameBlockContents(*m_db, again)) << name;
        if (info.format == vqdb::DrawingFormat::kNative) {
            EXPECT_TRUE(SameDrawing(*m_db, again)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignKinds,
                         ::testing::Values("kinds_r12.dxf", "kinds_r2000.dxf", "kinds_r2018.dxf"));

}  // namespace
}  // namespace filestest
