#pragma once
// The property dialog of one object of the calculation: the object's rows in a property
// grid, read back into the object on OK.

#include <memory>

#include "converters/zulu/ZuluObject.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/dialogs/Dialog.h"

namespace wl::zulu {

class CObjPropDlg : public CDialog {
public:
    CObjPropDlg(zuluRunner::CZuluObject& object, CWnd* parent);
    ~CObjPropDlg() override;
    CObjPropDlg(const CObjPropDlg&) = delete;
    CObjPropDlg& operator=(const CObjPropDlg&) = delete;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_groupIndex = 0;
    zuluRunner::CZuluObject& m_object;
    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
};

}  // namespace wl::zulu
