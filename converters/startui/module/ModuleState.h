#pragma once
// StartBridgeUI's own module, and the scope in which its resources come first on the
// resource chain, so that its templates, icons and texts load from it.

#include "platform/base/system/Types.h"

namespace start {

HINSTANCE StartUiModule();

class CModuleStateScope {
public:
    CModuleStateScope();
    ~CModuleStateScope();
    CModuleStateScope(const CModuleStateScope&) = delete;
    CModuleStateScope& operator=(const CModuleStateScope&) = delete;

private:
    HINSTANCE m_previous;
};

}  // namespace start
