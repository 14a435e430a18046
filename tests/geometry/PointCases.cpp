#include "tests/geometry/PointCases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/db/AcDbBlockTable.h"
#include "host/db/AcDbCircle.h"
#include "host/db/AcDbDatabase.h"
#include "host/gi/SvgWriter.h"

namespace vqtest {

std::vector<PointCase> ReadPointCases(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << "cannot read " << path;
    std::vector<PointCase> cases;
    PointCase current;
    bool inBlock = false;
    std::string text;
    for (int lineNumber = 1; std::getline(file, text); ++lineNumber) {
        std::istringstream line(text);
        std::string word;
        if (!(line >> word) || word[0] == '#') continue;
        const auto malformed = [&] {
            ADD_FAILURE() << path << ":" << lineNumber << ": cannot read \"" << text << "\"";
        };
        if (word == "outline") {
            if (inBlock) malformed();
            current = PointCase();
            std::getline(line >> std::ws, current.name);
            current.line = lineNumber;
            inBlock = true;
        } else if (!inBlock) {
            malformed();
        } else if (word == "closed" || word == "open") {
            current.closed = word == "closed";
        } else if (word == "v") {
            PolyVertex v;
            if (!(line >> v.x >> v.y >> v.bulge)) malformed();
            current.vertices.push_back(v);
        } else if (word == "point") {
            PointExpectation p;
            p.line = lineNumber;
            if (!(line >> p.x >> p.y >> p.in >> p.out >> p.tol)) malformed();
            current.points.push_back(p);
        } else if (word == "end") {
            cases.push_back(current);
            inBlock = false;
        } else {
            malformed();
        }
    }
    if (inBlock) ADD_FAILURE() << path << ": the last block has no end";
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
    AcDbDatabase picture;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, picture.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return;
    for (AcDbEntity* entity :
         {static_cast<AcDbEntity*>(outline.clone()),
          static_cast<AcDbEntity*>(new AcDbCircle(point, AcGeVector3d::kZAxis, 0.5))}) {
        AcDbObjectId id;
        if (space->appendAcDbEntity(id, entity) == Acad::eOk) {
            entity->close();
        } else {
            delete entity;
        }
    }
    space->close();
    std::ofstream(name + ".svg") << vqgi::RenderModelSpaceToSvg(&picture);
}

}  // namespace vqtest
