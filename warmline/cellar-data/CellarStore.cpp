/*
 * Copies a profile's geometry and a template name into its cellar and stores it under the frame's
 * handle as text, the form of key by which CDezudiInformer finds the frame again.
 */
#include "warmline/cellar-data/CellarStore.h"

#include "plinth/xdata/HandleText.h"
#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl {

bool RelayProfileCellar(profile::CProfObject& frame, const CString& templateName) {
    const CProfView* view = frame.GetProfView();
    CDezudi* cellar = view != nullptr ? view->GetDezudi() : nullptr;
    if (cellar == nullptr) return false;
    const CProfInfo& geometry = view->GetProfInfo();
    cellar->SetBasePnt(geometry.GetBasePoint(), true);
    cellar->SetScale(geometry.GetHorScale());
    cellar->SetDirectX(geometry.GetBaseLineVec());
    cellar->SetLength(geometry.GetProfLength());
    cellar->SetShowDezudiHead(geometry.GetShowDezudiHead());
    cellar->SetTemplateName(templateName);
    // Storing comes last, after the settings are in place, and its result becomes the function's.
    return cellar->Store(utlXData::handleToStr(frame.getObjectId().handle()));
}

}  // namespace wl
