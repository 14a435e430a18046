#pragma once
// Host commands sent with acedCommand run here, synchronously. Every command sent is
// recorded with its items. A command is looked up by its name without regard to case and
// without the leading "_" (international) or "." (built-in) prefixes, so "_MSPACE" runs
// "MSPACE"; the "-" of command-line versions is part of the name ("-VPORTS").
// Built in: "-BOUNDARY", "-VPORTS" and "ZOOM". A command with no handler ("MSPACE", which
// has no screen to switch) is recorded and gives RTNORM.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/db/core/resbuf.h"
#include "host/ge/AcGePoint3d.h"
#include "host/rx/adscodes.h"

// Items as (type code, value) pairs ended by 0 or RTNONE: RTSTR a const wchar_t*, RTPOINT
// and RT3DPOINT a const ads_real*, RTREAL a double, RTSHORT and RTLONG an int, RTENAME and
// RTPICKS a const ads_name. The first item is the command name. RTERROR for an unknown
// type code or a list that does not start with a name.
int acedCommand(int type, ...);
// The same with the items as a result-buffer list.
int acedCmd(const resbuf* items);

namespace vqed {

struct CommandItem {
    short type = RTSTR;
    std::wstring text;              // RTSTR
    AcGePoint3d point;              // RTPOINT (z = 0), RT3DPOINT
    double real = 0.0;              // RTREAL
    int integer = 0;                // RTSHORT, RTLONG
    std::int64_t name[2] = {0, 0};  // RTENAME, RTPICKS

    static CommandItem Text(const std::wstring& text);
    static CommandItem Point(const AcGePoint3d& point, short type = RTPOINT);
};

struct SentCommand {
    std::wstring name;               // as sent
    std::vector<CommandItem> items;  // after the name
    int result = RTNORM;
};
const std::vector<SentCommand>& SentCommands();
void ClearSentCommands();

// A handler gets the items after the command name and returns the command's result code.
using CommandHandler = std::function<int(const std::vector<CommandItem>& items)>;
void SetCommandHandler(const std::wstring& name, CommandHandler handler);
// Only the built-in handlers again.
void ResetCommandHandlers();

// The option an item names: its text upper-cased, without the international "_" prefix;
// "?" for an item that is not text.
std::wstring CommandOption(const CommandItem& item);

// The built-in commands.
int RunBoundaryCommand(const std::vector<CommandItem>& items);
int RunVportsCommand(const std::vector<CommandItem>& items);
int RunZoomCommand(const std::vector<CommandItem>& items);

}  // namespace vqed
