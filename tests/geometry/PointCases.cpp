/*
 * Turns a case file into PointCase records and draws a failing case. The file reader calls the
 * hooks, which fill one shared `current` and copy it into the result at each block's end.
 */
#include "tests/geometry/PointCases.h"

#include <utility>

#include "host/db/entities/AcDbCircle.h"
#include "tests/support/ModelSpaceSvg.h"
#include "tests/support/OutlineCaseFile.h"

namespace vqtest {

std::vector<PointCase> ReadPointCases(const std::string& path) {
    std::vector<PointCase> cases;
    PointCase current;
    OutlineCaseHooks hooks = SharedWordsInto(current);
    hooks.word = [&](const std::string& word, std::istringstream& rest, int line) {
        if (word != "point") return false;
        PointExpectation p;
        p.line = line;
        const bool read = static_cast<bool>(rest >> p.x >> p.y >> p.in >> p.out >> p.tol);
        // Kept even when a number fails to parse; the false returned then reports the line as
        // unread.
        current.points.push_back(p);
        return read;
    };
    hooks.end = [&] {
        cases.push_back(current);
        return true;
    };
    ReadOutlineCaseFile(path, hooks);
    return cases;
}

void WriteSvg(const std::string& name, const AcDbPolyline& outline, const AcGePoint3d& point) {
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    // The list owns its entities, so it gets a clone and the caller keeps `outline`.
    entities.emplace_back(static_cast<AcDbEntity*>(outline.clone()));
    entities.emplace_back(new AcDbCircle(point, AcGeVector3d::kZAxis, 0.5));
    WriteModelSpaceSvg(name, std::move(entities));
}

}  // namespace vqtest
