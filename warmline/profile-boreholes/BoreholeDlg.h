#pragma once
// "Скважина": the marking and the ground layers of a new borehole, edited in place in its
// record. Lines are added through the ground dialog and stay in the order of entry; the
// record keeps the layers by depth.

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/VSListBox.h"
#include "warmline/profile-boreholes/BoreholeInfo.h"

namespace wl::profile {

// Each line's item data is the address of its layer in the set.
class CGroundList : public CVSListBox {
public:
    explicit CGroundList(BoreGrounds& grounds) : m_grounds(grounds) {}

    // A layer at a depth already held adds no line: the set keeps the earlier layer, and a
    // second line would point at it too.
    void CreateNewItem() override;
    BOOL EditItem(int) override { return FALSE; }
    BOOL RemoveItem(int index) override;

private:
    BoreGrounds& m_grounds;
};

class CBoreholeDlg : public CAcUiDialog {
public:
    explicit CBoreholeDlg(BoreholeInfo& info, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    BoreholeInfo& m_info;
    CGroundList m_grounds;
};

// Modal, with the plug-in's resources current; the record keeps what the dialog wrote, also
// after a cancel.
INT_PTR ShowBoreholeDlg(BoreholeInfo& info);

}  // namespace wl::profile
