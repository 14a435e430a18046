#pragma once
// An SVG picture of entities, left by a test case that fails.

#include <memory>
#include <string>
#include <vector>

#include "host/db/entities/AcDbEntity.h"

namespace vqtest {

// Writes `<name>.svg` in the working folder: a drawing whose model space holds the entities,
// in order.
void WriteModelSpaceSvg(const std::string& name,
                        std::vector<std::unique_ptr<AcDbEntity>> entities);

}  // namespace vqtest
