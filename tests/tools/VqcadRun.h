#pragma once
// Running the vqcad binary from a test, as from a shell's command line.

#include <filesystem>
#include <string>

namespace vqtest {

struct JobRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs vqcad with the arguments (written as on a shell's command line).
JobRun Vqcad(const std::string& arguments);
// Runs a shell command line.
JobRun Shell(const std::string& command);

// The path in double quotes, one argument on a shell's command line.
std::string Quoted(const std::filesystem::path& path);

}  // namespace vqtest
