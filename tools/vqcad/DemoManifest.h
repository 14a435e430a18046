#pragma once
// The list of the files that `vqcad demo` made in its folder, kept there as ".vqcad-demo",
// so that a later run removes what an earlier one made and nothing else. A name is listed
// before its file is made, so that a run that dies half-way is cleared up by the next one.
// While one demo works in a folder it holds the folder's lock; a second one is refused.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vqcad {

// The file names that the text of a list names, in order: plain names only (no folder, no
// "." or ".."), so that a damaged or foreign list can name nothing outside its folder.
std::vector<std::string> ListedNames(std::string_view text);

class DemoManifest {
  public:
    // Takes the folder (made when missing): locks it, removes the files that the list of an
    // earlier run names and starts an empty list. False, with the reason, when another
    // demo works in it or the folder cannot be made or cleared.
    bool Take(const std::string& folder, std::string& error);
    ~DemoManifest();

    // Lists `name` (a plain file name) before its file is made. False, with the reason,
    // when such a file exists already: a run before removed all it made, so that file is
    // someone else's and stays.
    bool Claim(const std::string& name, std::string& error);

  private:
    bool Save(std::string& error) const;

    std::string m_folder;
    int m_folderLock = -1;
    std::set<std::string> m_names;
};

}  // namespace vqcad
