// The navigator's rows and tree item of a profile frame.

#include "common/text/NumberText.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl::profile {

// Without a grid or an object no row is added. The values are read from the frame's view at the
// time of the call, and the scales are shown as the text GetScaleStr makes of them.
void CProfObjectPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const CProfInfo& info = m_object->GetProfView()->GetProfInfo();
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Наименование", info.GetName(), L"")
        .Text(L"Условный горизонт",
              cmnCommonFuncs::double2string(info.GetHorizon(), 2, 0.0, true, false), L"")
        .Group(L"Масштабы")
        .Text(L"Горизонтальный", info.GetScaleStr(info.GetHorScale()), L"")
        .Text(L"Вертикальный", info.GetScaleStr(info.GetVertScale()), L"");
}

// A filler without an object answers with the null id.
AcDbObjectId CProfObjectPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfObjectTreeItemFiller::GetTypeName() {
    static const CString type(L"Профиль");
    return type;
}

// The returned reference stays valid after the call, but the text is shared by all fillers of this
// type: copy it before asking another one for its name.
const CString& CProfObjectTreeItemFiller::GetItemName() {
    static CString name;
    name = m_object == nullptr ? CString() : m_object->GetProfView()->GetProfInfo().GetName();
    return name;
}

}  // namespace wl::profile
