#include "platform/ed/ModuleResourceOverride.h"

#include "platform/ed/DocManager.h"

CAcModuleResourceOverride::CAcModuleResourceOverride(HINSTANCE module) {
    acDocManager->pushResourceHandle(module);
}

CAcModuleResourceOverride::~CAcModuleResourceOverride() { acDocManager->popResourceHandle(); }
