// demo: loads the module through the host's loader and runs the sample job.

#include <cstdio>

#include "host/mfc/Utf8.h"
#include "host/rx/AppLoader.h"
#include "tools/vqcad/Job.h"

namespace {

class DemoJob : public vqcad::Job {
  public:
    const char* name() const override { return "demo"; }
    const char* description() const override { return "load the module and run the sample job"; }
    void addOptions(CLI::App&) override {}

    int run(const vqcad::CommonOptions& options) override {
        AcRxLoadedModule module;
        if (module.load(options.modulePath) != Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s\n", vqmfc::WideToUtf8(module.error()).c_str());
            return 1;
        }
        const int version = module.apiVersion();
        std::printf("loaded module %s\n", module.path().c_str());
        std::printf("interface version 0x%08X (release %d)\n", static_cast<unsigned>(version),
                    version >> 16);
        if (module.unload() != Acad::eOk) {
            std::fprintf(stderr, "vqcad: %s\n", vqmfc::WideToUtf8(module.error()).c_str());
            return 1;
        }
        std::printf("unloaded module\n");
        return 0;
    }
};

VQCAD_JOB(DemoJob);

}  // namespace
