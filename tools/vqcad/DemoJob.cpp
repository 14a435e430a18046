// demo: the sample job. It creates a sample project, draws a floor with a beam outline and
// vertex markers placed through the module's marker manager, offsets the beam outline by
// its concrete covers to the outline of its bars, stores the beam's rebar rows on it, saves the
// floor drawing in the native format and as DXF, reads both back (markers and rebar rows), renders
// the DXF to SVG and says what it made.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "data/CLiangGraphiGJDataOp_Update.h"
#include "display/CVertexManager.h"
#include "display/CVqDbVertex.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/files/SafeFileWrite.h"
#include "host/ed/AcApDocManager.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/gi/SvgWriter.h"
#include "host/mfc/Utf8.h"
#include "host/rx/AppLoader.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/SampleProject.h"
#include "tools/vqcad/DemoManifest.h"
#include "tools/vqcad/Job.h"
#include "tools/vqcad/OptionChecks.h"

namespace {

namespace fs = std::filesystem;

// The files of the project database: SQLite keeps a write-ahead log and its index beside it.
const char* const kProjectFiles[] = {"project.db", "project.db-wal", "project.db-shm"};
constexpr int kDemoFloor = 1;
constexpr double kMarkerRadius = 150.0;

// The corners of the sample beam's outline, in millimetres.
const AcGePoint2d kBeamOutline[] = {{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 400.0}, {0.0, 400.0}};

// The concrete cover of each edge of the beam outline, in millimetres: the bars lie inside.
const double kBeamCovers[] = {25.0, 30.0, 25.0, 30.0};

// The sample beam's rebar: one table row per bar, with its name and its marking.
struct RebarRow {
    int row;
    const wchar_t* name;
    const wchar_t* value;
};
const RebarRow kBeamRebar[] = {
    {0, L"上部通长筋", L"2C25"}, {1, L"下部通长筋", L"3C25"}, {2, L"箍筋", L"C10@100/200(2)"}};

int Fail(const std::string& what) {
    std::fprintf(stderr, "vqcad demo: %s\n", what.c_str());
    return 1;
}

std::string Utf8(const CString& text) { return vqmfc::WideToUtf8(text.GetString()); }

// Counts the vertex markers in a drawing's model space.
int CountMarkers(AcDbDatabase& database) {
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
    int markers = 0;
    for (AcDbObjectId id : space->entityIds()) {
        CVqDbVertex* marker = nullptr;
        if (acdbOpenObject(marker, id, AcDb::kForRead) == Acad::eOk) {
            ++markers;
            marker->close();
        }
    }
    space->close();
    return markers;
}

class DemoJob : public vqcad::Job {
  public:
    const char* name() const override { return "demo"; }
    const char* description() const override {
        return "make a sample project with a floor drawing, save it, read it back and render it";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("-o,--out", m_folder, "folder for the sample project")
            ->capture_default_str()
            ->check(vqcad::NotEmpty());
    }

    int run(const vqcad::CommonOptions& options) override {
        std::string error;
        if (!m_made.Take(m_folder, error)) return Fail(error);

        vqed::StartDocumentManager();
        AcApDocument* document =
            acDocManager->createDocument(std::make_unique<AcDbDatabase>(), L"Floor.dwg");
        acDocManager->setCurDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(document->database());

        AcRxLoadedModule module;
        if (module.load(options.modulePath) != Acad::eOk) {
            return Fail(vqmfc::WideToUtf8(module.error()));
        }
        std::printf("loaded module %s (interface release %d)\n", module.path().c_str(),
                    module.apiVersion() >> 16);
        const int result = makeFloor(*document->database());
        acDocManager->destroyAllDocuments();
        CConnectManager::Instance()->CloseProject();
        if (module.unload() != Acad::eOk) return Fail(vqmfc::WideToUtf8(module.error()));
        std::printf("unloaded module\n");
        return result;
    }

  private:
    int makeFloor(AcDbDatabase& drawing) {
        std::string refused;
        for (const char* file : kProjectFiles) {
            if (!m_made.Claim(file, refused)) return Fail(refused);
        }
        CString error;
        if (!VqProject::CreateSampleProject(CString(vqmfc::Utf8ToWide(m_folder).c_str()), error)) {
            return Fail("cannot create the sample project: " + Utf8(error));
        }
        CString dwgName;
        if (!CAccessProject_FloorTable().GetFloorDwgName(kDemoFloor, dwgName)) {
            return Fail("the sample project has no drawing for floor 1");
        }
        std::printf("created project %s\n", (fs::path(m_folder) / "project.db").c_str());

        const AcDbObjectId beam = drawBeam(drawing);
        if (beam.isNull()) return Fail("cannot draw the beam outline");
        if (!drawBarOutline(drawing, beam)) return Fail("cannot offset the beam outline");
        for (const RebarRow& bar : kBeamRebar) {
            if (!VqData::CLiangGraphiGJDataOp_Update::SetDataToObj(beam, bar.row, bar.name,
                                                                   bar.value)) {
                return Fail("cannot store the beam's rebar rows");
            }
        }
        std::printf("stored %zu rebar rows on the beam\n", std::size(kBeamRebar));
        CVertexManager markers;
        for (const AcGePoint2d& corner : kBeamOutline) {
            if (!markers.AddVertex(AcGePoint3d(corner.x, corner.y, 0.0), kMarkerRadius)) {
                return Fail("cannot place a vertex marker");
            }
        }
        markers.SetReserve(1);
        std::printf("placed %d vertex markers at the beam's corners\n", markers.GetNum());

        const fs::path native = fs::path(m_folder) / Utf8(dwgName);
        fs::path dxf = native;
        dxf.replace_extension(".dxf");
        fs::path svg = dxf;
        svg.replace_extension(".svg");
        for (const fs::path& file : {native, dxf, svg}) {
            if (!m_made.Claim(file.filename().string(), refused)) return Fail(refused);
        }
        for (const fs::path& file : {native, dxf}) {
            if (!saveAndReadBack(drawing, beam.handle(), file)) return 1;
        }
        return render(dxf, svg);
    }

    // The beam's id, null when it cannot be drawn.
    static AcDbObjectId drawBeam(AcDbDatabase& drawing) {
        auto* outline = new AcDbPolyline();
        for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, kBeamOutline[i]);
        outline->setClosed(true);
        outline->setColorIndex(1);
        const AcDbObjectId id = appendToModelSpace(drawing, outline);
        if (!id.isNull()) outline->close();
        return id;
    }

    // Appends the entity, which stays open for write; a refused entity is deleted and the
    // id is null.
    static AcDbObjectId appendToModelSpace(AcDbDatabase& drawing, AcDbEntity* entity) {
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        if (acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite) == Acad::eOk) {
            if (space->appendAcDbEntity(id, entity) != Acad::eOk) id = AcDbObjectId();
            space->close();
        }
        if (id.isNull()) delete entity;
        return id;
    }

    // Offsets the beam outline inwards by its covers, one distance per edge, with the
    // module's polyline offset, and draws the result.
    static bool drawBarOutline(AcDbDatabase& drawing, AcDbObjectId beam) {
        AcDbPolyline* outline = nullptr;
        if (acdbOpenObject(outline, beam, AcDb::kForRead) != Acad::eOk) return false;
        AcGeDoubleArray covers;
        for (double cover : kBeamCovers) covers.append(cover);
        auto* bars = new AcDbPolyline();
        const int moved = CVQGeoOpr::Instance()->MovePoly(*outline, covers, *bars);
        outline->close();
        if (!moved) {
            delete bars;
            return false;
        }
        bars->setColorIndex(4);
        if (appendToModelSpace(drawing, bars).isNull()) return false;
        double area = 0.0;
        bars->getArea(area);
        std::printf("offset the beam outline by its covers: %u vertices enclosing %.0f mm2\n",
                    bars->numVerts(), area);
        bars->close();
        return true;
    }

    // How many of the beam's rebar rows a drawing read back holds unchanged.
    static int CountRebarRows(AcDbDatabase& drawing, const AcDbHandle& beamHandle) {
        AcDbObjectId beam;
        if (drawing.getAcDbObjectId(beam, false, beamHandle) != Acad::eOk) return 0;
        int kept = 0;
        for (const RebarRow& bar : kBeamRebar) {
            CString value;
            if (VqData::CLiangGraphiGJDataOp_Update::GetDataFrom(beam, bar.row, bar.name, value) &&
                value == bar.value) {
                ++kept;
            }
        }
        return kept;
    }

    static bool saveAndReadBack(AcDbDatabase& drawing, const AcDbHandle& beamHandle,
                                const fs::path& file) {
        const std::wstring name = vqmfc::Utf8ToWide(file.string());
        if (drawing.saveAs(name.c_str()) != Acad::eOk) {
            Fail("cannot save " + file.string() + ": " + Utf8(vqdb::LastDrawingFileMessage()));
            return false;
        }
        AcDbDatabase readBack(false, true);
        if (readBack.readDwgFile(name.c_str()) != Acad::eOk) {
            Fail("cannot read " + file.string() + " back: " + Utf8(vqdb::LastDrawingFileMessage()));
            return false;
        }
        std::printf("saved %s (%ju bytes) and read it back: %d vertex markers, %d rebar rows\n",
                    file.string().c_str(), static_cast<std::uintmax_t>(fs::file_size(file)),
                    CountMarkers(readBack), CountRebarRows(readBack, beamHandle));
        return true;
    }

    static int render(const fs::path& dxf, const fs::path& svg) {
        AcDbDatabase drawing(false, true);
        if (drawing.readDwgFile(vqmfc::Utf8ToWide(dxf.string()).c_str()) != Acad::eOk) {
            return Fail("cannot read " + Utf8(vqdb::LastDrawingFileMessage()));
        }
        CString message;
        if (vqdb::WriteFileSafely(svg.string(), vqgi::RenderModelSpaceToSvg(&drawing), false,
                                  message) != Acad::eOk) {
            return Fail(svg.string() + ": " + Utf8(message));
        }
        std::printf("rendered %s\n", svg.string().c_str());
        return 0;
    }

    std::string m_folder = "demo-out";
    vqcad::DemoManifest m_made;
};

VQCAD_JOB(DemoJob);

}  // namespace
