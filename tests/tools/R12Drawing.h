#pragma once
// Drawings as R12 programs write them: polylines as old-style POLYLINE entities with their
// VERTEX entities and SEQEND, handles given in the file.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/JobDrawings.h"

namespace vqtest {

// The kinds of old-style polyline, by their flags in the file.
enum class OldKind { Simple, SplineFit, Polyline3d };

struct OldPolyline {
    Outline outline;
    OldKind kind = OldKind::Simple;
    std::string layer = "0";
};

// Writes an R12 DXF whose model space holds the polylines, in order, on their layers;
// gives their handles.
std::vector<std::string> WriteR12Polylines(const std::filesystem::path& file,
                                           const std::vector<OldPolyline>& polylines);

}  // namespace vqtest
