#pragma once
// The shared error path of the VqFun::user prompts: an exception that reaches one of them
// is reported on the command line and answered with RTERROR, so that it never escapes
// into the calling command.

#include "host/ed/CommandLine.h"
#include "host/rx/adscodes.h"

namespace VqFun {
namespace user {

template <typename Ask>
int GuardPrompt(Ask ask) {
    try {
        return ask();
    } catch (...) {
        acutPrintf(L"\n 2/11/2007 10:32");
        return RTERROR;
    }
}

}  // namespace user
}  // namespace VqFun
