/*
 * Records the input and then the result in one recorder and writes both as a single SVG, so the
 * two can be compared in place.
 */
#include "OutlineSvg.h"

#include <cctype>
#include <fstream>

#include "host/gi/GiRecorder.h"
#include "host/gi/SvgWriter.h"

namespace vqtest {

namespace {

constexpr std::uint16_t kBlue = 5;
constexpr std::uint16_t kRed = 1;

void Draw(const CodedOutline& outline, std::uint16_t color, vqgi::GiRecorder& recorder) {
    const std::unique_ptr<AcDbPolyline> polyline = outline.ToPolyline();
    polyline->setColorIndex(color);
    recorder.drawEntity(polyline.get());
}

}  // namespace

void WriteOutlineSvg(const std::string& name, const CodedOutline& input,
                     const CodedOutline& result) {
    vqgi::GiRecorder recorder;
    Draw(input, kBlue, recorder);
    Draw(result, kRed, recorder);
    std::string file;
    // The cast keeps isalnum defined for negative char values. Names that differ only in other
    // characters end up in the same file.
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    std::ofstream(file + ".svg") << vqgi::PrimitivesToSvg(recorder.primitives());
}

}  // namespace vqtest
