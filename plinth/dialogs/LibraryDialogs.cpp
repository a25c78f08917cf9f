#include "plinth/dialogs/LibraryDialogs.h"

#include "platform/base/modules/LibraryModule.h"

namespace cmnAcadDB {

namespace {

// The interface library joins the resource chain as it is loaded; its dialogs' templates are
// found through its own handle.
const platform::LibraryModule g_module("PlinthUi");

}  // namespace

LibraryResources::LibraryResources() : CAcModuleResourceOverride(g_module.Handle()) {}

}  // namespace cmnAcadDB
