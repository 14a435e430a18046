// repair: cuts the edges that run back over their outline and the zero-length edges out of
// every polyline of a drawing's model space (or one of them) with the module's edge-list
// repair, and saves the drawing under a new name. A simple 2D polyline that loses vertices
// is replaced by a lightweight polyline.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbPolyline.h"
#include "shapes/CSpecPolyline_FixError.h"
#include "shapes/CVQ_SpecPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "tools/vqcad/DrawingJob.h"
#include "tools/vqcad/OptionChecks.h"
#include "tools/vqcad/OutlineOf.h"

namespace {

// One code per vertex for the repair, which needs them but whose codes this job does not use.
CString ZeroCodes(unsigned vertices) {
    CString codes;
    for (unsigned i = 0; i < vertices; ++i) codes += i == 0 ? L"0" : L"|0";
    return codes;
}

// The repaired vertices replace the polyline's own; a constant width is kept.
void TakeVertices(AcDbPolyline& polyline, const AcDbPolyline& repaired) {
    double width = 0.0;
    const bool constantWidth = polyline.hasWidth() && polyline.getConstantWidth(width) == Acad::eOk;
    polyline.reset(false, repaired.numVerts());
    for (unsigned i = 0; i < repaired.numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        repaired.getPointAt(i, point);
        repaired.getBulgeAt(i, bulge);
        polyline.addVertexAt(i, point, bulge);
    }
    polyline.setClosed(repaired.isClosed());
    if (constantWidth) polyline.setConstantWidth(width);
}

class RepairJob : public vqcad::DrawingJob {
  public:
    const char* name() const override { return "repair"; }
    const char* description() const override {
        return "cut overlapping and zero-length edges out of the polylines of a drawing and save "
               "it";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("input", m_input, "drawing to read (DXF or the native format)")
            ->required()
            ->check(vqcad::NotEmpty());
        command.add_option("output", m_output, "file to write; DXF when it ends in .dxf")
            ->required()
            ->check(vqcad::NotEmpty());
        command.add_option("--handle", m_handle, "only the polyline with this handle")
            ->check(vqcad::NotEmpty());
    }

    int run(const vqcad::CommonOptions& options) override {
        if (!mayWrite(m_input, m_output)) return 1;
        return runOnDrawing(options, m_input, [this](AcDbDatabase& database) {
            std::vector<AcDbObjectId> polylines;
            if (!selectPolylines(database, m_input, m_handle, false, polylines)) return 1;
            std::size_t failed = 0;
            std::size_t changed = 0;
            unsigned removedInAll = 0;
            for (std::size_t k = 0; k < polylines.size(); ++k) {
                std::printf("[%zu/%zu] ", k + 1, polylines.size());
                unsigned removed = 0;
                if (!repair(database, polylines[k], removed)) ++failed;
                if (removed > 0) ++changed;
                removedInAll += removed;
            }
            if (failed != 0) {
                return fail(m_input + ": " + std::to_string(failed) + " of " +
                            std::to_string(polylines.size()) +
                            " polylines could not be repaired; nothing saved");
            }
            if (!saveAs(database, m_output)) return 1;
            std::printf("saved %s: %u vertices removed from %zu of %zu polylines\n",
                        m_output.c_str(), removedInAll, changed, polylines.size());
            return 0;
        });
    }

  private:
    // Repairs one polyline. One that loses no vertex is left as it was; a lightweight
    // polyline takes the repaired vertices itself, a 2D polyline (whose vertices the host
    // only appends) is replaced by a lightweight polyline with its properties.
    static bool repair(AcDbDatabase& database, AcDbObjectId id, unsigned& removed) {
        const std::string handle = vqcad::HandleText(id);
        const vqcad::OpenOutline outline(id, AcDb::kForWrite);
        if (outline.polyline() == nullptr) {
            std::printf("polyline %s: cannot be opened for a change\n", handle.c_str());
            return false;
        }
        const unsigned vertices = outline.polyline()->numVerts();
        if (vertices < 2) {
            std::printf("polyline %s: %u vertices, no edge to repair\n", handle.c_str(), vertices);
            return true;
        }
        CString codes = ZeroCodes(vertices);
        CVQ_SpecPolyline* edges = nullptr;
        if (CSpecPolyline_FixError().Get_FixJMPolyLine(outline.polyline(), codes, edges) != 1) {
            std::printf("polyline %s: no repair\n", handle.c_str());
            return false;
        }
        const std::unique_ptr<CVQ_SpecPolyline> edgeList(edges);
        const std::unique_ptr<AcDbPolyline> repaired(edgeList->GetPolyline());
        removed = vertices - repaired->numVerts();
        std::printf("polyline %s: removed %u of %u vertices", handle.c_str(), removed, vertices);
        if (removed == 0) {
            std::printf("\n");
            return true;
        }
        TakeVertices(*outline.polyline(), *repaired);
        if (outline.lightweight() != nullptr) {
            std::printf("\n");
            return true;
        }
        return replace(database, outline);
    }

    // Puts the repaired outline of a 2D polyline into model space in its place.
    static bool replace(AcDbDatabase& database, const vqcad::OpenOutline& outline) {
        std::unique_ptr<AcDbPolyline> replacement(AcDbPolyline::cast(outline.polyline()->clone()));
        CVqAcDbOpenAction<AcDbBlockTableRecord> space;
        AcDbObjectId replacementId;
        if (replacement == nullptr ||
            space.OpenObject(database.modelSpaceId(), AcDb::kForWrite) != Acad::eOk ||
            space->appendAcDbEntity(replacementId, replacement.get()) != Acad::eOk) {
            std::printf("; the repaired polyline cannot be added to model space\n");
            return false;
        }
        replacement.release()->close();
        if (outline.entity()->erase() != Acad::eOk) {
            std::printf("; the 2D polyline cannot be erased\n");
            return false;
        }
        std::printf("; replaced by lightweight polyline %s\n",
                    vqcad::HandleText(replacementId).c_str());
        return true;
    }

    std::string m_input;
    std::string m_output;
    std::string m_handle;
};

VQCAD_JOB(RepairJob);

}  // namespace
