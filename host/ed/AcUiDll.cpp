/*
 * Counts the initialisation calls in one process-wide number.
 */
#include "host/ed/AcUiDll.h"

namespace {
int g_initCount = 0;
}

void InitAcUiDLL() { ++g_initCount; }

namespace vqed {
int AcUiInitCount() { return g_initCount; }
}  // namespace vqed
