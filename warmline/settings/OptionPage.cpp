/*
 * Gives option pages their common machinery: a click on a page's button is looked up among the
 * actions bound on that page, the record editors share one layer map, and edited working copies
 * reach the options only through StoreRecords.
 */
#include "warmline/settings/OptionPage.h"

#include "warmline/module/App.h"

namespace options {

CLayerOptMap& OptionLayers() { return wl::GetApp()->GetConfig().GetOptions().GetLayers(); }

int EditRecord(CEntOptItem& record) { return ShowEntityPropEditor(record, OptionLayers()); }
int EditRecord(CPolyOptItem& record) { return ShowPolyPropEditor(record, OptionLayers()); }
int EditRecord(CTextOptItem& record) { return ShowTextPropEditor(record, OptionLayers()); }
int EditRecord(CMTextOptItem& record) { return ShowMTextPropEditor(record, OptionLayers()); }
int EditRecord(CSecOptItem& record) { return ShowSecPropEditor(record, OptionLayers()); }
int EditRecord(CHatchOptItem& record) { return ShowHatchPropEditor(record, OptionLayers()); }
int EditRecord(CDeviceOpt& record) { return ShowDevicePropEditor(record, OptionLayers()); }

BEGIN_MESSAGE_MAP(COptionPage, CAdUiTabChildDialog)
ON_CONTROL_RANGE(BN_CLICKED, 100, 999, OnPageButton)
END_MESSAGE_MAP()

void COptionPage::StoreRecords() {
    for (const auto& record : m_records) record->Store();
}

// A check box with an id from 100 to 999 sends BN_CLICKED here too, so an id with no bound action
// is ignored.
void COptionPage::OnPageButton(UINT id) {
    if (const auto found = m_buttons.find(id); found != m_buttons.end()) found->second();
}

}  // namespace options
