#include "cache/CVqSizeShowCtrl.h"

#include "frame/Singleton.h"

VQ_DEFINE_SINGLETON(CVqSizeShowCtrl)

CVqSizeShowCtrl::CVqSizeShowCtrl() = default;
CVqSizeShowCtrl::~CVqSizeShowCtrl() = default;
