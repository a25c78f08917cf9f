#pragma once
// wlHydroUI's own module, and the scope in which its resources come first, so that its
// templates, icons and bitmaps load from it.

#include "platform/base/modules/Resources.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace wl::zulu {

HINSTANCE HydroUiModule();
// The library's own file, the path whole however long.
CString HydroUiModuleFile();

class CModuleResourceScope : public platform::ResourceHandleScope {
public:
    CModuleResourceScope() : ResourceHandleScope(HydroUiModule()) {}
};

}  // namespace wl::zulu
