#include "bom/construction/ConstructRecords.h"

const std::vector<cdProduct> CDeviceConstructHolder::s_NotFoundProdVec;
const std::vector<cdView> CDeviceConstructHolder::s_NotFoundViews;
const cdView CDeviceConstructHolder::s_NotFoundView{L"NotFoundDevice", L"NotFoundGost",
                                                    L"NotFoundView", L"NotFoundPreview",
                                                    L"NotFoundInstruction"};

const std::vector<cdProduct>& CDeviceConstructHolder::GetDevice(
    const CString& product, const DeviceInstructMap* other) const {
    const DeviceInstructMap& devices = other != nullptr ? *other : m_products;
    const auto found = devices.find(product);
    return found != devices.end() ? found->second : s_NotFoundProdVec;
}

const std::vector<cdView>& CDeviceConstructHolder::GetDevice(const CString& product,
                                                             const CString& gost,
                                                             const DeviceInstructMap* other) const {
    for (const cdProduct& variant : GetDevice(product, other)) {
        if (variant.gost == gost) return variant.views;
    }
    return gost == GetGenerulGostName() ? s_NotFoundViews
                                        : GetDevice(product, GetGenerulGostName(), other);
}

const cdView& CDeviceConstructHolder::GetDevice(const CString& product, const CString& gost,
                                                const CString& view,
                                                const DeviceInstructMap* other) const {
    for (const cdView& candidate : GetDevice(product, gost, other)) {
        if (candidate.name == view) return candidate;
    }
    return gost == GetGenerulGostName() ? s_NotFoundView
                                        : GetDevice(product, GetGenerulGostName(), view, other);
}
