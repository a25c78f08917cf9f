/*
 * Runs the properties dialog on a copied geometry, so that cancelling leaves the frame untouched,
 * and redraws the frame only after it has accepted the new geometry.
 */
#include "platform/base/system/ButtonIds.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/frame/ProfCreateDlg.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"

namespace wl::profile {

bool CProfObjectCollection::EditObject(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    CProfObject* frame = GetCurrent();
    CProfInfo geometry = frame->GetProfView()->GetProfInfo();
    if (ShowProfCreateDlg(geometry) != IDOK) return true;
    // The two cellar switches are also kept as text in the added data, so they are rewritten from
    // the values the dialog left.
    geometry.SetAddData(L"Show_dezudi_head", geometry.GetShowDezudiHead() ? L"true" : L"false");
    geometry.SetAddData(L"Show_dezudi_union", geometry.GetShowDezudiUnion() ? L"true" : L"false");
    return frame->Set(geometry, GetProfOpt()) && UpdateObject(frame);
}

}  // namespace wl::profile
