/*
 * Registers commands and finds them by a normalised key, made from a name by dropping its prefix
 * characters and changing its case. Adding, removing and looking up all compare these keys, while
 * group names are compared exactly. Running a command is a lookup followed by a call of its
 * function.
 */
#include "host/ed/AcEdCommandStack.h"

#include <algorithm>

#include "host/ed/TextCase.h"

namespace {

std::wstring CommandKey(const wchar_t* name) {
    std::wstring key = name != nullptr ? name : L"";
    // Strips any run of the two prefix characters, in any order, but only at the front: "_.my_cmd"
    // becomes "MY_CMD". A null name or one of prefixes alone gives an empty key.
    const std::size_t start = key.find_first_not_of(L"_.");
    return vqed::UpperCase(start == std::wstring::npos ? std::wstring() : key.substr(start));
}

bool AnswersTo(const AcEdCommand& command, const std::wstring& key) {
    return CommandKey(command.globalName.c_str()) == key ||
           CommandKey(command.localName.c_str()) == key;
}

bool IsBlank(const wchar_t* text) { return text == nullptr || *text == L'\0'; }

}  // namespace

Acad::ErrorStatus AcEdCommandStack::addCommand(const wchar_t* group, const wchar_t* globalName,
                                               const wchar_t* localName, int flags,
                                               AcRxFunctionPtr function) {
    if (IsBlank(group) || IsBlank(globalName) || function == nullptr) return Acad::eInvalidInput;
    if (CommandKey(globalName).empty()) return Acad::eInvalidInput;
    const wchar_t* local = IsBlank(localName) ? globalName : localName;
    // Both names are checked against both names of each command, so with "LINE" registered, adding
    // "_line" gives eDuplicateKey.
    if (lookupCmd(globalName) != nullptr || lookupCmd(local) != nullptr) {
        return Acad::eDuplicateKey;
    }
    m_commands.push_back({group, globalName, local, flags, function});
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const wchar_t* group, const wchar_t* globalName) {
    const std::wstring key = CommandKey(globalName);
    const auto found =
        std::find_if(m_commands.begin(), m_commands.end(), [&](const AcEdCommand& c) {
            // Only the global name counts here; a local name does not find the command to remove.
            return group != nullptr && c.group == group && CommandKey(c.globalName.c_str()) == key;
        });
    if (found == m_commands.end()) return Acad::eKeyNotFound;
    m_commands.erase(found);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const wchar_t* group) {
    if (group == nullptr) return Acad::eKeyNotFound;
    const auto removed = std::remove_if(m_commands.begin(), m_commands.end(),
                                        [&](const AcEdCommand& c) { return c.group == group; });
    if (removed == m_commands.end()) return Acad::eKeyNotFound;
    m_commands.erase(removed, m_commands.end());
    return Acad::eOk;
}

const AcEdCommand* AcEdCommandStack::lookupCmd(const wchar_t* name) const {
    const std::wstring key = CommandKey(name);
    // A local name made only of prefixes has an empty key, which must not match an empty request.
    if (key.empty()) return nullptr;
    for (const AcEdCommand& command : m_commands) {
        // The pointer leads into the vector, so it holds only until a command is added or removed.
        if (AnswersTo(command, key)) return &command;
    }
    return nullptr;
}

AcEdCommandStack* acedRegCmdsPtr() {
    static AcEdCommandStack stack;
    return &stack;
}

namespace vqed {

bool RunRegisteredCommand(const std::wstring& name) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(name.c_str());
    if (command == nullptr) return false;
    // The entry is not touched after this call, since the function may itself change the command
    // list.
    command->function();
    return true;
}

}  // namespace vqed
