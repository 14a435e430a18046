/*
 * Defines the singleton's shared instance, with defaulted construction and destruction.
 */
#include "geometry/CVQGeoOpr.h"

#include "frame/Singleton.h"

VQ_DEFINE_SINGLETON(CVQGeoOpr)

CVQGeoOpr::CVQGeoOpr() = default;
CVQGeoOpr::~CVQGeoOpr() = default;
