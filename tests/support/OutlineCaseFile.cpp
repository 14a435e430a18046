/*
 * Turns each line of a case file into a hook call, carrying only inBlock from line to line to
 * decide whether a word may stand where it does. A bad line is recorded as a test failure and
 * reading goes on, so one run can report several.
 */
#include "tests/support/OutlineCaseFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vqtest {

void ReadOutlineCaseFile(const std::string& path, const OutlineCaseHooks& hooks) {
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << "cannot read " << path;
    bool inBlock = false;
    std::string text;
    for (int lineNumber = 1; std::getline(file, text); ++lineNumber) {
        std::istringstream line(text);
        std::string word;
        if (!(line >> word) || word[0] == '#') continue;
        const auto malformed = [&] {
            ADD_FAILURE() << path << ":" << lineNumber << ": cannot read \"" << text << "\"";
        };
        if (word == "outline") {
            if (inBlock) malformed();
            std::string name;
            // The name is the rest of the line, so it may contain spaces; std::ws drops the blanks
            // before it.
            std::getline(line >> std::ws, name);
            hooks.start(name, lineNumber);
            inBlock = true;
        } else if (!inBlock) {
            malformed();
        } else if (word == "closed" || word == "open") {
            hooks.closed(word == "closed");
        } else if (word == "v") {
            double x = 0.0, y = 0.0, bulge = 0.0;
            // After a failed read the vertex is still passed on, unread numbers being zero.
            if (!(line >> x >> y >> bulge)) malformed();
            hooks.vertex(x, y, bulge);
        } else if (word == "end") {
            if (!hooks.end()) malformed();
            inBlock = false;
        } else if (!hooks.word(word, line, lineNumber)) {
            malformed();
        }
    }
    if (inBlock) ADD_FAILURE() << path << ": the last block has no end";
}

}  // namespace vqtest
