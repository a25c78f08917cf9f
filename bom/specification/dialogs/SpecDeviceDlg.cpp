/*
 * Shows the holder's records by net, ticked by their work mark, and changes them in place. The
 * base class fills the list and finds the record behind a row; the handlers here first run the
 * properties dialog or a question, then change the record or the holder. After a record is added
 * or removed the whole list is rebuilt, since rows and record indexes shift, while an edit
 * rewrites just its own row.
 */
#include "bom/specification/dialogs/SpecDeviceDlg.h"

#include <algorithm>

#include "bom/resource.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/SpecificationDialogs.h"
#include "bom/specification/dialogs/SpecDevPropDlg.h"
#include "platform/base/interaction/MessageBox.h"

namespace spec {

namespace {

constexpr const wchar_t* kCaption = L"Изделия";

}  // namespace

BEGIN_MESSAGE_MAP(CSpecDeviceDlg, CSpecDlg)
ON_BN_CLICKED(IDC_SPEC_NEW, OnNewItem)
ON_BN_CLICKED(IDC_SPEC_EDIT, OnEditItem)
ON_BN_CLICKED(IDC_SPEC_DELETE, OnDeleteItem)
ON_BN_CLICKED(IDC_SPEC_GO_ON, OnGoOn)
END_MESSAGE_MAP()

CSpecDeviceDlg::CSpecDeviceDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, CWnd* parent)
    : CSpecDlg(catalogue, holder, kSpecCancelled, parent) {}

BOOL CSpecDeviceDlg::OnInitDialog() {
    CSpecDlg::OnInitDialog();
    HideButtons({IDC_SPEC_EXCEL, IDC_SPEC_WORD, IDC_SPEC_ACAD, IDC_SPEC_WORK});
    // Without row grouping the list stays empty, and returning TRUE leaves the focus to the dialog
    // manager.
    if (!PrepareList({L"На спецификацию", L"Позиция", L"Наименование и техническая характеристика",
                      L"Тип, марка, обозначение документа, опросного листа",
                      L"Код оборудования, изделия, материала", L"Завод - изготовитель",
                      L"Единица измерения", L"Количество", L"Масса единицы, кг",
                      L"Единица измерения запаса", L"Количество запаса", L"Примечание"}))
        return TRUE;
    FillList();
    m_list.SetFocus();
    // FALSE keeps the focus set above; TRUE would let the dialog manager move it to its default
    // control.
    return FALSE;
}

void CSpecDeviceDlg::SetRecordItem(int row, const CRecord& record) {
    WriteRow(row, record, record.GetWork(),
             {&record.GetSotckUnit(), &record.GetStockCount(), &record.GetComment()});
}

void CSpecDeviceDlg::FillList() {
    // Lists the records whether ticked or not and numbers them by row, so these are the indexes by
    // which a row finds its record again.
    FillGroups(false, true);
    if (m_list.GetItemCount() > 0)
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CSpecDeviceDlg::MarkRecord(CRecord& record, bool ticked) { record.SetWork(ticked); }

bool CSpecDeviceDlg::ApplyChecks() { return MarkAll() > 0; }

void CSpecDeviceDlg::OnListDblClick() { OnEditItem(); }

CRecord* CSpecDeviceDlg::SelectedOrWarn(const wchar_t* warning, CString& group, int& row) {
    CRecord* record = SelectedRecord(group, &row);
    if (record == nullptr) MessageBox(warning, kCaption, MB_OK | MB_ICONWARNING);
    return record;
}

void CSpecDeviceDlg::OnNewItem() {
    CRecord record;
    CString group;
    // The new row starts in the net of the selected one; with nothing selected the group stays
    // empty and the dialog has to supply it.
    if (const CRecord* selected = SelectedRecord(group)) {
        record.SetNet(selected->GetNet());
        record.SetNetDescription(selected->GetNetDescription());
        record.SetSystem(selected->GetSystem());
    }
    CSpecDevPropDlg properties(m_catalogue, *m_holder, &record, group, true, this);
    if (properties.DoModal() != IDOK) return;
    // A name already present in the net makes no second record: the one found is handed the
    // entered counts and the rest of the entry is dropped.
    if (CRecord* same = m_holder->FindRecByName(group, record.GetName())) {
        same->SetCount(record.GetCount());
        same->SetStockCount(record.GetStockCount());
    } else if (!m_holder->AddGroup(group, record)) {
        return;
    }
    FillList();
}

void CSpecDeviceDlg::OnEditItem() {
    CString group;
    int row = -1;
    CRecord* record = SelectedOrWarn(L"Укажите изделие для редактирования!", group, row);
    if (record == nullptr) return;
    CSpecDevPropDlg properties(m_catalogue, *m_holder, record, group, false, this);
    if (properties.DoModal() == IDOK) SetRecordItem(row, *record);
}

void CSpecDeviceDlg::OnDeleteItem() {
    CString group;
    int row = -1;
    CRecord* record = SelectedOrWarn(L"Укажите изделие для удаления!", group, row);
    if (record == nullptr) return;
    CString question;
    question.Format(L"Удалить изделие %s!", record->GetCurrentName().GetString());
    if (MessageBox(question, kCaption, MB_OKCANCEL | MB_ICONWARNING) != IDOK) return;
    // Devices placed in the drawing stay; only those added by hand go.
    std::erase_if(record->GetDevices4M(),
                  [](const CSpecDevice& device) { return device.GetDraftDeviceId().isNull(); });
    // A record with three placed devices and two added by hand keeps the three and its row; one
    // with nothing but hand-added devices goes on to be taken out of its net.
    record->CalcDevices();
    if (!record->GetDevices().empty()) {
        SetRecordItem(row, *record);
        return;
    }
    m_holder->DeleteDevice(group, record->GetName());
    FillList();
}

void CSpecDeviceDlg::OnGoOn() {
    m_result |= kSpecGoToSpecification;
    // With no row ticked the dialog stays open, so that the user can tick one and try again.
    if (ApplyChecks()) {
        EndDialog(IDOK);
        return;
    }
    MessageBox(L"Укажите изделия для вывода в спецификацыю!", kCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace spec
