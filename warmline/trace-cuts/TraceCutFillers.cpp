/*
 * Turns a cross-section's nets and devices into what the navigator displays: a type and caption
 * for the tree, and one group of rows for the property grid. FillProperties collects its rows from
 * the owner in a GeneralGroup and hands that to the grid last; with a null grid nothing is built.
 * A net's temperature and pressure come from its base-model net, which may be absent.
 */
#include "warmline/trace-cuts/TraceCutFillers.h"

#include <memory>

#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/trace-cuts/TraceCutNet.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

CString TwoDecimals(double value) { return Formatted(L"%.2f", value); }

// One expanded group "Общие" of text rows, added to the grid when it is complete.
class GeneralGroup {
public:
    GeneralGroup() : m_group(std::make_unique<CMFCPropertyGridProperty>(CString(L"Общие"))) {}
    void Row(const CString& caption, const CString& value, bool editable) {
        auto* row = new CMFCPropertyGridProperty(caption, COleVariant(value), L"");
        row->AllowEdit(editable ? TRUE : FALSE);
        m_group->AddSubItem(row);
    }
    // The grid deletes the properties it is given, so the group lets go of its own here. It is
    // empty afterwards: no Row or second AddTo may follow.
    void AddTo(CMFCPropertyGridCtrl& grid) {
        grid.AddProperty(m_group.release(), TRUE, TRUE);
        grid.ExpandAll();
    }

private:
    std::unique_ptr<CMFCPropertyGridProperty> m_group;
};

}  // namespace

template <>
const CString& CTraceCutNetTreeItemFiller::GetTypeName() {
    static const CString type(L"Сеть");
    return type;
}

template <>
const CString& CTraceCutNetTreeItemFiller::GetItemName() {
    static CString name;
    // GetMarking returns a value, so the reference handed out needs a string that outlives the
    // call.
    name = m_owner->GetMarking();
    return name;
}

template <>
void CTraceCutNetPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr) return;
    const BaseModel::CNet* net = m_owner->GetNet();
    GeneralGroup group;
    group.Row(L"Маркировка", m_owner->GetMarking(), true);
    // Without a base-model net, temperature and pressure both show as 0.00.
    group.Row(L"Температрура С°", TwoDecimals(net ? net->GetProjectionTemperature() : 0.0), false);
    group.Row(L"Давление МПа", TwoDecimals(net ? net->GetProjectionPressure() : 0.0), false);
    group.Row(L"Растояние слева, мм", TwoDecimals(m_owner->GetLeft()), false);
    group.Row(L"Растояние справа, мм", TwoDecimals(m_owner->GetRight()), false);
    group.AddTo(*grid);
}

template <>
const CString& CTraceCutDeviceTreeItemFiller::GetTypeName() {
    static const CString type(L"Изделие");
    return type;
}

template <>
const CString& CTraceCutDeviceTreeItemFiller::GetItemName() {
    return m_owner->purpose;
}

template <>
void CTraceCutDevicePropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr) return;
    GeneralGroup group;
    group.Row(L"Изделие", m_owner->name, false);
    for (const auto& [name, value] : m_owner->parameters) group.Row(name, value, false);
    group.AddTo(*grid);
}

}  // namespace wl
