/*
 * Shows the drawing's devices in a modal dialog with a key list and a property list. Opening it
 * loads the catalogue and fills the keys; each change of selection then looks the key up again and
 * rebuilds the property rows from the loaded catalogue.
 */
#include "bom/construction/imp/DeviceNodeDlg.h"

#include "bom/resource.h"
#include "bom/specification/SpecInstance.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

constexpr int kColumnWidth = 100;
constexpr int kMinColumnWidth = 50;

}  // namespace

BEGIN_MESSAGE_MAP(CDeviceNodeDlg, CAcUiDialog)
ON_CONTROL(LBN_SELCHANGE, IDC_DEVICE_KEYS, OnSelchangeKeys)
END_MESSAGE_MAP()

CDeviceNodeDlg::CDeviceNodeDlg(CWnd* parent) : CAcUiDialog(IDD_DEVICE_NODE, parent) {}

void CDeviceNodeDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_DEVICE_PROPS, m_properties);
    DDX_Control(exchange, IDC_DEVICE_KEYS, m_keys);
}

BOOL CDeviceNodeDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches the list members to their controls, so
    // they can be used only after it.
    if (!CAcUiDialog::OnInitDialog()) return FALSE;
    if (!m_catalog.Load() || m_catalog.GetDevices().empty()) return FALSE;

    m_properties.SetExtendedStyle(m_properties.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                                  LVS_EX_GRIDLINES);
    m_properties.SetMinColumnWidth(kMinColumnWidth);
    m_properties.InsertColumn(0, L"Свойство", LVCFMT_LEFT, kColumnWidth);
    m_properties.InsertColumn(1, L"Значение", LVCFMT_LEFT, kColumnWidth);
    for (const auto& [key, properties] : m_catalog.GetDevices()) m_keys.AddString(key);
    m_keys.SetCurSel(0);
    m_keys.SetFocus();
    return TRUE;
}

void CDeviceNodeDlg::OnSelchangeKeys() {
    // Cleared first, so that each early return below leaves an empty list and not the rows of the
    // previous key.
    m_properties.DeleteAllItems();
    const int selected = m_keys.GetCurSel();
    if (selected < 0) return;
    CString key;
    m_keys.GetText(selected, key);
    // Looked up by text and not by position, so the order of the list box need not match that of
    // the map.
    const auto device = m_catalog.GetDevices().find(key);
    if (device == m_catalog.GetDevices().end()) return;
    int row = 0;
    for (const auto& [name, value] : device->second) {
        m_properties.InsertItem(row, name);
        m_properties.SetItemText(row, 1, value);
        ++row;
    }
}

INT_PTR ShowDeviceNodeDlg(CWnd* parent) {
    // Must be in place before the dialog is built and outlive DoModal, so that the template is
    // found in this module's resources.
    const CAcModuleResourceOverride resources(SpecInstance());
    CDeviceNodeDlg dialog(parent);
    return dialog.DoModal();
}
