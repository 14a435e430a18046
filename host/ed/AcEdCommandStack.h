#pragma once
// The host's command stack: the commands that modules register, in groups, for a person to
// type. A module registers its commands when it is initialised and removes its group when
// it is unloaded. A command is found by its global or its local name without regard to
// case; a leading "_" (international) or "." (built-in) prefix is ignored.

#include <string>
#include <vector>

#include "host/rx/AcadErrorStatus.h"

typedef void (*AcRxFunctionPtr)();

// Command flags: a modal command, the only kind this host runs.
constexpr int ACRX_CMD_MODAL = 0x00000000;

struct AcEdCommand {
    std::wstring group;
    std::wstring globalName;
    std::wstring localName;
    int flags = ACRX_CMD_MODAL;
    AcRxFunctionPtr function = nullptr;
};

class AcEdCommandStack {
  public:
    // eInvalidInput for a null or empty group or name or a null function; eDuplicateKey when
    // a command of another group or the same group already answers to either name.
    Acad::ErrorStatus addCommand(const wchar_t* group, const wchar_t* globalName,
                                 const wchar_t* localName, int flags, AcRxFunctionPtr function);
    // eKeyNotFound when the group holds no such command.
    Acad::ErrorStatus removeCmd(const wchar_t* group, const wchar_t* globalName);
    // Removes every command of the group; eKeyNotFound when it holds none.
    Acad::ErrorStatus removeGroup(const wchar_t* group);

    // The command answering to the name, or null.
    const AcEdCommand* lookupCmd(const wchar_t* name) const;
    // Every command, in the order registered.
    const std::vector<AcEdCommand>& commands() const { return m_commands; }

  private:
    std::vector<AcEdCommand> m_commands;
};

AcEdCommandStack* acedRegCmdsPtr();
#define acedRegCmds acedRegCmdsPtr()

namespace vqed {

// Runs the registered command answering to the name, as if a person typed it. False, with
// nothing run, when none answers to it.
bool RunRegisteredCommand(const std::wstring& name);

}  // namespace vqed
