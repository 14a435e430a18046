// run: runs a command that a loaded module registered on a drawing, as a person would type
// it, with the answers to its prompts taken from an input script, and saves the drawing.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "host/ed/AcEdCommandStack.h"
#include "host/ed/InputScript.h"
#include "host/ed/InputScriptText.h"
#include "host/mfc/Utf8.h"
#include "tools/vqcad/DrawingJob.h"

namespace {

class RunJob : public vqcad::DrawingJob {
  public:
    const char* name() const override { return "run"; }
    const char* description() const override {
        return "run a command registered by a loaded module on a drawing, its prompts answered "
               "by an input script, and save the drawing";
    }
    void addOptions(CLI::App& command) override {
        command.add_option("drawing", m_drawing, "drawing to read (DXF or the native format)")
            ->required();
        command.add_option("command", m_command, "the registered command to run")->required();
        command.add_option("--script", m_script,
                           "input script file: the answers to the command's prompts");
        command.add_option("-o,--out", m_output,
                           "file to save the drawing to afterwards; DXF when it ends in .dxf");
    }

    int run(const vqcad::CommonOptions& options) override {
        std::wstring script;
        if (!m_script.empty() && !readScript(script)) return 1;
        return runOnDrawing(options, m_drawing, [&](AcDbDatabase& database) {
            std::wstring error;
            if (!vqed::QueueScriptText(script, error)) {
                return fail(m_script + ": " + vqmfc::WideToUtf8(error));
            }
            const bool ran = vqed::RunRegisteredCommand(vqmfc::Utf8ToWide(m_command));
            const std::size_t unused = vqed::PendingAnswers();
            vqed::ClearInput();
            std::printf("\n");
            if (!ran) return fail("no loaded module registers the command " + m_command);
            if (unused > 0) std::printf("%zu answers of the script were not taken\n", unused);
            if (m_output.empty()) return 0;
            if (!saveAs(database, m_output)) return 1;
            std::printf("saved %s\n", m_output.c_str());
            return 0;
        });
    }

  private:
    bool readScript(std::wstring& script) const {
        std::ifstream in(m_script, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) {
            fail("cannot read the input script " + m_script);
            return false;
        }
        script = vqmfc::Utf8ToWide(bytes.str());
        return true;
    }

    std::string m_drawing;
    std::string m_command;
    std::string m_script;
    std::string m_output;
};

VQCAD_JOB(RunJob);

}  // namespace
