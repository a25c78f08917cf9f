/*
 * Shares the drawing's face layers out between two list boxes, black for the existing surface and
 * red for the design one. ConfgLayers collects the layer names and runs the dialog, which keeps
 * the unassigned ones in its own pool. TakeFromPool moves a name out of the pool into a list and
 * OnGiveLayerBack moves it back, so a name taken from the pool stands in one place at a time. The
 * caller's two lists supply the starting contents and are written only in OnOK, so a cancel leaves
 * them as they were.
 */
#include "terrain/dialogs/SurfaceCfgDlg.h"

#include <algorithm>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/entities/Texts.h"
#include "terrain/dialogs/DtmResources.h"
#include "terrain/dialogs/LayerChooseDlg.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"
#include "terrain/surface/LayerSearch.h"

namespace dtm {

namespace {

std::vector<CString> Texts(const CLayerListBox& list) {
    std::vector<CString> texts;
    for (int index = 0; index < list.GetCount(); ++index) texts.push_back(list.GetItemText(index));
    return texts;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSurfaceCfgDlg, CAcUiDialog)
ON_MESSAGE(kChooseLayers, OnChooseLayers)
ON_MESSAGE(kGiveLayerBack, OnGiveLayerBack)
END_MESSAGE_MAP()

CSurfaceCfgDlg::CSurfaceCfgDlg(const std::vector<CString>& pool,
                               std::vector<CString>& existingLayers,
                               std::vector<CString>& designLayers, CWnd* parent)
    : CAcUiDialog(IDD_SURFACE_CONFIG, parent),
      m_pool(pool),
      m_existing(&existingLayers),
      m_design(&designLayers) {}

void CSurfaceCfgDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    // The base OnInitDialog runs this exchange, which ties both members to their controls;
    // SetUpList can therefore only be called after it.
    DDX_Control(exchange, IDC_BLACK_LAYERS, m_black);
    DDX_Control(exchange, IDC_RED_LAYERS, m_red);
}

BOOL CSurfaceCfgDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    SetWindowText(languagePack::txtSurfaceConfig);
    GetDlgItem(IDCANCEL)->SetWindowText(languagePack::txtCancel);
    // The design list is filled first and takes its names out of the pool, so a name stored for
    // both surfaces ends up in red only. With pool A, B, C, design B and existing A, B, red gets
    // B, black gets A and C stays in the pool.
    SetUpList(m_red, languagePack::txtRedProfile, *m_design);
    SetUpList(m_black, languagePack::txtBlackProfile, *m_existing);
    return TRUE;
}

// A stored name the pool no longer holds has lost its faces and is dropped.
void CSurfaceCfgDlg::SetUpList(CLayerListBox& list, const CString& caption,
                               const std::vector<CString>& names) {
    list.SetWindowText(caption);
    list.SetStandardButtons(AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE |
                            AFX_VSLISTBOX_BTN_UP | AFX_VSLISTBOX_BTN_DOWN);
    list.EnableToolTips();
    for (const CString& name : names) TakeFromPool(name, list);
}

// The match is exact, letter case included. The erase ends the use of the iterator, and the name
// goes to the end of the list, so the order of calls is the order shown.
bool CSurfaceCfgDlg::TakeFromPool(const CString& name, CLayerListBox& list) {
    const auto found = std::find_if(m_pool.begin(), m_pool.end(), [&name](const CString& each) {
        return each.Compare(name) == 0;
    });
    if (found == m_pool.end()) return false;
    m_pool.erase(found);
    list.AddItem(name);
    return true;
}

CLayerListBox* CSurfaceCfgDlg::ListOf(WPARAM id) {
    if (id == IDC_BLACK_LAYERS) return &m_black;
    if (id == IDC_RED_LAYERS) return &m_red;
    return nullptr;
}

LRESULT CSurfaceCfgDlg::OnChooseLayers(WPARAM id, LPARAM) {
    CLayerListBox* list = ListOf(id);
    if (list == nullptr) return 0;
    // The choice dialog offers the pool and collects into a separate vector; the pool changes only
    // after it has closed. If nothing is chosen, the loop below moves nothing.
    std::vector<CString> chosen;
    {
        const DtmResources resources;
        CLayerChooseDlg choice(
            id == IDC_BLACK_LAYERS ? languagePack::txtBlackSurfaces : languagePack::txtRedSurfaces,
            m_pool, chosen, true, this);
        choice.DoModal();
    }
    for (const CString& name : chosen) TakeFromPool(name, *list);
    return 0;
}

LRESULT CSurfaceCfgDlg::OnGiveLayerBack(WPARAM id, LPARAM) {
    CLayerListBox* list = ListOf(id);
    if (list == nullptr) return 0;
    const int selected = list->GetSelItem();
    if (selected < 0) return 0;
    // The text is copied to the pool before the row is removed, because the index no longer names
    // that row afterwards.
    m_pool.push_back(list->GetItemText(selected));
    list->RemoveItem(selected);
    return 0;
}

void CSurfaceCfgDlg::OnOK() {
    // One empty list is accepted; only when both are empty does the dialog stay open with a
    // message.
    if (m_black.GetCount() == 0 && m_red.GetCount() == 0) {
        MessageBox(languagePack::txtNoFaceLayers, nullptr, MB_OK);
        return;
    }
    // Ending a modal dialog does not destroy its window until the handler returns, so the lists
    // can still be read after the base call.
    CAcUiDialog::OnOK();
    *m_existing = Texts(m_black);
    *m_design = Texts(m_red);
}

bool ConfgLayers(std::vector<CString>& existingLayers, std::vector<CString>& designLayers,
                 bool useXRef) {
    // The dialog copies this vector, so moving names about in it never alters the local one.
    std::vector<CString> pool;
    if (!FindCmrLayers(pool, useXRef)) return false;
    const DtmResources resources;
    CSurfaceCfgDlg dialog(pool, existingLayers, designLayers, acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    return true;
}

}  // namespace dtm
