#include "plinth/dialogs/LibraryDialogs.h"

#include "platform/base/modules/LibraryModule.h"
#include "platform/ed/DocManager.h"

namespace cmnAcadDB {

namespace {

// The interface library joins the resource chain as it is loaded; its dialogs' templates are
// found through its own handle.
const platform::LibraryModule g_module("PlinthUi");

}  // namespace

LibraryResources::LibraryResources() { acDocManager->pushResourceHandle(g_module.Handle()); }

LibraryResources::~LibraryResources() { acDocManager->popResourceHandle(); }

}  // namespace cmnAcadDB
