// render: draws every shown entity of a drawing's model space through its own world draw
// into an SVG picture.

#include <cstdio>
#include <memory>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/files/SafeFileWrite.h"
#include "host/ed/AcApDocManager.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/Transcript.h"
#include "host/gi/SvgWriter.h"
#include "host/mfc/Utf8.h"
#include "host/rx/AppLoader.h"
#include "tools/vqcad/Job.h"
#include "tools/vqcad/OptionChecks.h"
#include "tools/vqcad/OutputFile.h"

namespace {

// run() checks the output name and brackets the module's life; render() reads, draws and writes in
// between.
class RenderJob : public vqcad::Job {
  public:
    const char* name() const override { return "render"; }
    const char* description() const override {
        return "draw the entities of a drawing's model space into an SVG picture";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("file", m_drawing, "drawing to read (DXF or the native format)")
            ->required()
            ->check(vqcad::NotEmpty());
        command.add_option("-o,--output", m_output, "SVG file to write")
            ->required()
            ->check(vqcad::NotEmpty());
        // Both ends count: 64 and 16384 are taken, 63 and 16385 refused. Without the option the
        // width keeps the default of SvgOptions.
        command.add_option("--width", m_options.width, "picture width in pixels")
            ->check(vqcad::WholeNumberIn(64, 16384));
    }

    int run(const vqcad::CommonOptions& options) override {
        // Comes before the module is loaded and the drawing read, so a refused name costs no work.
        const std::string refused = vqcad::RefusedOutput(m_drawing, m_output);
        if (!refused.empty()) {
            std::fprintf(stderr, "vqcad: %s\n", refused.c_str());
            return 1;
        }
        // The module registers its custom entity classes, so that the drawing can hold them.
        AcRxLoadedModule module;
        if (module.load(options.modulePath) != Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s\n", vqmfc::WideToUtf8(module.error()).c_str());
            return 1;
        }
        vqed::SetEcho(true);
        // The result is held back so that the echo is switched off, the documents destroyed and
        // the module unloaded after a failed render too.
        const int result = render();
        vqed::SetEcho(false);
        // The documents hold drawings whose entities may be of the module's classes, so they must
        // go while its code is still loaded.
        if (acDocManager != nullptr) acDocManager->destroyAllDocuments();
        // A failed unload makes the job fail even when the picture has been written.
        if (module.unload() != Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s\n", vqmfc::WideToUtf8(module.error()).c_str());
            return 1;
        }
        return result;
    }

  private:
    int render() {
        // Starts without the default contents of a new drawing, since ReadDrawing fills it.
        auto database = std::make_unique<AcDbDatabase>(false, true);
        vqdb::DrawingFileInfo info;
        CString message;
        if (vqdb::ReadDrawing(*database, vqmfc::Utf8ToWide(m_drawing).c_str(), info, message) !=
            Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s\n", vqmfc::WideToUtf8(message.GetString()).c_str());
            return 1;
        }
        // What the reader left out is reported on stderr but does not fail the job.
        for (const auto& [kind, count] : info.skipped) {
            std::fprintf(stderr, "vqcad: %s: %d %s left out (not read)\n", m_drawing.c_str(), count,
                         vqmfc::WideToUtf8(kind).c_str());
        }
        // The document takes over the database; from here on it is reached through
        // document->database(), as the local pointer is empty.
        AcApDocument* document =
            acDocManager->createDocument(std::move(database), vqmfc::Utf8ToWide(m_drawing));
        // Set before drawing, so that entity code that asks for the current document or the
        // working database finds this drawing.
        acDocManager->setCurDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(document->database());

        const std::string svg = vqgi::RenderModelSpaceToSvg(document->database(), m_options);
        const std::string path = vqdb::FileSystemPath(vqmfc::Utf8ToWide(m_output).c_str());
        // The whole picture is in memory by now, so the output is not touched until drawing is
        // done.
        if (vqdb::WriteFileSafely(path, svg, false, message) != Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s: %s\n", m_output.c_str(), message.ToUtf8().c_str());
            return 1;
        }
        std::printf("rendered %s to %s\n", m_drawing.c_str(), m_output.c_str());
        return 0;
    }

    std::string m_drawing;
    std::string m_output;
    vqgi::SvgOptions m_options;
};

VQCAD_JOB(RenderJob);

}  // namespace
