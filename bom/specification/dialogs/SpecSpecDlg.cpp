/*
 * Lists just the records that carry the work mark and lets the user tick those the customer
 * supplies. The ticks go into the records' supplier on a click and again through ApplyChecks on
 * leaving. Cancelling reports kSpecShowItems instead of a plain cancel.
 */
#include "bom/specification/dialogs/SpecSpecDlg.h"

#include "bom/resource.h"
#include "bom/specification/SpecRecord.h"
#include "bom/specification/SpecificationDialogs.h"

namespace spec {

BEGIN_MESSAGE_MAP(CSpecSpecDlg, CSpecDlg)
ON_BN_CLICKED(IDC_SPEC_EXCEL, OnWriteWorkbook)
END_MESSAGE_MAP()

CSpecSpecDlg::CSpecSpecDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, CWnd* parent)
    : CSpecDlg(catalogue, holder, kSpecShowItems, parent) {}

BOOL CSpecSpecDlg::OnInitDialog() {
    CSpecDlg::OnInitDialog();
    SetWindowText(L"Спецификация");
    HideButtons({IDC_SPEC_NEW, IDC_SPEC_EDIT, IDC_SPEC_DELETE, IDC_SPEC_GO_ON, IDC_SPEC_WORK});
    if (!PrepareList({L"Поставляется заказчиком", L"Позиция",
                      L"Наименование и техническая характеристика",
                      L"Тип, марка, обозначение документа, опросного листа",
                      L"Код оборудования, изделия, материала", L"Завод - изготовитель",
                      L"Единица измерения", L"Количество", L"Масса единицы, кг", L"Примечание"}))
        return TRUE;
    FillList();
    return TRUE;
}

// The tick shows the supplier stored before, so that confirming keeps it.
void CSpecSpecDlg::SetRecordItem(int row, const CRecord& record) {
    WriteRow(row, record, record.GetSupplier() == CRecord::SupplierCustomer,
             {&record.GetComment()});
}

// The records keep the indexes they came with. If those with indexes 1 and 3 are listed, rows 0
// and 1 hold 1 and 3; numbering by row would give the first index 0, which an unlisted record may
// still have.
void CSpecSpecDlg::FillList() { FillGroups(true, false); }

void CSpecSpecDlg::MarkRecord(CRecord& record, bool ticked) {
    record.SetSupplier(ticked ? CRecord::SupplierCustomer : CRecord::SupplierContractor);
}

bool CSpecSpecDlg::ApplyChecks() {
    MarkAll();
    return true;
}

void CSpecSpecDlg::OnWriteWorkbook() {
    // Storing is asked for together with the workbook, so the suppliers ticked here are not lost.
    m_result |= kSpecStoreList | kSpecWriteWorkbook;
    ApplyChecks();
    EndDialog(IDOK);
}

}  // namespace spec
