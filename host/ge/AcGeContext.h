#pragma once
// The geometry library's global settings: the default tolerance of every comparison,
// on-curve test and intersection that is not given one.

#include "host/ge/AcGeTol.h"

struct AcGeContext {
    static AcGeTol gTol;
};
