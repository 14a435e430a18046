#pragma once
// A small sample project for demonstrations and tests: four floors, layer information of
// four component types (for every floor, with floor 1's size switches and a floor 2
// override), six components whose shape descriptions use every entry and edge kind that
// drawing code reads, their parameters, and a steel colour.

#include "host/mfc/CString.h"

namespace VqProject {

// Creates the sample project in `folder` (created when missing) and leaves it open as the
// current project (CConnectManager). Refuses a folder that already holds a project.db, so
// that no project is overwritten. On failure no project is open, nothing is left behind in
// the folder and `error` says why.
bool CreateSampleProject(const CString& folder, CString& error);

}  // namespace VqProject
