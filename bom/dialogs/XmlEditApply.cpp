#include "bom/dialogs/XmlEditApply.h"

#include <algorithm>
#include <optional>

namespace spec::dialogs {
namespace {

template <typename Item>
bool HasNamed(const std::vector<Item>& items, const CString& name, CString Item::*field) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return item.*field == name; });
}

// Moves the item read to the end in place of the one of the old name; refused when the new
// name belongs to another item, which lookups would then hide.
template <typename Item>
bool Replace(std::vector<Item>& items, const CString& oldName, Item read, CString Item::*field) {
    if (read.*field != oldName && HasNamed(items, read.*field, field)) return false;
    std::erase_if(items, [&](const Item& item) { return item.*field == oldName; });
    items.push_back(std::move(read));
    return true;
}

void PutInFolder(std::vector<cdView>& views, const CString& iconFolder) {
    for (cdView& view : views) view.iconPath = iconFolder + view.iconPath;
}

// The "product" element the document stands on, every view of it readable.
std::optional<cdProduct> ReadVariant(CMarkup& markup, const CString& product,
                                     const CString& iconFolder) {
    cdProduct variant{product, markup.GetAttrib(L"name"), {}};
    bool whole = true;
    markup.IntoElem();
    while (whole && markup.FindElem(L"view"))
        whole = ReadInstruction(markup, variant.views, product, variant.gost);
    markup.OutOfElem();
    if (!whole) return std::nullopt;
    PutInFolder(variant.views, iconFolder);
    return variant;
}

std::optional<DeviceInstructMap> ReadDevices(CMarkup& markup, const CString& iconFolder) {
    DeviceInstructMap read;
    while (markup.FindElem(L"device")) {
        const CString product = markup.GetAttrib(L"name");
        std::vector<cdProduct> variants;
        markup.IntoElem();
        while (markup.FindElem(L"product")) {
            auto variant = ReadVariant(markup, product, iconFolder);
            if (!variant) return std::nullopt;
            variants.push_back(std::move(*variant));
        }
        markup.OutOfElem();
        read.emplace(product, std::move(variants));
    }
    return read;
}

cdProduct* FindVariant(DeviceInstructMap& devices, const EditedItem& item) {
    const auto device = devices.find(item.device);
    if (device == devices.end()) return nullptr;
    const auto variant = std::find_if(device->second.begin(), device->second.end(),
                                      [&](const cdProduct& p) { return p.gost == item.gost; });
    return variant == device->second.end() ? nullptr : &*variant;
}

bool ApplyView(CMarkup& markup, const CString& iconFolder, EditedItem& item,
               DeviceInstructMap& devices) {
    std::vector<cdView> read;
    if (!markup.FindElem(L"view") || !ReadInstruction(markup, read, item.device, item.gost))
        return false;
    PutInFolder(read, iconFolder);
    cdProduct* variant = FindVariant(devices, item);
    const CString name = read.front().name;
    if (variant == nullptr || !Replace(variant->views, item.view, read.front(), &cdView::name))
        return false;
    item.view = name;
    return true;
}

bool ApplyVariant(CMarkup& markup, const CString& iconFolder, EditedItem& item,
                  DeviceInstructMap& devices) {
    if (!markup.FindElem(L"product")) return true;
    auto read = ReadVariant(markup, item.device, iconFolder);
    const auto device = devices.find(item.device);
    if (!read || device == devices.end()) return false;
    const CString gost = read->gost;
    if (!Replace(device->second, item.gost, std::move(*read), &cdProduct::gost)) return false;
    item.gost = gost;
    return true;
}

bool ApplyDevice(CMarkup& markup, const CString& iconFolder, const EditedItem& item,
                 DeviceInstructMap& devices) {
    auto read = ReadDevices(markup, iconFolder);
    if (!read) return false;
    // A device renamed to another one would replace neither and lose the edited one.
    for (const auto& [name, variants] : *read) {
        if (name != item.device && devices.contains(name)) return false;
    }
    devices.erase(item.device);
    devices.merge(*read);
    return true;
}

}  // namespace

bool ApplyEditedText(const CString& text, const CString& iconFolder, EditedItem& item,
                     DeviceInstructMap& devices) {
    if (item.level == EditLevel::None) return true;
    CMarkup markup;
    if (!markup.SetDoc(L"<content>" + text + L"</content>") || !markup.FindElem(L"content"))
        return false;
    markup.IntoElem();
    switch (item.level) {
        case EditLevel::View:
            return ApplyView(markup, iconFolder, item, devices);
        case EditLevel::Variant:
            return ApplyVariant(markup, iconFolder, item, devices);
        case EditLevel::Device:
            return ApplyDevice(markup, iconFolder, item, devices);
        case EditLevel::None:
            break;
    }
    return true;
}

}  // namespace spec::dialogs
