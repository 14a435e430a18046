#pragma once
// The service the module files in the host's service dictionary when it is initialised.
// A sibling module looks it up when it is initialised, refuses to start without it and adds
// itself as a dependent, so that the host unloads the module only after the sibling.

#define VQMODULE_SERVICE_NAME L"VqModuleServices"
