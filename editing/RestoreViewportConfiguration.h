#pragma once
// Makes a viewport configuration of the working drawing current with the host command
// "-VPORTS", option "R" (restore); the command's result code.

#include "host/mfc/CString.h"

namespace ViewportFun {

int RestoreViewportConfiguration(const CString& name);

}  // namespace ViewportFun
