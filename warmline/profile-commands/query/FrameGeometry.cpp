/*
 * Hands out the address of the geometry the frame's view returns, not a copy.
 */
#include "warmline/profile-commands/query/FrameGeometry.h"

#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl::profile {

const CProfInfo* FrameGeometry(CProfObject* frame) {
    const CProfView* view = FrameView(frame);
    return view != nullptr ? &view->GetProfInfo() : nullptr;
}

}  // namespace wl::profile
