#include "host/rx/AcRxApp.h"

int acrxKitApiVersion(int /*hostVersion*/) { return kAcRxApiVersion; }
