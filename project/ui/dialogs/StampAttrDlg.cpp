/*
 * Edits a stamp record through a row of edit boxes, where box i has the control id IDC_STAMP_FIRST
 * + i and shows field i. The boxes are filled from the record when the dialog opens and read back
 * on OK. With defaults given, a box shows its own context menu, and choosing the default entry
 * there sends the box's id to the dialog, which replaces that box's text. The record itself is not
 * touched until OK.
 */
#include "project/ui/dialogs/StampAttrDlg.h"

#include <array>

#include "platform/ed/HelpRequests.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/MessageMap.h"
#include "project/ui/resource.h"

namespace kest::project {

namespace {

// The menu's command ids, as the system's edit menu numbers them.
constexpr UINT kUndo = 199;
constexpr UINT kCut = 768;
constexpr UINT kCopy = 769;
constexpr UINT kPaste = 770;
constexpr UINT kDelete = 771;
constexpr UINT kSelectAll = 0x7400;
// Only a menu id. The menu ids must not be 0, which is what TrackPopupMenu returns when nothing is
// chosen.
constexpr UINT kDefault = 0x7401;

UINT Enabled(bool enabled) { return enabled ? MF_STRING : MF_STRING | MF_GRAYED; }

}  // namespace

BEGIN_MESSAGE_MAP(CStampItemEdit, CAcUiEdit)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CStampItemEdit::OnContextMenu(CWnd* /*window*/, CPoint point) {
    if (!m_hasDefaults) {
        // Without defaults the message goes on to the edit control, which shows its standard menu.
        Default();
        return;
    }
    ShowOwnMenu(point);
}

void CStampItemEdit::ShowOwnMenu(CPoint point) {
    SetFocus();
    // A read-only box can still copy and select all; the entries that would change its text are
    // greyed.
    const bool readOnly = (GetStyle() & ES_READONLY) != 0;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const bool selected = start != end;
    const int length = GetWindowTextLength();
    // In a box of 5 characters a selection from 0 to 5 is everything, so selecting all is greyed;
    // from 0 to 3 it stays available.
    const bool allSelected = start == 0 && end == length;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    menu.AppendMenu(Enabled(CanUndo() && !readOnly), kUndo, L"Отменить");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(Enabled(selected && !readOnly), kCut, L"Вырезать");
    menu.AppendMenu(Enabled(selected), kCopy, L"Копировать");
    menu.AppendMenu(Enabled(IsClipboardFormatAvailable(CF_UNICODETEXT) && !readOnly), kPaste,
                    L"Вставить");
    menu.AppendMenu(Enabled(selected && !readOnly), kDelete, L"Удалить");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(Enabled(length > 0 && !allSelected), kSelectAll, L"Выделить все");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kDefault, L"По умолчанию");
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command message, so
    // the switch below does the work. Dismissing the menu gives 0 and falls to the default case.
    const UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(
        TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this));
    switch (chosen) {
        case kUndo:
            Undo();
            break;
        case kCut:
            Cut();
            break;
        case kCopy:
            Copy();
            break;
        case kPaste:
            Paste();
            break;
        case kDelete:
            Clear();
            break;
        case kSelectAll:
            // The pair 0 and -1 selects the whole text, whatever its length.
            SetSel(0, -1);
            break;
        case kDefault:
            if (CWnd* parent = GetParent(); parent != nullptr)
                parent->SendMessage(WM_STAMP_FIELD_DEFAULT, 0, GetDlgCtrlID());
            break;
        default:
            break;
    }
}

BEGIN_MESSAGE_MAP(CStampAttrDlg, CAcUiDialog)
ON_MESSAGE(WM_STAMP_FIELD_DEFAULT, OnDefault)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

BOOL CStampAttrDlg::OnHelpInfo(HELPINFO* /*info*/) {
    if (m_helpPath.IsEmpty()) return static_cast<BOOL>(Default());
    acedHelp(m_helpPath, L"", 0);
    return TRUE;
}

// The record is held by reference and the defaults by pointer, so both must outlive the dialog.
// The boxes are made here because the data exchange needs them to exist before it can attach them.
CStampAttrDlg::CStampAttrDlg(StampAttributes& record, StampAttributes* defaults, CWnd* parent)
    : CAcUiDialog(IDD_STAMP_ATTRIBUTES, parent), m_record(record), m_defaults(defaults) {
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        m_fields.push_back(std::make_unique<CStampItemEdit>(defaults != nullptr));
}

void CStampAttrDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        DDX_Control(exchange, IDC_STAMP_FIRST + i, *m_fields[static_cast<size_t>(i)]);
}

BOOL CStampAttrDlg::OnInitDialog() {
    SetDialogName(L"KestProject::CStampAttrDlg");
    // The base call attaches the boxes to their windows, so the texts can be set only after it.
    CAcUiDialog::OnInitDialog();
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        m_fields[static_cast<size_t>(i)]->SetWindowText(m_record[i]);
    UpdateData(FALSE);
    return TRUE;
}

void CStampAttrDlg::OnOK() {
    // All texts are gathered first, and the record is written only after the base has handled OK.
    std::array<CString, StampAttributes::kFieldCount> typed;
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        m_fields[static_cast<size_t>(i)]->GetWindowText(typed[static_cast<size_t>(i)]);
    CAcUiDialog::OnOK();
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        m_record[i] = typed[static_cast<size_t>(i)];
}

LRESULT CStampAttrDlg::OnDefault(WPARAM /*wParam*/, LPARAM lParam) {
    // Turns the control id back into a field index: IDC_STAMP_FIRST + 3 gives 3. Ids outside the
    // fields are ignored, and so is the message when there are no defaults.
    const int index = static_cast<int>(lParam) - IDC_STAMP_FIRST;
    if (m_defaults == nullptr || index < 0 || index >= StampAttributes::kFieldCount) return 0;
    m_fields[static_cast<size_t>(index)]->SetWindowText((*m_defaults)[index]);
    return 0;
}

}  // namespace kest::project
