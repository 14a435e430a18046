// convert: reads a drawing in either format and saves it under another name; the format
// follows the name (DXF for ".dxf", the host layer's own format otherwise).

#include <cstdio>
#include <memory>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/files/DrawingFiles.h"
#include "host/mfc/Utf8.h"
#include "tools/vqcad/Job.h"
#include "tools/vqcad/OptionChecks.h"
#include "tools/vqcad/OutputFile.h"
#include "tools/vqcad/WithModule.h"

namespace {

const char* FormatName(vqdb::DrawingFormat format) {
    return format == vqdb::DrawingFormat::kDxf ? "DXF" : "native format";
}

class ConvertJob : public vqcad::Job {
  public:
    const char* name() const override { return "convert"; }
    const char* description() const override {
        return "read a drawing (DXF or the native format) and save it under another name";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("input", m_input, "drawing to read")
            ->required()
            ->check(vqcad::NotEmpty());
        command.add_option("output", m_output, "file to write; DXF when it ends in .dxf")
            ->required()
            ->check(vqcad::NotEmpty());
        command.add_flag("--backup", m_backup, "keep an existing output file as .bak");
    }

    int run(const vqcad::CommonOptions& options) override {
        const std::string refused = vqcad::RefusedOutput(m_input, m_output);
        if (!refused.empty()) {
            std::fprintf(stderr, "vqcad: %s\n", refused.c_str());
            return 1;
        }
        return vqcad::RunWithModule(options.modulePath, [this] { return convert(); });
    }

  private:
    int convert() {
        AcDbDatabase database(false, true);
        vqdb::DrawingFileInfo info;
        CString message;
        const std::wstring input = vqmfc::Utf8ToWide(m_input);
        const std::wstring output = vqmfc::Utf8ToWide(m_output);
        if (vqdb::ReadDrawing(database, input.c_str(), info, message) != Acad::eOk ||
            vqdb::SaveDrawing(database, output.c_str(), m_backup, message) != Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s\n", message.ToUtf8().c_str());
            return 1;
        }
        for (const auto& [kind, count] : info.skipped)
            std::printf("left out %d %s (not read)\n", count, vqmfc::WideToUtf8(kind).c_str());
        std::printf("converted %s (%s %s) to %s (%s)\n", m_input.c_str(), FormatName(info.format),
                    info.version.ToUtf8().c_str(), m_output.c_str(),
                    FormatName(vqdb::FormatForName(output.c_str())));
        return 0;
    }

    std::string m_input;
    std::string m_output;
    bool m_backup = false;
};

VQCAD_JOB(ConvertJob);

}  // namespace
