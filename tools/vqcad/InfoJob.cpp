// info: prints a summary of a drawing (format, version, tables, entity counts per kind and
// layer, dictionaries).

#include <cstdio>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/files/DrawingSummary.h"
#include "host/mfc/Utf8.h"
#include "tools/vqcad/Job.h"
#include "tools/vqcad/WithModule.h"

namespace {

class InfoJob : public vqcad::Job {
  public:
    const char* name() const override { return "info"; }
    const char* description() const override { return "print a summary of a drawing"; }
    void addOptions(CLI::App& command) override {
        command.add_option("file", m_file, "drawing to read (DXF or the native format)")->required();
    }

    int run(const vqcad::CommonOptions& options) override {
        return vqcad::RunWithModule(options.modulePath, [this] { return describe(); });
    }

  private:
    int describe() {
        AcDbDatabase database(false, true);
        vqdb::DrawingFileInfo info;
        CString message;
        if (vqdb::ReadDrawing(database, vqmfc::Utf8ToWide(m_file).c_str(), info, message) != Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s\n", message.ToUtf8().c_str());
            return 1;
        }
        std::printf("%s:\n%s", m_file.c_str(),
                    vqmfc::WideToUtf8(vqdb::DescribeDrawing(database, info)).c_str());
        return 0;
    }

    std::string m_file;
};

VQCAD_JOB(InfoJob);

}  // namespace
