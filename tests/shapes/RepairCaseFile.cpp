/*
 * Reads a text file line by line into repair cases, the first word of each line choosing what
 * happens. One pointer, `filling`, keeps the state: it is null outside a block, and inside it
 * names the outline that takes the vertices, first the input and then the result. Lines that
 * cannot be read are recorded as test failures and reading goes on.
 */
#include "RepairCaseFile.h"

#include <fstream>
#include <sstream>

namespace vqtest {

namespace {

bool ReadVertex(std::istringstream& words, CodedOutline& outline) {
    CodedVertex v;
    if (!(words >> v.x >> v.y >> v.bulge >> v.code)) return false;
    outline.vertices.push_back(v);
    return true;
}

bool ReadVariants(std::istringstream& words, RepairCase& c) {
    std::string word;
    while (words >> word) {
        if (word == "translate") {
            c.translate = true;
        } else if (word == "scale") {
            c.scale = true;
        } else if (word == "reverse") {
            c.reverse = true;
        } else if (word == "starts=all") {
            // Counts the input vertices read so far, so the variants line must follow them: four
            // vertices give the starts 1, 2 and 3.
            for (int k = 1; k < static_cast<int>(c.input.vertices.size()); ++k)
                c.starts.push_back(k);
        } else if (word.rfind("starts=", 0) == 0) {
            // Cuts off the seven characters of starts=, so starts=2,5 gives 2 and 5.
            std::istringstream list(word.substr(7));
            std::string start;
            while (std::getline(list, start, ',')) c.starts.push_back(std::stoi(start));
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<RepairCase> ReadRepairCases(const std::string& path) {
    std::vector<RepairCase> cases;
    std::ifstream file(path);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path;
        return cases;
    }
    RepairCase current;
    CodedOutline* filling = nullptr;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        std::istringstream words(text);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        bool ok = true;
        if (key == "case") {
            current = RepairCase();
            current.line = line;
            std::getline(words >> std::ws, current.name);
            filling = &current.input;
        } else if (filling == nullptr) {
            ok = false;
        } else if (key == "closed" || key == "open") {
            // One word sets both outlines, so a case cannot expect a repair to open or close one.
            current.input.closed = current.result.closed = key == "closed";
        } else if (key == "v") {
            ok = ReadVertex(words, *filling);
        } else if (key == "result") {
            filling = &current.result;
        } else if (key == "boxes") {
            ok = static_cast<bool>(words >> current.messageBoxes);
        } else if (key == "variants") {
            ok = ReadVariants(words, current);
        } else if (key == "end") {
            cases.push_back(current);
            // Until the next case line, any other key is an error.
            filling = nullptr;
        } else {
            ok = false;
        }
        if (!ok) ADD_FAILURE() << path << ":" << line << ": cannot read \"" << text << "\"";
    }
    if (filling != nullptr) ADD_FAILURE() << path << ": the last case has no end";
    return cases;
}

}  // namespace vqtest
