/*
 * Runs a property grid in a modal dialog and leaves its content to two callbacks: fill runs once
 * the grid's window exists, take runs on OK before the dialog closes. Cancel never reaches take.
 * The grid is held by reference and must outlive the dialog.
 */
#include "options/editors/GridDialog.h"

#include "options/editors/OptLanguage.h"

namespace options {

CGridDialog::CGridDialog(CMFCPropertyGridCtrl& grid, std::function<void()> fill,
                         std::function<void()> take, CWnd* parent)
    : CDialog(kGridDialog, parent),
      m_grid(grid),
      m_fill(std::move(fill)),
      m_take(std::move(take)) {}

BOOL CGridDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(OptText(L"Свойства"));
    // The grid is made in code, 320 by 370 pixels, and must come before the fill so that the rows
    // enter an existing control.
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 330, 380), this, kGridControl);
    m_fill();
    return TRUE;
}

void CGridDialog::OnOK() {
    // Stores the value of a row still in edit before take reads the rows.
    m_grid.EndEditItem(TRUE);
    m_take();
    CDialog::OnOK();
}

}  // namespace options
