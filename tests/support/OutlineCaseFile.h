#pragma once
// The reader of the plain-text files of outline cases under tests/data, one case a block:
//
//   # a comment
//   outline <name>
//   closed | open
//   v <x> <y> <bulge>     a vertex, one a line, in order
//   ...                   the words of the file's own kind of case
//   end
//
// The reader knows the words above; the words of a kind of case are read by its own hook.
// A line that cannot be read fails the running test with the file and the line number.

#include <functional>
#include <sstream>
#include <string>

namespace vqtest {

struct OutlineCaseHooks {
    // "outline <name>" on line `line`: a case starts.
    std::function<void(const std::string& name, int line)> start;
    std::function<void(bool closed)> closed;
    std::function<void(double x, double y, double bulge)> vertex;
    // A word of the kind of case, with the rest of its line: false when the word is unknown
    // or the rest cannot be read.
    std::function<bool(const std::string& word, std::istringstream& rest, int line)> word;
    // "end": false when the case does not hold together (it is kept all the same).
    std::function<bool()> end;
};

// The hooks of the shared words for a case with the members `name`, `line`, `closed` and
// `vertices`, kept in `current`, which each "outline" starts afresh. The hooks `word` and
// `end` are left to the kind of case.
template <class Case>
OutlineCaseHooks SharedWordsInto(Case& current) {
    OutlineCaseHooks hooks;
    hooks.start = [&current](const std::string& name, int line) {
        current = Case();
        current.name = name;
        current.line = line;
    };
    hooks.closed = [&current](bool closed) { current.closed = closed; };
    hooks.vertex = [&current](double x, double y, double bulge) {
        current.vertices.push_back({x, y, bulge});
    };
    return hooks;
}

// Reads every block of the file at `path`, calling the hooks in the order of its lines.
void ReadOutlineCaseFile(const std::string& path, const OutlineCaseHooks& hooks);

}  // namespace vqtest
