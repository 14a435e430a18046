// vqcad: a command-line host that loads the application module the way the host CAD
// program does and runs one job.

#include <CLI/CLI.hpp>
#include <map>
#include <string>
#include <vector>

#include "tools/vqcad/Job.h"
#include "tools/vqcad/ModuleLocation.h"

int main(int argc, char** argv) {
    CLI::App app{"vqcad: runs jobs of the rebar take-off toolbox on drawings and projects"};
    app.require_subcommand(1);
    // A refused argument is told in one line.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("vqcad: ") + error.what() + " (see --help)\n";
    });
    std::vector<std::string> modules;
    app.add_option("--module", modules,
                   "application module to load, repeated for several: the toolbox module "
                   "first, then the modules that use it, in load order (default: the toolbox "
                   "module installed with vqcad)")
        ->allow_extra_args(false);

    std::map<CLI::App*, vqcad::Job*> commands;
    for (const auto& job : vqcad::RegisteredJobs()) {
        CLI::App* command = app.add_subcommand(job->name(), job->description());
        job->addOptions(*command);
        commands[command] = job.get();
    }

    CLI11_PARSE(app, argc, argv);
    vqcad::CommonOptions options;
    options.modulePath = modules.empty() ? vqcad::DefaultModulePath() : modules.front();
    if (modules.size() > 1) options.siblingModules.assign(modules.begin() + 1, modules.end());
    for (const auto& [command, job] : commands) {
        if (command->parsed()) return job->run(options);
    }
    return 0;
}
