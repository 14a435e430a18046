#pragma once
// SVG pictures of world draw: recorded primitives, or every shown entity of a drawing's
// model space drawn through its own worldDraw, scaled to fit a picture of a given width on
// a white background. Colours follow the host's colour index palette (index 7, white on the
// host's dark screen, is black on white paper); true colours are kept; "by layer" takes the
// colour of the primitive's layer.

#include <string>
#include <vector>

#include "host/gi/GiRecorder.h"

class AcDbDatabase;

namespace vqgi {

struct SvgOptions {
    int width = 1024;  // pixels; the height follows the drawing's proportions
    int margin = 16;   // pixels round the drawing
};

// UTF-8 SVG text. With no primitives the picture is blank.
std::string PrimitivesToSvg(const std::vector<Primitive>& primitives,
                            const SvgOptions& options = SvgOptions());
std::string RenderModelSpaceToSvg(AcDbDatabase* database, const SvgOptions& options = SvgOptions());

}  // namespace vqgi
