#pragma once
// Makes a module's resources current for the scope, so that its dialogs find their
// templates, and gives back the handle that was current before.

#include "platform/base/system/Types.h"

class CAcModuleResourceOverride {
public:
    explicit CAcModuleResourceOverride(HINSTANCE module);
    ~CAcModuleResourceOverride();
    CAcModuleResourceOverride(const CAcModuleResourceOverride&) = delete;
    CAcModuleResourceOverride& operator=(const CAcModuleResourceOverride&) = delete;
};
