// vqcad: a command-line host that loads the application module the way the host CAD
// program does and runs one job.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "host/mfc/Utf8.h"
#include "host/rx/AppLoader.h"
#include "tools/vqcad/ModuleLocation.h"

namespace {

int RunDemo(const std::string& modulePath) {
    AcRxLoadedModule module;
    if (module.load(modulePath) != Acad::eOk) {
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vqcad: runs jobs of the rebar take-off toolbox on drawings and projects"};
    app.require_subcommand(1);
    std::string modulePath = vqcad::DefaultModulePath();
    app.add_option("--module", modulePath, "application module to load");

    CLI::App* demo = app.add_subcommand("demo", "load the module and run the sample job");

    CLI11_PARSE(app, argc, argv);
    if (demo->parsed()) return RunDemo(modulePath);
    return 0;
}
