#pragma once
// Selection filters: result-buffer lists whose items an entity must all match. Group 0
// holds entity types ("LINE,ARC", as DXF names), 8 layer names, both as wildcard pattern
// lists (WildcardMatch.h); 62 a colour index.

#include <string>
#include <vector>

#include "host/db/core/resbuf.h"

class AcDbEntity;

namespace vqed {

class SelectionFilter {
  public:
    // False for a list with an item of another group code or a value of the wrong kind.
    bool read(const resbuf* list);
    bool accepts(const AcDbEntity& entity) const;

  private:
    struct Test {
        int code = 0;
        std::wstring patterns;
        int colour = 0;
    };
    std::vector<Test> m_tests;
};

}  // namespace vqed
