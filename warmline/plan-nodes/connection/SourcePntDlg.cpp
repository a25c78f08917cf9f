/*
 * Supplies the source's side of the shared connection dialog. Choosing a source only shows its
 * marking; the record's name and ordinate text are both written in TakeNamed, after the id has
 * been looked up again in the base model.
 */
#include "warmline/plan-nodes/connection/SourcePntDlg.h"

#include "model/base/BaseModel.h"
#include "warmline/plan-nodes/connection/ConnectionDlgIds.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kTitle = L"Точка подключения источника";

const ConnectionDialogIds kSourceIds{
    IDD_SOURCE_POINT,        kTitle,
    L"Задайте источник!",    IDC_SOURCE_MARKING,
    IDC_SOURCE_MODEL,        IDC_SOURCE_PROFILE,
    IDC_SOURCE_HEIGHT_RADIO, IDC_SOURCE_DEPTH_RADIO,
    IDC_SOURCE_MARK_RADIO,   IDC_SOURCE_HEIGHT,
    IDC_SOURCE_DEPTH,        IDC_SOURCE_MARK,
    IDC_SOURCE_CONST_HEIGHT, IDC_SOURCE_CONST_DEPTH,
    IDC_SOURCE_VIEW,
};

}  // namespace

CSourcePntDlg::CSourcePntDlg(AbonentInfo& info, BaseModel::CBaseModel& model, CWnd* parent)
    : CConnectionDlg(kSourceIds, info, model, parent) {}

// An unknown id merely blanks the name here; the refusal comes in TakeNamed.
void CSourcePntDlg::ShowChosen(int id) {
    const BaseModel::CSource* source = m_model.GetSourceById(id);
    SetName(source != nullptr ? CString(source->GetMarking().c_str()) : CString());
}

bool CSourcePntDlg::TakeNamed() {
    // The id comes from the record, so it must already be stored there when this runs. Both texts
    // are written after the check, which leaves them untouched on a refusal.
    const BaseModel::CSource* source = m_model.GetSourceById(m_info.GetConnectionObjectId());
    // The dialog stays open: the record is filled only from a source the model has.
    if (source == nullptr) {
        MessageBox(L"Ошибка модели", kTitle, MB_OK | MB_ICONERROR);
        return false;
    }
    m_info.SetName(source->GetMarking().c_str());
    m_info.SetOrdinateText(source->GetDescription().c_str());
    return true;
}

}  // namespace wl::plan
