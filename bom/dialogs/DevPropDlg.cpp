/*
 * Shows a device's parameters as rows of name and value, and lets the user replace them with
 * another device's. The list holds the working state: OnChoose and CopyFrom refill it and OnOK
 * reads it back into m_params. The caller's device is only read, for its name and first rows, so a
 * new choice reaches the caller through GetDeviceData alone.
 */
#include "bom/dialogs/DevPropDlg.h"

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/dialogs/DevSelDlg.h"
#include "bom/dialogs/DrawingGlance.h"
#include "bom/resource.h"
#include "bom/specification/SpecInstance.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

constexpr int kMinColumnWidth = 20;

}  // namespace

BEGIN_MESSAGE_MAP(CDevPropDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_PROP_CHOOSE, OnChoose)
ON_BN_CLICKED(IDC_PROP_COPY, OnCopyFromDrawing)
ON_BN_CLICKED(IDC_PROP_DRAWING, OnLookAtDrawing)
END_MESSAGE_MAP()

CDevPropDlg::CDevPropDlg(CCatalogue* catalogue, CArmature* device, AcDbObjectId* objectId,
                         ExecudeButtonPush* callback, CWnd* parent)
    : CAcUiDialog(IDD_DEV_PROP, parent),
      m_catalogue(catalogue),
      m_device(device),
      m_objectId(objectId),
      m_callback(callback),
      m_deviceName(device != nullptr ? device->GetName() : CString()) {}

// The rows are taken over in OnOK, so after a cancelled dialog the map is empty, while the name
// may already be that of a new choice.
void CDevPropDlg::GetDeviceData(CString& deviceName, ParamMap& params) const {
    params.clear();
    params = m_params;
    deviceName = m_deviceName;
}

void CDevPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROP_LIST, m_list);
    DDX_Control(exchange, IDC_PROP_COPY, m_copyButton);
    DDX_Control(exchange, IDC_PROP_DRAWING, m_drawingButton);
}

BOOL CDevPropDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_copyButton.AutoLoad();
    m_drawingButton.AutoLoad();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(kMinColumnWidth);
    m_list.InsertColumn(0, L"Свойство", LVCFMT_LEFT, 80);
    m_list.InsertColumn(1, L"Значение", LVCFMT_LEFT, 250);
    ParamMap params;
    // Without a device the list starts with its columns and no rows.
    if (m_device != nullptr) m_device->CollectParams(params);
    FillList(params);
    return TRUE;
}

void CDevPropDlg::FillList(const ParamMap& params) {
    // The old rows go completely; parameters of the previous device are not merged with the new
    // ones.
    m_list.DeleteAllItems();
    for (const auto& [name, value] : params) {
        // Both cells are written to the index InsertItem returns, so they land on the row really
        // created.
        const int row = m_list.InsertItem(m_list.GetItemCount(), L"");
        m_list.SetItemText(row, 0, name);
        m_list.SetItemText(row, 1, value);
    }
}

void CDevPropDlg::OnChoose() {
    ParamMap params;
    // A callback takes the place of the catalogue. The list is refilled from its parameters
    // whatever it returns, and the return value is kept for GetPushResult.
    if (m_callback != nullptr) {
        m_pushResult = m_callback->OnPush(m_deviceName, params);
        FillList(params);
        return;
    }
    if (m_catalogue == nullptr) return;
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevSelDlg choice(*m_catalogue, this);
    // Cancelling leaves both the name and the list as they were.
    if (choice.DoModal() != IDOK) return;
    choice.GetResult(m_deviceName, params);
    FillList(params);
}

void CDevPropDlg::OnCopyFromDrawing() {
    // Without a sink a registered device could not be looked up by its key, so the user is not
    // sent to the drawing at all.
    if (GetNewDeviceNotify() == nullptr) return;
    // Lets the user work in the drawing while the modal dialog is open. CompleteEditorCommand
    // gives control back and must follow on each path, which is why the pick's result is only
    // stored in between.
    BeginEditorCommand();
    AcDbObjectId picked;
    const bool chosen = cmnAcadDB::selectEntity(L"\nУкажите изделие:", picked) == Acad::eOk;
    CompleteEditorCommand();
    if (chosen) CopyFrom(picked);
}

void CDevPropDlg::CopyFrom(const AcDbObjectId& picked) {
    CArmature device;
    if (!device.LoadFromBlockReference(picked)) {
        acutPrintf(L"\nУказаный объект не является изделием!");
        return;
    }
    INewDeviceNotify* sink = GetNewDeviceNotify();
    // An exempt device is used as read from the block; the others must also be known to the sink
    // under their key.
    if (!device.IsExemptFromRegistration()) {
        CString key;
        device.GetKey(key);
        if (sink == nullptr || !sink->GetDevice(key, &device)) {
            CString gost;
            // Read from the picked entity only to name the GOST in the message.
            utlXData::checkEntity(picked, L"GOST", gost);
            acutPrintf(L"\nИзделие - %s Гост - %s не найдено в чертеже",
                       device.GetName().GetString(), gost.GetString());
            return;
        }
    }
    // Reached only when the device is complete, so a failed copy changes neither the name nor the
    // list.
    m_deviceName = device.GetName();
    ParamMap params;
    device.CollectParams(params);
    FillList(params);
}

void CDevPropDlg::OnOK() {
    m_params.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_params[m_list.GetItemText(row, 0)] = m_list.GetItemText(row, 1);
    CAcUiDialog::OnOK();
}

void CDevPropDlg::OnLookAtDrawing() { spec::dialogs::GlanceAtDrawing(*this); }
