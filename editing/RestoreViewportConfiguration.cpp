/*
 * Passes the command and its answers as typed string arguments; RTNONE closes the list.
 */
#include "editing/RestoreViewportConfiguration.h"

#include "host/ed/Commands.h"

namespace ViewportFun {

int RestoreViewportConfiguration(const CString& name) {
    return acedCommand(RTSTR, L"-VPORTS", RTSTR, L"R", RTSTR, name.GetString(), RTNONE);
}

}  // namespace ViewportFun
