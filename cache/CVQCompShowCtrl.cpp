#include "cache/CVQCompShowCtrl.h"

#include "frame/Singleton.h"

VQ_DEFINE_SINGLETON(CVQCompShowCtrl)

CVQCompShowCtrl::CVQCompShowCtrl() = default;
CVQCompShowCtrl::~CVQCompShowCtrl() = default;
