// The module's entry: the object classes exist while it is loaded.

#include "import/topoplanobj/ModelObjects.h"
#include "platform/rx/ObjectModuleApp.h"

namespace {

ObjectModuleApp<topo::model::model_object, topo::model::point_object, topo::model::line_object,
                topo::model::area_object, topo::model::vector_object>
    theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
