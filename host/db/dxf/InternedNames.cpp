/*
 * Keeps one copy of each distinct name in a store shared by all threads under a mutex, and returns
 * its address.
 */
#include "host/db/dxf/InternedNames.h"

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace vqdb {

namespace {

struct NameStore {
    std::mutex guard;
    std::deque<std::wstring> texts;               // elements stay where they are as the store grows
    std::unordered_set<std::wstring_view> names;  // views of `texts`
};

}  // namespace

const wchar_t* InternedName(const wchar_t* name) {
    if (name == nullptr || *name == L'\0') return L"";
    // Allocated and not deleted, so returned pointers stay valid even while static objects are
    // destroyed at exit.
    static auto* store = new NameStore;
    const std::lock_guard<std::mutex> lock(store->guard);
    const auto found = store->names.find(std::wstring_view(name));
    if (found != store->names.end()) return found->data();
    const std::wstring& text = store->texts.emplace_back(name);
    store->names.insert(text);
    return text.c_str();
}

}  // namespace vqdb
