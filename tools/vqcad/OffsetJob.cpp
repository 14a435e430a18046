// offset: offsets every closed polyline of a drawing's model space (or one of them) by one
// distance, positive outwards, with the module's polyline offset, appends each result to
// model space next to its source and saves the drawing under a new name.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "tools/vqcad/DrawingJob.h"
#include "tools/vqcad/OwnPlane.h"

namespace {

double Area(const AcDbPolyline& polyline) {
    double area = 0.0;
    polyline.getArea(area);
    return area;
}

class OffsetJob : public vqcad::DrawingJob {
  public:
    const char* name() const override { return "offset"; }
    const char* description() const override {
        return "offset the closed polylines of a drawing by a distance (positive outwards) and "
               "save it with the results";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("input", m_input, "drawing to read (DXF or the native format)")
            ->required();
        command.add_option("output", m_output, "file to write; DXF when it ends in .dxf")
            ->required();
        command.add_option("-d,--distance", m_distance, "offset distance, positive outwards")
            ->required();
        command.add_option("--handle", m_handle, "only the closed polyline with this handle");
    }

    int run(const vqcad::CommonOptions& options) override {
        if (!std::isfinite(m_distance)) return fail("the distance must be a finite number");
        return runOnDrawing(options, m_input, [this](AcDbDatabase& database) {
            std::vector<AcDbObjectId> outlines;
            if (!selectPolylines(database, m_input, m_handle, true, outlines)) return 1;
            std::size_t failed = 0;
            for (std::size_t k = 0; k < outlines.size(); ++k) {
                std::printf("[%zu/%zu] ", k + 1, outlines.size());
                if (!offset(database, outlines[k])) ++failed;
            }
            if (!saveAs(database, m_output)) return 1;
            std::printf("saved %s with %zu of %zu offsets\n", m_output.c_str(),
                        outlines.size() - failed, outlines.size());
            if (failed == 0) return 0;
            return fail(m_input + ": " + std::to_string(failed) + " of " +
                        std::to_string(outlines.size()) + " polylines could not be offset");
        });
    }

  private:
    // The module's offset of the outline, made in the outline's own plane.
    bool offsetInOwnPlane(const AcDbPolyline& outline, AcDbPolyline& result) const {
        const vqcad::OwnPlane plane(outline);
        CVQGeoOpr& geometry = *CVQGeoOpr::Instance();
        if (geometry.MoveSimplePoly_Spec(plane.polyline(), m_distance, result) != 1) return false;
        return plane.toWorld(result) == Acad::eOk;
    }

    // Offsets one outline and appends the result; false when the module finds no offset.
    bool offset(AcDbDatabase& database, AcDbObjectId sourceId) const {
        const std::string source = vqcad::HandleText(sourceId);
        auto result = std::make_unique<AcDbPolyline>();
        double sourceArea = 0.0;
        {
            CVqAcDbOpenAction<AcDbPolyline> outline;
            const bool opened = outline.OpenObject(sourceId, AcDb::kForRead) == Acad::eOk;
            if (!opened || !offsetInOwnPlane(*outline.object(), *result)) {
                std::printf("polyline %s: no offset\n", source.c_str());
                return false;
            }
            result->setPropertiesFrom(outline.object());
            sourceArea = Area(*outline.object());
        }
        CVqAcDbOpenAction<AcDbBlockTableRecord> space;
        AcDbObjectId resultId;
        if (space.OpenObject(database.modelSpaceId(), AcDb::kForWrite) != Acad::eOk ||
            space->appendAcDbEntity(resultId, result.get()) != Acad::eOk) {
            std::printf("polyline %s: the offset cannot be added to model space\n", source.c_str());
            return false;
        }
        AcDbPolyline* appended = result.release();
        std::printf(
            "polyline %s: offset by %.12g to polyline %s, %u vertices, area %.12g to %.12g\n",
            source.c_str(), m_distance, vqcad::HandleText(resultId).c_str(), appended->numVerts(),
            sourceArea, Area(*appended));
        appended->close();
        return true;
    }

    std::string m_input;
    std::string m_output;
    double m_distance = 0.0;
    std::string m_handle;
};

VQCAD_JOB(OffsetJob);

}  // namespace
