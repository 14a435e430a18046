// offset: offsets every closed polyline of a drawing's model space (or one of them) by one
// distance or one distance per edge, positive outwards, with one of the module's three
// offset engines, appends each result to model space next to its source (as a lightweight
// polyline, a simple 2D polyline's too) and saves the drawing under a new name. When an engine
// gives no sound offset of some polyline, the job names it and writes nothing.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "geometry/MovePoly.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/cadbase/VqPoly.h"
#include "tools/vqcad/DrawingJob.h"
#include "tools/vqcad/OptionChecks.h"
#include "tools/vqcad/OutlineOf.h"
#include "tools/vqcad/OwnPlane.h"

namespace {

// The outward engine's flag that drops collapsed edges and repairs reversed ones; its
// checks stay on.
constexpr int kDropAndRepair = 8;
// The border engine's tolerances for parallel edges: about 5 degrees and a millimetre.
constexpr double kBorderAngleTolerance = 0.087;
constexpr double kBorderDistanceTolerance = 1.0;

double Area(const AcDbPolyline& polyline) {
    double area = 0.0;
    polyline.getArea(area);
    return area;
}

// The offset of a closed polyline by one distance per edge, positive outwards; false when
// the engine gives no offset.
bool OffsetBy(const std::string& engine, const AcDbPolyline& source,
              const AcGeDoubleArray& distances, AcDbPolyline& result) {
    if (engine == "border") {
        return CMovePoly().MovePolyClosed(source, distances, result, 1, kBorderAngleTolerance,
                                          kBorderDistanceTolerance) == 1;
    }
    if (engine == "simple")
        return CVQGeoOpr::Instance()->MovePoly_Spec(source, distances, result) == 1;
    return CVQGeoOpr::Instance()->MovePolyOut_Spec(source, distances, result, kDropAndRepair) == 1;
}

class OffsetJob : public vqcad::DrawingJob {
  public:
    const char* name() const override { return "offset"; }
    const char* description() const override {
        return "offset the closed polylines of a drawing by a distance or one per edge "
               "(positive outwards) and save it with the results";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("input", m_input, "drawing to read (DXF or the native format)")
            ->required()
            ->check(vqcad::NotEmpty());
        command.add_option("output", m_output, "file to write; DXF when it ends in .dxf")
            ->required()
            ->check(vqcad::NotEmpty());
        CLI::Option* one =
            command.add_option("-d,--distance", m_distance, "offset distance, positive outwards")
                ->check(vqcad::Distance());
        CLI::Option* each = command
                                .add_option("--distances", m_distances,
                                            "one distance per edge, a,b,c,..., positive outwards")
                                ->delimiter(',')
                                ->check(vqcad::Distance());
        one->excludes(each);
        command
            .add_option("--engine", m_engine,
                        "outward (drops collapsed edges, checked; the default), border, or "
                        "simple (one result edge per edge)")
            ->check(CLI::IsMember({"outward", "border", "simple"}));
        command.add_option("--handle", m_handle, "only the closed polyline with this handle")
            ->check(vqcad::NotEmpty());
    }

    int run(const vqcad::CommonOptions& options) override {
        if (m_distances.empty() && !m_distance) {
            return fail("give the distance with --distance D or --distances a,b,c,...");
        }
        if (!mayWrite(m_input, m_output)) return 1;
        return runOnDrawing(options, m_input, [this](AcDbDatabase& database) {
            std::vector<AcDbObjectId> outlines;
            if (!selectPolylines(database, m_input, m_handle, true, outlines)) return 1;
            std::size_t failed = 0;
            for (std::size_t k = 0; k < outlines.size(); ++k) {
                std::printf("[%zu/%zu] ", k + 1, outlines.size());
                if (!offset(database, outlines[k])) ++failed;
            }
            if (failed > 0) {
                return fail(m_input + ": " + std::to_string(failed) + " of " +
                            std::to_string(outlines.size()) + " polylines have no sound offset; " +
                            m_output + " is left as it was");
            }
            if (!saveAs(database, m_output)) return 1;
            std::printf("saved %s with %zu offsets\n", m_output.c_str(), outlines.size());
            return 0;
        });
    }

  private:
    // The distances of the polyline's edges; false, with the reason printed, when the
    // per-edge list does not fit.
    bool distancesFor(const AcDbPolyline& outline, const std::string& source,
                      AcGeDoubleArray& distances) const {
        const unsigned int edges = outline.numVerts();
        if (m_distance) {
            for (unsigned int i = 0; i < edges; ++i) distances.append(*m_distance);
            return true;
        }
        if (m_distances.size() != edges) {
            std::printf("polyline %s: %zu distances for %u edges\n", source.c_str(),
                        m_distances.size(), edges);
            return false;
        }
        for (double d : m_distances) distances.append(d);
        return true;
    }

    // Offsets one outline and appends the result; false when the engine gives no offset.
    bool offset(AcDbDatabase& database, AcDbObjectId sourceId) const {
        const std::string source = vqcad::HandleText(sourceId);
        auto result = std::make_unique<AcDbPolyline>();
        double sourceArea = 0.0;
        {
            const vqcad::OpenOutline outline(sourceId, AcDb::kForRead);
            AcGeDoubleArray distances;
            if (outline.polyline() == nullptr) {
                std::printf("polyline %s: cannot be read\n", source.c_str());
                return false;
            }
            if (!distancesFor(*outline.polyline(), source, distances)) return false;
            // The engines work in the outline's own plane; the result is turned back.
            const vqcad::OwnPlane plane(*outline.polyline());
            if (!OffsetBy(m_engine, plane.polyline(), distances, *result) ||
                plane.toWorld(*result) != Acad::eOk) {
                std::printf("polyline %s: no sound offset by the %s engine\n", source.c_str(),
                            m_engine.c_str());
                return false;
            }
            result->setPropertiesFrom(outline.entity());
            sourceArea = Area(*outline.polyline());
        }
        if (m_engine == "simple" && VqPoly::IsSelfIntersect(*result)) {
            std::printf("warning: the offset of polyline %s crosses itself\n", source.c_str());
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
            "polyline %s: offset by the %s engine to polyline %s, %u vertices, area "
            "%.12g to %.12g\n",
            source.c_str(), m_engine.c_str(), vqcad::HandleText(resultId).c_str(),
            appended->numVerts(), sourceArea, Area(*appended));
        appended->close();
        return true;
    }

    std::string m_input;
    std::string m_output;
    std::optional<double> m_distance;
    std::vector<double> m_distances;
    std::string m_engine = "outward";
    std::string m_handle;
};

VQCAD_JOB(OffsetJob);

}  // namespace
