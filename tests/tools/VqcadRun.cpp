#include "tests/tools/VqcadRun.h"

#include <array>
#include <cstdio>

namespace vqtest {

JobRun Vqcad(const std::string& arguments) {
    return Shell(std::string("\"") + VQ_VQCAD_PATH + "\" " + arguments + " 2>&1");
}

JobRun Shell(const std::string& command) {
    JobRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) run.output += chunk.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace vqtest
