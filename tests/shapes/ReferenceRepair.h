#pragma once
// The outline repair written straight from its description on the public members of the
// edge list: every edge compared with every later one, edges removed one at a time with
// RemoveVertexAt. The module's repair looks the pairs up in an index and cuts in one go;
// it must come to the same edges, codes and message boxes.

#include <memory>

#include "CodedOutline.h"
#include "host/ge/AcGeTol.h"
#include "shapes/CSpecPolyline_FixError.h"
#include "shapes/CVQ_SpecPolyline.h"

namespace vqtest {

// Both passes, as the repair of a section outline runs them (crossings with 0.001).
void ReferenceRepair(CVQ_SpecPolyline& list);

// An edge list of the outline, drawn as a polyline with `normal`, as the repair builds it:
// edge i from vertex i to the next with vertex i's bulge and code, the normal as plane
// vector.
std::unique_ptr<CVQ_SpecPolyline> EdgeListOf(const CodedOutline& outline,
                                             const AcGeVector3d& normal = AcGeVector3d::kZAxis);

// The repair's own passes on a list, reached through a subclass.
class RepairPasses : public CSpecPolyline_FixError {
  public:
    using CSpecPolyline_FixError::RemoveVertexNotNeed;
};

}  // namespace vqtest
