/*
 * Holds what the specification dialogs share: setting up the list, filling it from the holder and
 * carrying ticks back into the records. A derived dialog first calls the base OnInitDialog, then
 * PrepareList, and fills the list if that succeeds. FillGroups makes the rows and calls the
 * derived SetRecordItem, which passes its texts to WriteRow. Each row stores its record's index as
 * item data, and RecordOfRow follows that index back to the record, so selection, clicks and
 * MarkAll work on the holder's own records. The derived MarkRecord decides what a tick changes.
 */
#include "bom/specification/dialogs/SpecDlg.h"

#include <memory>

#include "bom/dialogs/DrawingGlance.h"
#include "bom/resource.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/SpecificationDialogs.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/SystemLibraries.h"
#include "platform/base/system/HResult.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace spec {

namespace {

constexpr int kMinColumnWidth = 20;
constexpr int kFirstColumnWidth = 50;
constexpr int kColumnWidth = 100;

// The bitmap buttons of the template, each loading the bitmap its caption names.
constexpr std::array<UINT, 8> kBitmapButtons = {IDC_SPEC_NEW,   IDC_SPEC_EDIT, IDC_SPEC_DELETE,
                                                IDC_SPEC_GO_ON, IDC_SPEC_WORK, IDC_SPEC_EXCEL,
                                                IDC_SPEC_WORD,  IDC_SPEC_ACAD};

// Lets unique_ptr give back the library reference on every way out of the version check.
struct LibraryRelease {
    void operator()(KestModuleRecord* library) const { FreeLibrary(library); }
};

// Rows are grouped by net only from version 6 of the common controls on.
bool CommonControlsGroupRows() {
    const std::unique_ptr<KestModuleRecord, LibraryRelease> library(LoadLibraryW(L"comctl32.dll"));
    if (!library) return false;
    const auto version =
        reinterpret_cast<DLLGETVERSIONPROC>(GetProcAddress(library.get(), "DllGetVersion"));
    if (version == nullptr) return false;
    DLLVERSIONINFO info;
    // The size must be set before the call, as DllGetVersion reads it to learn which structure it
    // was given.
    info.cbSize = sizeof info;
    // Major version 5 fails the test and 6 passes.
    return SUCCEEDED(version(&info)) && info.dwMajorVersion > 5;
}

}  // namespace

IMPLEMENT_DYNAMIC(CSpecDlg, CAcUiDialog)

BEGIN_MESSAGE_MAP(CSpecDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_SPEC_DRAWING, OnLookAtDrawing)
ON_NOTIFY(NM_CLICK, IDC_SPEC_LIST, OnClickList)
ON_NOTIFY(NM_DBLCLK, IDC_SPEC_LIST, OnDblClickList)
END_MESSAGE_MAP()

CSpecDlg::CSpecDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, int cancelBit, CWnd* parent)
    : CAcUiDialog(IDD_SPEC_ITEMS, parent),
      m_catalogue(catalogue),
      m_holder(&holder),
      m_cancelBit(cancelBit) {}

CSpecDlg::~CSpecDlg() = default;

void CSpecDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SPEC_LIST, m_list);
    DDX_Control(exchange, IDC_SPEC_DRAWING, m_drawingButton);
    // Pairs the two arrays by position, so kBitmapButtons and m_buttons must keep the same length.
    for (std::size_t index = 0; index < kBitmapButtons.size(); ++index)
        DDX_Control(exchange, static_cast<int>(kBitmapButtons[index]), m_buttons[index]);
}

BOOL CSpecDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    MakeResizable();
    // The bitmaps can load only now: the base OnInitDialog above runs the data exchange that
    // attaches the button objects to their windows.
    for (CAdUiBitmapButton& button : m_buttons) button.AutoLoad();
    m_drawingButton.AutoLoad();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES |
                            LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(kMinColumnWidth);
    return TRUE;
}

// The list and its frame grow with the dialog; the buttons keep to their edges.
void CSpecDlg::MakeResizable() {
    DLGCTLINFO table[] = {{IDC_SPEC_LIST, ELASTICXY, 100}, {IDC_SPEC_LIST_GROUP, ELASTICXY, 100},
                          {IDC_SPEC_NEW, MOVEX, 100},      {IDC_SPEC_EDIT, MOVEX, 100},
                          {IDC_SPEC_DELETE, MOVEX, 100},   {IDC_SPEC_EXCEL, MOVEX, 100},
                          {IDC_SPEC_WORD, MOVEX, 100},     {IDC_SPEC_ACAD, MOVEX, 100},
                          {IDC_SPEC_DRAWING, MOVEY, 100},  {IDC_SPEC_GO_ON, MOVEY, 100},
                          {IDC_SPEC_WORK, MOVEY, 100},     {IDOK, MOVEXY, 100},
                          {IDCANCEL, MOVEXY, 100}};
    SetControlProperty(table, static_cast<DWORD>(std::size(table)));
}

bool CSpecDlg::PrepareList(std::initializer_list<const wchar_t*> columns) {
    int column = 0;
    for (const wchar_t* heading : columns) {
        // Column 0 holds the tick box and no text, so it is narrower; WriteRow starts its texts at
        // column 1 to match these headings.
        m_list.InsertColumn(column, heading, LVCFMT_LEFT,
                            column == 0 ? kFirstColumnWidth : kColumnWidth);
        ++column;
    }
    if (!CommonControlsGroupRows()) return false;
    m_list.EnableGroupView(TRUE);
    return true;
}

void CSpecDlg::HideButtons(std::initializer_list<UINT> ids) {
    for (const UINT id : ids)
        if (CWnd* button = GetDlgItem(static_cast<int>(id))) button->ShowWindow(SW_HIDE);
}

// Rows count on through all nets, while a group id is used up only by a net that shows a row. With
// nets of 2, 0 and 1 listed records, the first takes id 0 and rows 0 and 1, the second gets id 1
// and loses it again, and the third takes id 1 and row 2.
void CSpecDlg::FillGroups(bool onlyTicked, bool numberRecords) {
    m_list.DeleteAllItems();
    // Groups of an earlier filling would keep their headers under ids given anew.
    m_list.RemoveAllGroups();
    int group = 0;
    int row = 0;
    for (auto& [name, records] : m_holder->GetDevices4M()) {
        LVGROUP header;
        header.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_ALIGN;
        header.pszHeader = const_cast<LPWSTR>(name.GetString());
        header.iGroupId = group;
        header.uAlign = LVGA_HEADER_LEFT;
        m_list.InsertGroup(group, &header);
        const int first = row;
        for (CRecord& record : records) {
            if (onlyTicked && !record.GetWork()) continue;
            // The item has to exist before SetRecordItem can set its check and the texts of its
            // other columns.
            m_list.InsertItem(row, L"");
            SetRecordItem(row, record);
            if (numberRecords) record.SetIndex(row);
            // Must follow the numbering above. Without numbering the record keeps its earlier
            // index, which may differ from the row when unticked records are left out.
            m_list.SetItemData(row, static_cast<DWORD_PTR>(record.GetIndex()));
            LVITEM item;
            item.mask = LVIF_GROUPID;
            item.iItem = row;
            item.iGroupId = group;
            m_list.SetItem(&item);
            ++row;
        }
        if (row == first)
            m_list.RemoveGroup(group);
        else
            ++group;
    }
}

// The shared texts fill columns 1 to 8 and the dialog's own ones start at 9, so the headings given
// to PrepareList must follow the same order. Three own texts end at column 11, which needs twelve
// headings.
void CSpecDlg::WriteRow(int row, const CRecord& record, bool ticked,
                        std::initializer_list<const CString*> ownTexts) {
    if (ticked) m_list.SetCheck(row, TRUE);
    int column = 1;
    for (const CString* text :
         {&record.GetPos(), &record.GetCurrentName(), &record.GetTypeStr(), &record.GetCode(),
          &record.GetPlant(), &record.GetUnit(), &record.GetCount(), &record.GetMass()})
        m_list.SetItemText(row, column++, *text);
    for (const CString* text : ownTexts) m_list.SetItemText(row, column++, *text);
}

// Goes by the stored index, not the row number. The group is emptied first, so no net name from an
// earlier search is left in it.
CRecord* CSpecDlg::RecordOfRow(int row, CString& group) {
    group.Empty();
    return m_holder->FindRecByIndex(static_cast<int>(m_list.GetItemData(row)), group);
}

CRecord* CSpecDlg::SelectedRecord(CString& group, int* row) {
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // The caller gets -1 here when nothing is selected, together with a null record.
    if (row != nullptr) *row = selected;
    return selected >= 0 ? RecordOfRow(selected, group) : nullptr;
}

// Every row is passed to MarkRecord, unticked ones too, so that a cleared tick also reaches its
// record.
int CSpecDlg::MarkAll() {
    int ticked = 0;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const bool tick = m_list.GetCheck(row) != FALSE;
        CString group;
        if (CRecord* record = RecordOfRow(row, group)) MarkRecord(*record, tick);
        if (tick) ++ticked;
    }
    return ticked;
}

// With rows 1, 2 and 4 selected, a click on the box of row 2 gives all three the opposite of row
// 2's present tick, whatever rows 1 and 4 had. A click on the box of row 3 changes row 3 alone.
// Clicks outside a tick box leave handled as it was, and the list deals with them.
void CSpecDlg::OnListClick(NMHDR* notice, bool& handled) {
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(notice);
    LVHITTESTINFO hit;
    hit.pt = click->ptAction;
    const int clicked = m_list.HitTest(&hit);
    if (clicked < 0 || (hit.flags & LVHT_ONITEMSTATEICON) == 0) return;
    const bool ticked = m_list.GetCheck(clicked) == FALSE;
    const auto isSelected = [this](int row) {
        return (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    };
    const bool withSelection = isSelected(clicked);
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (row != clicked && !(withSelection && isSelected(row))) continue;
        m_list.SetCheck(row, ticked ? TRUE : FALSE);
        CString group;
        // The record is marked at once, so a tick set here survives a rebuild of the list, which
        // draws its ticks from the records.
        if (CRecord* record = RecordOfRow(row, group)) MarkRecord(*record, ticked);
    }
    handled = true;
}

void CSpecDlg::OnClickList(NMHDR* notice, LRESULT* result) {
    bool handled = false;
    OnListClick(notice, handled);
    *result = handled ? 1 : 0;
}

void CSpecDlg::OnDblClickList(NMHDR*, LRESULT* result) {
    OnListDblClick();
    *result = 0;
}

void CSpecDlg::OnLookAtDrawing() { dialogs::GlanceAtDrawing(*this); }

void CSpecDlg::OnOK() {
    m_result |= kSpecStoreList;
    // The answer is ignored: the rows are stored even when none is ticked.
    ApplyChecks();
    EndDialog(IDOK);
}

// ApplyChecks is not run here, but ticks changed by a click on their box are already in the
// holder's records.
void CSpecDlg::OnCancel() {
    m_result |= m_cancelBit;
    EndDialog(IDCANCEL);
}

}  // namespace spec
