// A bitmap button set up from its caption, as the CAD program's dialogs name their images.

#include "platform/base/modules/Resources.h"
#include "platform/ui/acad/AdUiButtons.h"

BOOL CAdUiBitmapButton::AutoLoad() {
    CString caption;
    GetWindowText(caption);
    const int bar = caption.Find(L'|');
    const CString name = bar < 0 ? caption : caption.Left(bar);
    m_toolTip = bar < 0 ? CString() : caption.Mid(bar + 1);
    if (name.IsEmpty()) return FALSE;
    for (HMODULE module : platform::ResourceSearchOrder())
        if (LoadBitmapResource(name, static_cast<HINSTANCE>(module))) return TRUE;
    return FALSE;
}
