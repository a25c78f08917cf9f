// The module's entry: its note classes exist while it is loaded.

#include "notes/KestNotes/KestMaskTNote.h"
#include "notes/KestNotes/PipesPropertiesNote.h"
#include "platform/rx/ObjectModuleApp.h"

namespace {

ObjectModuleApp<KestMaskTNote, CPipesPropertiesNote> theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
