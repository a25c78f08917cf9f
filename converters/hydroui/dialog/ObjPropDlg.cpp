/*
 * Shows one object's properties in a grid and hands them back on OK. OnInitDialog creates the grid
 * where the template's marker control stands and lets the object fill it; OnOK closes any open
 * cell edit first, then lets the object read the rows. Both pass the same m_groupIndex, and the
 * object is held by reference, so it must outlive the dialog.
 */
#include "converters/hydroui/dialog/ObjPropDlg.h"

#include "converters/hydroui/resource.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/windows/Styles.h"
#include "platform/ui/windows/WindowStyles.h"

namespace wl::zulu {

namespace {

constexpr UINT kGridId = 111;

}  // namespace

CObjPropDlg::CObjPropDlg(zuluRunner::CZuluObject& object, CWnd* parent)
    : CDialog(IDD_OBJ_PROP, parent),
      m_object(object),
      m_grid(std::make_unique<CMFCPropertyGridCtrl>()) {}

CObjPropDlg::~CObjPropDlg() = default;

void CObjPropDlg::DoDataExchange(CDataExchange*) {}

BOOL CObjPropDlg::OnInitDialog() {
    if (!CDialog::OnInitDialog()) return FALSE;
    CRect place;
    if (CWnd* marker = GetDlgItem(IDC_GRID_PLACE)) {
        marker->GetWindowRect(&place);
        // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
        // client coordinates.
        ScreenToClient(&place);
    }
    if (!m_grid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, place, this, kGridId))
        return FALSE;
    m_grid->EnableHeaderCtrl(FALSE);
    m_grid->EnableDescriptionArea();
    m_grid->SetVSDotNetLook();
    m_grid->MarkModifiedProperties();
    if (!m_object.Data2Grid(m_grid.get(), m_groupIndex)) return FALSE;
    m_grid->SetFocus();
    // FALSE keeps the focus just given to the grid; TRUE would let the dialog manager choose the
    // control.
    return FALSE;
}

void CObjPropDlg::OnOK() {
    // A row still holding a text that is no number keeps the dialog open, as a number field
    // of a dialog does.
    if (!m_grid->EndEditItem(TRUE)) {
        AfxMessageBox(L"Please enter a number.", MB_ICONEXCLAMATION);
        return;
    }
    if (!m_object.Grid2Data(m_grid.get(), m_groupIndex))
        AfxMessageBox(L"Не удалось сохранить изменения!", MB_OK);
    CDialog::OnOK();
}

}  // namespace wl::zulu
