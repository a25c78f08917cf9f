#include "warmline/trace-cuts/TraceCutFillers.h"

#include <memory>

#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/trace-cuts/TraceCutNet.h"

namespace wl {

namespace {

CString TwoDecimals(double value) {
    CString text;
    text.Format(L"%.2f", value);
    return text;
}

// One expanded group "Общие" of text rows, added to the grid when it is complete.
class GeneralGroup {
public:
    GeneralGroup() : m_group(std::make_unique<CMFCPropertyGridProperty>(CString(L"Общие"))) {}
    void Row(const CString& caption, const CString& value, bool editable) {
        auto* row = new CMFCPropertyGridProperty(caption, COleVariant(value), L"");
        row->AllowEdit(editable ? TRUE : FALSE);
        m_group->AddSubItem(row);
    }
    void AddTo(CMFCPropertyGridCtrl& grid) {
        grid.AddProperty(m_group.release(), TRUE, TRUE);
        grid.ExpandAll();
    }

private:
    std::unique_ptr<CMFCPropertyGridProperty> m_group;
};

}  // namespace

const CString& CTraceCutNetTreeItemFiller::GetTypeName() {
    static const CString type(L"Сеть");
    return type;
}

const CString& CTraceCutNetTreeItemFiller::GetItemName() {
    static CString name;
    name = m_net->GetMarking();
    return name;
}

void CTraceCutNetPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr) return;
    const BaseModel::CNet* net = m_net->GetNet();
    GeneralGroup group;
    group.Row(L"Маркировка", m_net->GetMarking(), true);
    group.Row(L"Температрура С°", TwoDecimals(net ? net->GetProjectionTemperature() : 0.0), false);
    group.Row(L"Давление МПа", TwoDecimals(net ? net->GetProjectionPressure() : 0.0), false);
    group.Row(L"Растояние слева, мм", TwoDecimals(m_net->GetLeft()), false);
    group.Row(L"Растояние справа, мм", TwoDecimals(m_net->GetRight()), false);
    group.AddTo(*grid);
}

const CString& CTraceCutDeviceTreeItemFiller::GetTypeName() {
    static const CString type(L"Изделие");
    return type;
}

const CString& CTraceCutDeviceTreeItemFiller::GetItemName() { return m_device->purpose; }

void CTraceCutDevicePropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr) return;
    GeneralGroup group;
    group.Row(L"Изделие", m_device->name, false);
    for (const auto& [name, value] : m_device->parameters) group.Row(name, value, false);
    group.AddTo(*grid);
}

}  // namespace wl
