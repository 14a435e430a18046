/*
 * Defines the virtual destructor through which the manager deletes its control.
 */
#include "cache/CVQDWG_GJInfo_ControlBase.h"

CVQDWG_GJInfo_ControlBase::~CVQDWG_GJInfo_ControlBase() = default;
