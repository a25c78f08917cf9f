#include "terrain/surface/LayerSearch.h"

#include "platform/db/database/HostServices.h"
#include "plinth/view/WaitCursor.h"
#include "terrain/surface/FaceReading.h"

namespace dtm {

bool FindCmrLayers(std::vector<CString>& layers, bool /*useXRef*/) {
    layers.clear();
    CCmdTarget waitTarget;
    const cmnCommonFuncs::CWaitCursor wait(&waitTarget);
    const std::optional<std::vector<CString>> names =
        FaceLayerNames(acdbHostApplicationServices()->workingDatabase());
    if (!names) return false;
    layers = *names;
    return true;
}

}  // namespace dtm
