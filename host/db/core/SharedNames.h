#pragma once
// Names that many objects share (the kinds and classes of proxies): reading a drawing of
// 10^5 proxies of one kind stores its name once, not 10^5 times. A bounded table of the
// process keeps the first short names it meets; names beyond it (a file can name any
// number of kinds) are owned by the objects that hold them, so memory follows what is open.

#include <memory>
#include <string>

namespace vqdb {

using SharedName = std::shared_ptr<const std::wstring>;

// A shared copy of `name` (equal text; the empty name for null).
SharedName ShareName(const wchar_t* name);

}  // namespace vqdb
