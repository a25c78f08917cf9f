#pragma once
// The library's own module, whose resources its dialogs are made from.

#include "platform/base/modules/LibraryModule.h"

namespace wl::BaseModel {

const platform::LibraryModule& UiModule();

}  // namespace wl::BaseModel
