#include "editing/CMaterailManager.h"

#include "frame/Singleton.h"

VQ_DEFINE_SINGLETON(CMaterailManager)

CMaterailManager::CMaterailManager() = default;
CMaterailManager::~CMaterailManager() = default;
