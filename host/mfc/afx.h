#pragma once
// Umbrella header of the framework types.

#include "host/mfc/CArray.h"
#include "host/mfc/CObject.h"
#include "host/mfc/CString.h"
#include "host/mfc/CStringArray.h"
#include "host/mfc/ExtensionModule.h"
#include "host/mfc/WideConvert.h"
#include "host/mfc/afxtypes.h"
