/*
 * Runs commands that arrive either as a C argument list or as a result-buffer chain. Both forms
 * are first converted in full to the same item type; one function then splits off the name, finds
 * the handler, calls it and logs the command with its result. The handler table and the log live
 * for the whole program and are shared by the two entry points.
 */
#include "host/ed/Commands.h"

#include <cstdarg>
#include <map>

#include "host/ed/TextCase.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

// Strips the whole run of leading prefix characters, so "_.zoom" becomes "ZOOM". Registration and
// lookup both use this key, so they must keep sharing it.
std::wstring CommandKey(const std::wstring& name) {
    std::size_t start = 0;
    while (start < name.size() && (name[start] == L'_' || name[start] == L'.')) ++start;
    return UpperCase(name.substr(start));
}

std::map<std::wstring, CommandHandler> BuiltIns() {
    return {
        {L"-BOUNDARY", RunBoundaryCommand},
        {L"-VPORTS", RunVportsCommand},
        {L"ZOOM", RunZoomCommand},
    };
}

// A static inside the function is built on first call, so handlers can be set during static
// initialisation elsewhere.
std::map<std::wstring, CommandHandler>& Handlers() {
    static std::map<std::wstring, CommandHandler> handlers = BuiltIns();
    return handlers;
}

std::vector<SentCommand>& Sent() {
    static std::vector<SentCommand> sent;
    return sent;
}

bool IsEnd(int type) { return type == 0 || type == RTNONE; }

int Run(std::vector<CommandItem> items) {
    // A list without a leading name is refused before anything is logged.
    if (items.empty() || items.front().type != RTSTR) return RTERROR;
    SentCommand command;
    command.name = items.front().text;
    command.items.assign(items.begin() + 1, items.end());
    auto handler = Handlers().find(CommandKey(command.name));
    // The handler runs before its command is logged. If it sends commands of its own, those come
    // earlier in the log than the command that sent them.
    command.result = handler != Handlers().end() ? handler->second(command.items) : RTNORM;
    Sent().push_back(command);
    return command.result;
}

void CopyName(const std::int64_t* from, CommandItem& item) {
    // With a null pointer the item keeps its zero name.
    if (from == nullptr) return;
    item.name[0] = from[0];
    item.name[1] = from[1];
}

// Reads one item of the given type from the argument list; false for an unknown type.
bool ReadItem(int type, va_list& args, CommandItem& item) {
    item.type = static_cast<short>(type);
    switch (type) {
        case RTSTR: {
            const wchar_t* text = va_arg(args, const wchar_t*);
            item.text = text != nullptr ? text : L"";
            return true;
        }
        case RTPOINT:
        case RT3DPOINT: {
            const ads_real* p = va_arg(args, const ads_real*);
            // A third coordinate is read only for RT3DPOINT, so an RTPOINT caller may pass an
            // array of two.
            if (p != nullptr) item.point.set(p[0], p[1], type == RT3DPOINT ? p[2] : 0.0);
            return true;
        }
        case RTREAL:
            item.real = va_arg(args, double);
            return true;
        case RTSHORT:
        case RTLONG:
            // A short is widened to int when passed through "...", so both integer types are read
            // as int.
            item.integer = va_arg(args, int);
            return true;
        case RTENAME:
        case RTPICKS:
            CopyName(va_arg(args, const std::int64_t*), item);
            return true;
        default:
            // The size of an unknown value cannot be known, so the arguments after it cannot be
            // read either.
            return false;
    }
}

// The counterpart of ReadItem for result buffers. Here the short and the long sit in different
// members of the union and need separate cases.
bool ConvertItem(const resbuf& from, CommandItem& item) {
    item.type = from.restype;
    switch (from.restype) {
        case RTSTR:
            item.text = from.resval.rstring != nullptr ? from.resval.rstring : L"";
            return true;
        case RTPOINT:
        case RT3DPOINT:
            item.point.set(from.resval.rpoint[0], from.resval.rpoint[1],
                           from.restype == RT3DPOINT ? from.resval.rpoint[2] : 0.0);
            return true;
        case RTREAL:
            item.real = from.resval.rreal;
            return true;
        case RTSHORT:
            item.integer = from.resval.rint;
            return true;
        case RTLONG:
            item.integer = from.resval.rlong;
            return true;
        case RTENAME:
        case RTPICKS:
            CopyName(from.resval.rlname, item);
            return true;
        default:
            return false;
    }
}

}  // namespace

CommandItem CommandItem::Text(const std::wstring& text) {
    CommandItem item;
    item.type = RTSTR;
    item.text = text;
    return item;
}

CommandItem CommandItem::Point(const AcGePoint3d& point, short type) {
    CommandItem item;
    item.type = type;
    item.point = point;
    return item;
}

std::wstring CommandOption(const CommandItem& item) {
    if (item.type != RTSTR) return L"?";
    // Only one "_" is dropped and "." is kept, unlike in command names: "_All" gives "ALL".
    const bool international = !item.text.empty() && item.text[0] == L'_';
    return UpperCase(item.text.substr(international ? 1 : 0));
}

// The reference is to the live log, so a later command may move its elements and clearing empties
// it.
const std::vector<SentCommand>& SentCommands() { return Sent(); }
void ClearSentCommands() { Sent().clear(); }

void SetCommandHandler(const std::wstring& name, CommandHandler handler) {
    Handlers()[CommandKey(name)] = std::move(handler);
}

void ResetCommandHandlers() { Handlers() = BuiltIns(); }

}  // namespace vqed

int acedCommand(int type, ...) {
    std::vector<vqed::CommandItem> items;
    va_list args;
    va_start(args, type);
    bool known = true;
    // The loop starts with the named parameter and fetches each later code after its value has
    // been read. Codes and values must alternate exactly, with a terminator at the end.
    for (int code = type; !vqed::IsEnd(code); code = va_arg(args, int)) {
        vqed::CommandItem item;
        if (!vqed::ReadItem(code, args, item)) {
            // The loop is left by break so that va_end still runs; the items read so far are
            // dropped and no command is run.
            known = false;
            break;
        }
        items.push_back(item);
    }
    va_end(args);
    return known ? vqed::Run(items) : RTERROR;
}

int acedCmd(const resbuf* items) {
    std::vector<vqed::CommandItem> converted;
    // A null list converts to no items, which Run answers with RTERROR. The chain is only read and
    // stays the caller's.
    for (const resbuf* item = items; item != nullptr; item = item->rbnext) {
        vqed::CommandItem command;
        if (!vqed::ConvertItem(*item, command)) return RTERROR;
        converted.push_back(command);
    }
    return vqed::Run(converted);
}
