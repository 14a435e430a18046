#pragma once
// Names that many objects share (the kinds and classes of proxies), kept once for the
// process: reading a drawing of 10^5 proxies of one kind stores its name once, not 10^5
// times. The names are never freed; a process meets a few hundred kinds at most.

namespace vqdb {

// The stored copy of `name` (equal text), valid for the life of the process.
const wchar_t* InternedName(const wchar_t* name);

}  // namespace vqdb
