#include "tools/vqcad/Job.h"

#include <vector>

namespace vqcad {

namespace {

std::vector<std::unique_ptr<Job>>& Jobs() {
    static std::vector<std::unique_ptr<Job>> jobs;
    return jobs;
}

}  // namespace

bool RegisterJob(std::unique_ptr<Job> job) {
    Jobs().push_back(std::move(job));
    return true;
}

const std::vector<std::unique_ptr<Job>>& RegisteredJobs() { return Jobs(); }

}  // namespace vqcad
