#include "host/db/core/SharedNames.h"

#include <mutex>
#include <string_view>
#include <unordered_map>

namespace vqdb {

namespace {

// Enough for every kind real drawings use; longer or further names are not kept.
constexpr std::size_t kMaxKeptNames = 4096;
constexpr std::size_t kMaxKeptLength = 128;

struct NameTable {
    std::mutex guard;
    std::unordered_map<std::wstring_view, SharedName> names;  // views of the values
};

}  // namespace

SharedName ShareName(const wchar_t* name) {
    static const SharedName empty = std::make_shared<const std::wstring>();
    if (name == nullptr || *name == L'\0') return empty;
    const std::wstring_view text(name);
    if (text.size() > kMaxKeptLength) return std::make_shared<const std::wstring>(text);
    static auto* table = new NameTable;  // lives to the end of the process
    const std::lock_guard<std::mutex> lock(table->guard);
    const auto found = table->names.find(text);
    if (found != table->names.end()) return found->second;
    auto shared = std::make_shared<const std::wstring>(text);
    if (table->names.size() < kMaxKeptNames) table->names.emplace(*shared, shared);
    return shared;
}

}  // namespace vqdb
