/*
 * Moves the entities into a temporary database and renders its model space; nothing is written
 * when that space cannot be opened.
 */
#include "tests/support/ModelSpaceSvg.h"

#include <fstream>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/gi/SvgWriter.h"

namespace vqtest {

void WriteModelSpaceSvg(const std::string& name,
                        std::vector<std::unique_ptr<AcDbEntity>> entities) {
    AcDbDatabase picture;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, picture.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return;
    for (std::unique_ptr<AcDbEntity>& entity : entities) {
        AcDbObjectId id;
        // The vector gives up an entity only once it is appended; a refused one stays there and is
        // missing from the picture.
        if (space->appendAcDbEntity(id, entity.get()) == Acad::eOk) entity.release()->close();
    }
    space->close();
    std::ofstream(name + ".svg") << vqgi::RenderModelSpaceToSvg(&picture);
}

}  // namespace vqtest
