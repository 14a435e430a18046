// The polyline clean-up and self-crossing wrappers and the trace header, through the loaded
// module.

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/geometry/ObjectState.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;

// Runs the clean-up and self-crossing calls on polylines that live in the drawing and are
// addressed by object id. A test first adds its entities, then calls through geo(), then checks
// both the return code and that the objects were left closed, since an object left open blocks a
// later open for write. The trace header is the exception: it takes a pointer and needs no drawing
// entity.
class PolylineChecksTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }

    // Gives 0 when the open fails, so an unreadable id and a polyline without vertices look alike.
    // The count is taken before close(), after which the pointer must not be used.
    unsigned int VertexCount(AcDbObjectId id) {
        AcDbPolyline* polyline = nullptr;
        if (acdbOpenObject(polyline, id, AcDb::kForRead) != Acad::eOk) return 0;
        const unsigned int count = polyline->numVerts();
        polyline->close();
        return count;
    }
};

TEST_F(PolylineChecksTest, RemoveVertexNotNeedChangesThePolylineInTheDrawing) {
    // (5, 0) lies on the straight edge from (0, 0) to (10, 0), so four of the five vertices
    // remain.
    const AcDbObjectId withNeedless = vqtest::AddToDrawing(
        MakePolyline({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true).release());
    EXPECT_EQ(geo()->RemoveVertexNotNeed(withNeedless, 1), 1);
    EXPECT_EQ(VertexCount(withNeedless), 4u);
    EXPECT_TRUE(vqtest::IsClosed(withNeedless));

    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // This one has a needless vertex too, so the 0 below comes from its being erased, not from
    // having nothing to remove.
    const AcDbObjectId erased =
        vqtest::ErasedEntity(MakePolyline({{0, 0}, {5, 0}, {10, 0}}, false).release());
    EXPECT_EQ(geo()->RemoveVertexNotNeed(line, 1), 0);
    EXPECT_EQ(geo()->RemoveVertexNotNeed(erased, 1), 0);
    EXPECT_EQ(geo()->RemoveVertexNotNeed(AcDbObjectId::kNull, 1), 0);
    EXPECT_TRUE(vqtest::IsClosed(line));

    // A polyline held open by someone else cannot be opened for write.
    AcDbPolyline* reader = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, withNeedless, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(geo()->RemoveVertexNotNeed(withNeedless, 1), 0);
    reader->close();
}

TEST_F(PolylineChecksTest, IsSelfIntersect) {
    // The order of the corners makes the crossing: edges (0, 0)–(10, 10) and (10, 0)–(0, 10) meet
    // at (5, 5).
    const AcDbObjectId bowTie =
        vqtest::AddToDrawing(MakePolyline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true).release());
    const AcDbObjectId square = vqtest::AddToDrawing(vqtest::MakeRectangle(0, 0, 10, 10).release());
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId erased =
        vqtest::ErasedEntity(MakePolyline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true).release());
    EXPECT_EQ(geo()->IsSelfIntersect(bowTie), 1);
    EXPECT_EQ(geo()->IsSelfIntersect(square), 0);
    EXPECT_EQ(geo()->IsSelfIntersect(line), 0);
    EXPECT_EQ(geo()->IsSelfIntersect(erased), 0);
    for (AcDbObjectId id : {bowTie, square, line}) EXPECT_TRUE(vqtest::IsClosed(id));
}

TEST_F(PolylineChecksTest, TracePolyGivesTheHeaderOnly) {
    const auto square = vqtest::MakeRectangle(0, 0, 10, 10);
    EXPECT_EQ(geo()->TracePoly(square.get()), CString(L"\n 追踪poly 开始 <信息: "));
    EXPECT_EQ(geo()->TracePoly(nullptr), CString(L"\n 追踪poly 开始 <信息: "));
}

}  // namespace
