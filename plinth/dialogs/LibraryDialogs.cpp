#include "plinth/dialogs/LibraryDialogs.h"

#include "platform/ed/DocManager.h"
#include "plinth/common/ModuleInstance.h"

namespace cmnAcadDB {
LibraryResources::LibraryResources() { acDocManager->pushResourceHandle(PlinthInstance()); }

LibraryResources::~LibraryResources() { acDocManager->popResourceHandle(); }

}  // namespace cmnAcadDB
