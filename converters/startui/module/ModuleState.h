#pragma once
// StartBridgeUI's own module, and the scope in which its resources come first on the
// resource chain, so that its templates, icons and texts load from it.

#include "platform/base/modules/Resources.h"
#include "platform/base/system/Types.h"

namespace start {

HINSTANCE StartUiModule();

class CModuleStateScope : public platform::ResourceHandleScope {
public:
    CModuleStateScope() : ResourceHandleScope(StartUiModule()) {}
};

}  // namespace start
