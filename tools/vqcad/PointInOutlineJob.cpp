// ptin: says for points whether they lie inside, outside or on the outline of each closed
// polyline of a drawing's model space, by the module's point-in-polyline tests and, where
// they cannot decide, by the winding number.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tools/vqcad/DrawingJob.h"
#include "tools/vqcad/OptionChecks.h"
#include "tools/vqcad/OutlineOf.h"
#include "tools/vqcad/PointText.h"
#include "tools/vqcad/WindingNumber.h"

namespace {

// How near the outline a point outside it still counts as on it, by default: a thousandth
// of a unit, far below what millimetre drawings of buildings distinguish.
constexpr double kDefaultOnOutlineTolerance = 1e-3;

// Where a point lies against one outline. Within the tolerance of it, on either side, a
// point is on it; otherwise the module's ray tests decide. They answer neither inside nor
// outside when every ray they try passes near a vertex; the winding number decides those,
// odd inside as the rays' crossings count, and the answer says so.
std::string Position(const AcDbPolyline& outline, const AcGePoint3d& point, double tolerance) {
    AcGePoint3d closest;
    if (outline.getClosestPointTo(point, closest) == Acad::eOk &&
        std::hypot(closest.x - point.x, closest.y - point.y) <= tolerance) {
        return "on the outline";
    }
    CVQGeoOpr& geometry = *CVQGeoOpr::Instance();
    if (geometry.IsPtIn(point, &outline) == 1) return "inside";
    if (geometry.IsPtOut(point, &outline, tolerance) == 1) return "outside";
    const int winding = vqcad::WindingNumber(outline, AcGePoint2d(point.x, point.y));
    return std::string(winding % 2 != 0 ? "inside" : "outside") + " (winding number " +
           std::to_string(winding) + "; every test ray passes near a vertex)";
}

class PointInOutlineJob : public vqcad::DrawingJob {
  public:
    const char* name() const override { return "ptin"; }
    const char* description() const override {
        return "say whether points lie inside, outside or on the closed polylines of a drawing";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("file", m_file, "drawing to read (DXF or the native format)")
            ->required();
        command.add_option("points", m_pointTexts, "points, each written X,Y")->required();
        command.add_option("--handle", m_handle, "only the closed polyline with this handle")
            ->check(vqcad::NotEmpty());
        command
            .add_option("--tolerance", m_tolerance, "how near the outline a point counts as on it")
            ->check(vqcad::Tolerance())
            ->capture_default_str();
    }

    int run(const vqcad::CommonOptions& options) override {
        std::vector<AcGePoint3d> points;
        for (const std::string& text : m_pointTexts) {
            AcGePoint2d point;
            std::string error;
            if (!vqcad::ReadPointText(text, point, error)) return fail(error);
            points.emplace_back(point.x, point.y, 0.0);
        }
        return runOnDrawing(options, m_file, [&](AcDbDatabase& database) {
            std::vector<AcDbObjectId> outlines;
            if (!selectPolylines(database, m_file, m_handle, true, outlines)) return 1;
            for (AcDbObjectId id : outlines) {
                if (!report(id, points)) {
                    return fail(m_file + ": the polyline " + vqcad::HandleText(id) +
                                " cannot be read");
                }
            }
            return 0;
        });
    }

  private:
    // Prints where each point lies against one outline; false when it cannot be opened.
    bool report(AcDbObjectId id, const std::vector<AcGePoint3d>& points) const {
        const vqcad::OpenOutline outline(id, AcDb::kForRead);
        if (outline.polyline() == nullptr) return false;
        std::printf("polyline %s (%u vertices):\n", vqcad::HandleText(id).c_str(),
                    outline.polyline()->numVerts());
        for (const AcGePoint3d& point : points) {
            std::printf("  %.12g,%.12g %s\n", point.x, point.y,
                        Position(*outline.polyline(), point, m_tolerance).c_str());
        }
        return true;
    }

    std::string m_file;
    std::vector<std::string> m_pointTexts;
    std::string m_handle;
    double m_tolerance = kDefaultOnOutlineTolerance;
};

VQCAD_JOB(PointInOutlineJob);

}  // namespace
