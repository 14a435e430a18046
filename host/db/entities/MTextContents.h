#pragma once
// The plain lines of a paragraph text's contents: its format codes (font, height, colour,
// stacking, underline ... switches, and braces that group them) taken out, "\P" breaking
// lines. The entity keeps the contents as written; only drawing and extents use this.

#include <string>
#include <vector>

namespace vqdb {

std::vector<std::wstring> mtextPlainLines(const std::wstring& contents);

}  // namespace vqdb
