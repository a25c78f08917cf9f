/*
 * Passes device requests on to the current draft's catalogue, the data folder's catalogue and the
 * specification settings. A lookup tries the drawing first and searches the data folder only for a
 * key the drawing lacks, then stores what it found through AddDevice.
 */
#include "warmline/devices/DeviceRegister.h"

#include "bom/construction/DwgCatalog.h"
#include "bom/construction/FormatApply.h"
#include "bom/specification/SpecConfig.h"
#include "warmline/devices/CatalogueSearch.h"
#include "warmline/module/App.h"
#include "warmline/session/WLDraft.h"

namespace wl {

bool CDeviceRegister::AddDevice(const CString& key, IDevice* device) {
    CWLDraft* const draft = m_app.GetCurrentDraft();
    if (draft == nullptr || device == nullptr || key.IsEmpty()) return false;
    ParamMap properties;
    device->GetInfoMap(properties);
    return draft->GetDwgCatalog().AddDevice(key, properties);
}

bool CDeviceRegister::GetDevice(const CString& key, IDevice* device) {
    CWLDraft* const draft = m_app.GetCurrentDraft();
    if (draft == nullptr || device == nullptr || key.IsEmpty()) return false;
    const CDwgCatalog& drawing = draft->GetDwgCatalog();
    // A key present in the drawing settles the result: if reading it fails, the data folder is not
    // searched.
    if (drawing.GetDevices().count(key) != 0) return drawing.GetDevice(key, device);
    const CSpecConfigHolder* const config = GetSpecConfigHolder();
    // The order matters: the search fills the device, and AddDevice then reads its parameters. A
    // failed store returns false although the device is filled.
    return config != nullptr &&
           FindCatalogueDevice(key, *device, *config, m_app.GetConfig().GetCatalogue()) &&
           AddDevice(key, device);
}

CString CDeviceRegister::GetDeviceKey(const CString& name, const CString& gost, IDevice* device) {
    const CSpecConfigHolder* const config = GetSpecConfigHolder();
    CDeviceConfRecord record;
    if (config == nullptr || device == nullptr || !config->GetDeviceOption(name, gost, record))
        return CString();
    // The configured key is a template that Format fills in place; when it fails, the partly
    // filled text is dropped.
    CString key = record.GetKey();
    ParamMap values;
    device->GetInfoMap(values);
    return CFormatApply(values).Format(key) ? key : CString();
}

CSpecConfigHolder* CDeviceRegister::GetSpecConfigHolder() {
    return m_app.GetConfig().GetSpecConfigHolder();
}

}  // namespace wl
