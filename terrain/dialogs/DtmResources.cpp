/*
 * Passes the module handle from DtmInstance to the base class, which does the work.
 */
#include "terrain/dialogs/DtmResources.h"

#include "terrain/module/CmrApp.h"

namespace dtm {

DtmResources::DtmResources() : CAcModuleResourceOverride(DtmInstance()) {}

}  // namespace dtm
