/*
 * Holds the single services object, made on the first call.
 */
#include "host/ed/AcDbHostApplicationServices.h"

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices services;
    return &services;
}
