/*
 * Answers queries on the loaded configuration, which is keyed first by product and then by GOST.
 * The public lookups hand out copies, so a caller may keep or change what it gets without touching
 * the holder.
 */
#include "bom/specification/SpecConfig.h"

#include "bom/construction/FormatApply.h"

bool CDeviceConfRecord::GetFormatStr(CString& pattern, const ParamMap& values) const {
    return CFormatApply(values).Format(pattern);
}

bool CDeviceConfRecord::GetPrevicePath(CString& path) const {
    if (m_previewPath.IsEmpty()) return false;
    path = m_previewPath;
    return true;
}

bool CDeviceConfRecord::GetDeviceView(std::vector<DeviceViewOption>& views) const {
    // Cleared first, so a record without views gives false and an empty list, whereas
    // GetPrevicePath leaves its output as it was.
    views.clear();
    if (m_views.empty()) return false;
    views = m_views;
    return true;
}

bool CDeviceConfRecord::GetCheckParam(std::vector<CString>& params) const {
    // Having no parameters to check is a valid answer: the list comes back empty and the result is
    // still true.
    params = m_checkParams;
    return true;
}

void CSpecConfigHolder::GetDevices(std::vector<CString>& products) const {
    products.clear();
    for (const auto& entry : m_config) products.push_back(entry.first);
}

// The pointer leads into the map and stays good only until Clear or a SetProduct for the same
// product.
const CDeviceConfRecord* CSpecConfigHolder::Find(const CString& product,
                                                 const CString& gost) const {
    const auto gosts = m_config.find(product);
    if (gosts == m_config.end()) return nullptr;
    const auto record = gosts->second.find(gost);
    return record == gosts->second.end() ? nullptr : &record->second;
}

bool CSpecConfigHolder::GetDeviceOption(const CString& product, const CString& gost,
                                        CDeviceConfRecord& record) const {
    const CDeviceConfRecord* found = Find(product, gost);
    if (found == nullptr) return false;
    record = *found;
    return true;
}

bool CSpecConfigHolder::GetDeviceOption(const CString& product, GostMap& gosts) const {
    const auto found = m_config.find(product);
    if (found == m_config.end()) return false;
    gosts = found->second;
    return true;
}

bool CSpecConfigHolder::GetCatalogSet(const CString& product, const CString& gost,
                                      std::set<CString>& docs) const {
    const CDeviceConfRecord* found = Find(product, gost);
    if (found == nullptr) return false;
    docs = found->GetDocs();
    return true;
}
