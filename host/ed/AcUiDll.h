#pragma once
// The host user-interface library. Initialising it has nothing to set up here; the call
// count is kept so that a test can see a module did initialise it.

void InitAcUiDLL();

namespace vqed {
int AcUiInitCount();
}
