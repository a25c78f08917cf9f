#include "terrain/dialogs/DtmResources.h"

#include "platform/ed/DocManager.h"
#include "terrain/module/CmrApp.h"

namespace dtm {

DtmResources::DtmResources() { acDocManager->pushResourceHandle(DtmInstance()); }

DtmResources::~DtmResources() { acDocManager->popResourceHandle(); }

}  // namespace dtm
