#pragma once
// The jobs of vqcad. Each job lives in its own source file and registers itself with
// VQCAD_JOB, so adding a job never touches the others.

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

namespace vqcad {

// Options that every job sees.
struct CommonOptions {
    // The toolbox module, the first --module.
    std::string modulePath;
    // The modules given after it, loaded after it in that order (jobs on a drawing).
    std::vector<std::string> siblingModules;
};

class Job {
  public:
    virtual ~Job() = default;
    virtual const char* name() const = 0;
    virtual const char* description() const = 0;
    // Declares the job's own arguments on its subcommand.
    virtual void addOptions(CLI::App& command) = 0;
    // Runs the job after its arguments were parsed; returns the process exit code.
    virtual int run(const CommonOptions& options) = 0;
};

bool RegisterJob(std::unique_ptr<Job> job);

// Every registered job, in registration order.
const std::vector<std::unique_ptr<Job>>& RegisteredJobs();

}  // namespace vqcad

#define VQCAD_JOB(TYPE) \
    static const bool TYPE##_registered = ::vqcad::RegisterJob(std::make_unique<TYPE>())
