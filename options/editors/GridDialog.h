#pragma once
// The modal dialog of the library's editors: a property grid (control 1001) above OK and
// Cancel. What it shows is filled in when it opens and taken back on OK.

#include <functional>

#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/dialogs/Dialog.h"

namespace options {

// The template's name in the library's resources (KestOpt.rc).
inline constexpr wchar_t kGridDialog[] = L"KestOptEditor";
inline constexpr int kGridControl = 1001;

class CGridDialog : public CDialog {
public:
    // `fill` makes the rows in the grid, `take` reads them back when the user confirms.
    CGridDialog(CMFCPropertyGridCtrl& grid, std::function<void()> fill, std::function<void()> take,
                CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CMFCPropertyGridCtrl& m_grid;
    std::function<void()> m_fill;
    std::function<void()> m_take;
};

}  // namespace options
