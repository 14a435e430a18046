/*
 * These helpers turn plain vertex lists into a drawing file and back, so the job tests can compare
 * numbers instead of file text. Writing builds a database in memory, appends one polyline per
 * outline and saves it; reading loads a file and copies each polyline's vertices and measured
 * figures out. Handles link the two directions, as writing returns them in outline order and
 * reading reports them with each polyline.
 */
#include "tests/tools/JobDrawings.h"

#include <fstream>
#include <iterator>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/Utf8.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace vqtest {

namespace fs = std::filesystem;

std::vector<std::string> SaveOutlines(const fs::path& file, const std::vector<Outline>& outlines) {
    AcDbDatabase database;
    std::vector<std::string> handles;
    {
        // The block ends before saveAs, so the model space is no longer held open for writing when
        // the file is written.
        CVqAcDbOpenAction<AcDbBlockTableRecord> space;
        EXPECT_EQ(space.OpenObject(database.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        // A fatal gtest assertion needs a function returning void, so the null case is left by
        // hand after the EXPECT has recorded it.
        if (space.object() == nullptr) return handles;
        for (const Outline& outline : outlines) {
            auto* polyline = new AcDbPolyline();
            for (const Vertex& vertex : outline.vertices) {
                polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(vertex.x, vertex.y),
                                      vertex.bulge);
            }
            polyline->setClosed(outline.closed);
            // The normal changes the plane, not the stored numbers: a vertex given as (-100, 0)
            // then lies at x = 100 in the world.
            if (outline.mirrored) polyline->setNormal(-AcGeVector3d::kZAxis);
            AcDbObjectId id;
            EXPECT_EQ(space->appendAcDbEntity(id, polyline), Acad::eOk);
            // Once appended, the polyline belongs to the database: it is closed here, not deleted.
            polyline->close();
            handles.push_back(id.handle().toString().ToUtf8());
        }
    }
    EXPECT_EQ(database.saveAs(vqmfc::Utf8ToWide(file.string()).c_str()), Acad::eOk) << file;
    return handles;
}

std::vector<ReadOutline> ReadOutlines(const fs::path& file) {
    // The database starts without default contents because readDwgFile fills it.
    AcDbDatabase database(false, true);
    std::vector<ReadOutline> read;
    if (database.readDwgFile(vqmfc::Utf8ToWide(file.string()).c_str()) != Acad::eOk) {
        ADD_FAILURE() << "cannot read " << file;
        return read;
    }
    CVqAcDbOpenAction<AcDbBlockTableRecord> space;
    EXPECT_EQ(space.OpenObject(database.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    if (space.object() == nullptr) return read;
    for (AcDbObjectId id : space->entityIds()) {
        CVqAcDbOpenAction<AcDbPolyline> polyline;
        // Entities of other kinds do not open as a polyline and are skipped, so indexes in the
        // result count polylines only.
        if (polyline.OpenObject(id, AcDb::kForRead) != Acad::eOk) continue;
        ReadOutline outline;
        outline.handle = id.handle().toString().ToUtf8();
        outline.outline.closed = polyline->isClosed();
        for (unsigned i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d point;
            double bulge = 0.0;
            polyline->getPointAt(i, point);
            polyline->getBulgeAt(i, bulge);
            outline.outline.vertices.push_back({point.x, point.y, bulge});
        }
        polyline->getArea(outline.area);
        outline.normalZ = polyline->normal().z;
        AcDbExtents extents;
        // Without extents min and max keep their default values; the polyline is still listed.
        if (polyline->getGeomExtents(extents) == Acad::eOk) {
            outline.min = AcGePoint2d(extents.minPoint().x, extents.minPoint().y);
            outline.max = AcGePoint2d(extents.maxPoint().x, extents.maxPoint().y);
        }
        read.push_back(outline);
    }
    return read;
}

void JobTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance();
    // Several suites share this fixture, so the suite name is part of the path as well as the test
    // name.
    m_folder = fs::temp_directory_path() / ("vqcad-job-" + std::to_string(test->random_seed()) +
                                            "-" + test->current_test_info()->test_suite_name() +
                                            "-" + test->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    // Only the name is set; each test or derived fixture writes the drawing itself.
    m_drawing = m_folder / "plan.dxf";
}

void JobTest::TearDown() { fs::remove_all(m_folder); }

std::string FileText(const std::filesystem::path& file) {
    // Binary mode keeps line ends as they are, so two results can be compared byte for byte.
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace vqtest
