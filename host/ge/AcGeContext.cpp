/*
 * Defines the one tolerance object shared by all defaulted tolerance arguments.
 */
#include "host/ge/AcGeContext.h"

AcGeTol AcGeContext::gTol;
