#pragma once
// The outline repair cases of a text file under tests/data (format at the top of the file).

#include <string>
#include <vector>

#include "CodedOutline.h"

namespace vqtest {

struct RepairCase {
    std::string name;
    int line = 0;  // where the block starts
    CodedOutline input;
    CodedOutline result;
    int messageBoxes = 0;
    bool translate = false;
    bool scale = false;
    bool reverse = false;
    std::vector<int> starts;  // start vertices the closed input is also checked from
};

// Reads every block of the file; a malformed block fails the test that reads it.
std::vector<RepairCase> ReadRepairCases(const std::string& path);

}  // namespace vqtest
