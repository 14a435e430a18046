#pragma once
// DrawingJob: the base of the jobs that work on the polylines of one drawing. It starts the
// host session they run in (the application module loaded, the drawing read into the current
// document, whose database is the working one, and everything the host shows echoed to
// standard output), picks the polylines of model space and saves the result. Failures are
// printed on standard error as "vqcad JOB: FILE: reason".

#include <functional>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObjectId.h"
#include "tools/vqcad/Job.h"

namespace vqcad {

class DrawingJob : public Job {
  protected:
    // Prints "vqcad JOB: what" on standard error; gives the exit code of a failed job.
    int fail(const std::string& what) const;
    // Runs `work` on the database of the drawing read from `file`, with the toolbox module and
    // the sibling modules loaded in order (unloaded in reverse); its result is the exit code.
    // 1 when a module does not load or unload or the file cannot be read.
    int runOnDrawing(const CommonOptions& options, const std::string& file,
                     const std::function<int(AcDbDatabase&)>& work) const;
    // The format follows the name: DXF for ".dxf", the native format otherwise. False, with
    // the reason printed, when the drawing cannot be saved.
    bool saveAs(AcDbDatabase& database, const std::string& file) const;
    // False, with the reason printed, when a job that reads `input` may not write `output`
    // (see vqcad::RefusedOutput); checked before the work, so that nothing is done in vain.
    bool mayWrite(const std::string& input, const std::string& output) const;

    // The polylines of model space a job works on, in drawing order: the one whose handle
    // is `handleText`, or every one when it is empty; closed ones only with `closedOnly`.
    // Lightweight and simple 2D polylines (see vqcad::OpenOutline) are taken, others not.
    // False, with the reason printed, on a handle that names no such polyline or when
    // model space holds none.
    bool selectPolylines(AcDbDatabase& database, const std::string& file,
                         const std::string& handleText, bool closedOnly,
                         std::vector<AcDbObjectId>& polylines) const;
};

// The handle of an object as the drawing writes it (upper-case hexadecimal).
std::string HandleText(AcDbObjectId id);

}  // namespace vqcad
