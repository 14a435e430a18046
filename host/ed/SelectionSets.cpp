/*
 * Keeps every selection set in one store shared by the whole process and hands out names for them.
 * A name is a running number plus a tag, and the functions that take a set resolve it through
 * Find, which rejects anything not currently stored. A name therefore works from the call that
 * makes the set until the set is freed. Members keep the order in which they were added, and both
 * ways of adding check for repeats.
 */
#include "host/ed/SelectionSets.h"

#include <algorithm>
#include <map>
#include <vector>

#include "host/ed/EntityNames.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

constexpr std::int64_t kSelectionSetTag = 0x5353;

// Numbers only go up and are not reset when sets are freed, so an old name cannot come to mean a
// newer set. Map elements stay in place, so a pointer from Find survives the making of other sets,
// until its own set is erased.
struct Store {
    std::map<std::int64_t, std::vector<AcDbObjectId>> sets;
    std::int64_t nextNumber = 1;
};

Store& Sets() {
    static Store store;
    return store;
}

std::vector<AcDbObjectId>* Find(const ads_name set) {
    if (set == nullptr || set[1] != kSelectionSetTag) return nullptr;
    auto found = Sets().sets.find(set[0]);
    return found != Sets().sets.end() ? &found->second : nullptr;
}

void NewSet(ads_name set) {
    set[0] = Sets().nextNumber++;
    set[1] = kSelectionSetTag;
    // Indexing creates the empty entry. Without it Find would return null for the new name, and
    // callers dereference that result at once.
    Sets().sets[set[0]];
}

}  // namespace

// A repeat keeps its first position: A, B, A becomes A, B. An empty array still makes a live set
// that has to be freed.
void MakeSelectionSet(const AcDbObjectIdArray& entities, ads_name set) {
    NewSet(set);
    std::vector<AcDbObjectId>& members = *Find(set);
    for (int i = 0; i < entities.length(); ++i) {
        if (std::find(members.begin(), members.end(), entities[i]) == members.end()) {
            members.push_back(entities[i]);
        }
    }
}

bool SelectionSetEntities(const ads_name set, AcDbObjectIdArray& entities) {
    const std::vector<AcDbObjectId>* members = Find(set);
    if (members == nullptr) return false;
    // Earlier contents are discarded, but only once the name has proved valid; on false the array
    // is unchanged.
    entities.setLogicalLength(0);
    for (const AcDbObjectId& id : *members) entities.append(id);
    return true;
}

int LiveSelectionSetCount() { return static_cast<int>(Sets().sets.size()); }

void FreeAllSelectionSets() { Sets().sets.clear(); }

}  // namespace vqed

int acedSSAdd(const ads_name entity, const ads_name set, ads_name result) {
    if (result == nullptr) return RTERROR;
    AcDbObjectId id;
    const bool withEntity = !vqed::IsNullName(entity);
    // Resolved before a set is made, so a bad entity name leaves no stray set behind. It also
    // comes before `result` is written, so `result` may be the same array as `entity` or `set`.
    if (withEntity && acdbGetObjectId(id, entity) != RTNORM) return RTERROR;
    std::vector<AcDbObjectId>* members = nullptr;
    if (vqed::IsNullName(set)) {
        vqed::NewSet(result);
        members = vqed::Find(result);
    } else {
        members = vqed::Find(set);
        if (members == nullptr) return RTERROR;
        result[0] = set[0];
        result[1] = set[1];
    }
    if (withEntity && std::find(members->begin(), members->end(), id) == members->end()) {
        members->push_back(id);
    }
    return RTNORM;
}

int acedSSDel(const ads_name entity, const ads_name set) {
    std::vector<AcDbObjectId>* members = vqed::Find(set);
    AcDbObjectId id;
    if (members == nullptr || acdbGetObjectId(id, entity) != RTNORM) return RTERROR;
    auto found = std::find(members->begin(), members->end(), id);
    if (found == members->end()) return RTERROR;
    // Later members move down by one: after removing index 1 of three, the former index 2 is at 1.
    // Loops that delete by index must allow for this.
    members->erase(found);
    return RTNORM;
}

int acedSSLength(const ads_name set, std::int32_t* length) {
    const std::vector<AcDbObjectId>* members = vqed::Find(set);
    if (members == nullptr || length == nullptr) return RTERROR;
    *length = static_cast<std::int32_t>(members->size());
    return RTNORM;
}

int acedSSName(const ads_name set, std::int32_t index, ads_name entity) {
    const std::vector<AcDbObjectId>* members = vqed::Find(set);
    // The sign is checked before the cast, which would turn a negative index into a huge one.
    // Three members allow 0 to 2.
    if (members == nullptr || entity == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= members->size()) {
        return RTERROR;
    }
    return acdbGetAdsName(entity, (*members)[static_cast<std::size_t>(index)]);
}

int acedSSFree(const ads_name set) {
    if (vqed::Find(set) == nullptr) return RTERROR;
    // The caller's array keeps its values, but Find no longer knows them, so freeing twice gives
    // RTERROR.
    vqed::Sets().sets.erase(set[0]);
    return RTNORM;
}
