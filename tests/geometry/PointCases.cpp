#include "tests/geometry/PointCases.h"

#include <utility>

#include "host/db/AcDbCircle.h"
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

std::vector<PolyVertex> Reversed(const std::vector<PolyVertex>& ring) {
    const size_t n = ring.size();
    std::vector<PolyVertex> reversed;
    for (size_t j = 0; j < n; ++j) {
        // Edge j of the reversed ring is edge n - 2 - j of the ring, run backwards.
        const PolyVertex& v = ring[n - 1 - j];
        reversed.push_back({v.x, v.y, -ring[(2 * n - 2 - j) % n].bulge});
    }
    return reversed;
}

std::vector<PolyVertex> StartedAt(const std::vector<PolyVertex>& ring, size_t first) {
    std::vector<PolyVertex> started;
    for (size_t j = 0; j < ring.size(); ++j) started.push_back(ring[(first + j) % ring.size()]);
    return started;
}

void WriteSvg(const std::string& name, const AcDbPolyline& outline, const AcGePoint3d& point) {
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    entities.emplace_back(static_cast<AcDbEntity*>(outline.clone()));
    entities.emplace_back(new AcDbCircle(point, AcGeVector3d::kZAxis, 0.5));
    WriteModelSpaceSvg(name, std::move(entities));
}

}  // namespace vqtest
