#include <gtest/gtest.h>

#include "bom/dialogs/XmlEditApply.h"
#include "bom/dialogs/XmlItemText.h"

namespace {

using spec::dialogs::ApplyEditedText;
using spec::dialogs::EditedItem;
using spec::dialogs::EditLevel;
using spec::dialogs::ViewText;

const CString kFolder = L"/icons/";

cdView View(const CString& gost, const CString& name) {
    return {L"Кран", gost, name, kFolder + name + L".bmp", L"<instruction><object/></instruction>"};
}

// Two devices; the crane has two variants, the first with two views.
DeviceInstructMap Devices() {
    return {{L"Кран",
             {{L"Кран", L"ГОСТ 1", {View(L"ГОСТ 1", L"Сверху"), View(L"ГОСТ 1", L"Сбоку")}},
              {L"Кран", L"ГОСТ 2", {}}}},
            {L"Задвижка", {{L"Задвижка", L"ГОСТ 3", {}}}}};
}

CString ViewMarkup(const CString& name) {
    cdView view = View(L"ГОСТ 1", name);
    view.iconPath = name + L".bmp";
    return ViewText(view);
}

// Every field of every view and variant, to compare maps whole.
std::vector<CString> Contents(const DeviceInstructMap& devices) {
    std::vector<CString> fields;
    for (const auto& [name, variants] : devices) {
        fields.push_back(name);
        for (const cdProduct& variant : variants) {
            fields.insert(fields.end(), {variant.name, variant.gost});
            for (const cdView& view : variant.views)
                fields.insert(fields.end(), {view.product, view.gost, view.name, view.iconPath,
                                             view.instruction});
        }
    }
    return fields;
}

std::vector<CString> ViewNames(const DeviceInstructMap& devices) {
    std::vector<CString> names;
    for (const cdView& view : devices.at(L"Кран").front().views) names.push_back(view.name);
    return names;
}

TEST(XmlEditApply, ARenamedViewTakesThePlaceAtTheEndAndItsName) {
    DeviceInstructMap devices = Devices();
    EditedItem item{EditLevel::View, L"Кран", L"ГОСТ 1", L"Сверху"};
    ASSERT_TRUE(ApplyEditedText(ViewMarkup(L"Снизу"), kFolder, item, devices));
    EXPECT_EQ(ViewNames(devices), (std::vector<CString>{L"Сбоку", L"Снизу"}));
    EXPECT_EQ(item.view, CString(L"Снизу"));
    EXPECT_EQ(devices.at(L"Кран").front().views.back().iconPath, kFolder + L"Снизу.bmp");
}

TEST(XmlEditApply, ANewVariantReplacesTheEditedOneAtTheEnd) {
    DeviceInstructMap devices = Devices();
    EditedItem item{EditLevel::Variant, L"Кран", L"ГОСТ 1", L"emptyVeiwe"};
    ASSERT_TRUE(
        ApplyEditedText(L"<product name = \"ГОСТ 9\">" + ViewMarkup(L"Один") + L"</product>",
                        kFolder, item, devices));
    const auto& variants = devices.at(L"Кран");
    ASSERT_EQ(variants.size(), 2U);
    EXPECT_EQ(variants[0].gost, CString(L"ГОСТ 2"));
    EXPECT_EQ(variants[1].gost, CString(L"ГОСТ 9"));
    EXPECT_EQ(variants[1].views.at(0).product, CString(L"Кран"));
    EXPECT_EQ(item.gost, CString(L"ГОСТ 9"));
}

TEST(XmlEditApply, ARenamedDeviceReplacesTheEditedOne) {
    DeviceInstructMap devices = Devices();
    EditedItem item{EditLevel::Device, L"Задвижка", L"", L""};
    ASSERT_TRUE(ApplyEditedText(L"<device name = \"Клапан\"><product name = \"Г\"/></device>",
                                kFolder, item, devices));
    EXPECT_FALSE(devices.contains(L"Задвижка"));
    EXPECT_EQ(devices.at(L"Клапан").at(0).gost, CString(L"Г"));
    EXPECT_EQ(item.device, CString(L"Задвижка"));
}

TEST(XmlEditApply, ADeviceTextWithoutADeviceRemovesIt) {
    DeviceInstructMap devices = Devices();
    EditedItem item{EditLevel::Device, L"Задвижка", L"", L""};
    ASSERT_TRUE(ApplyEditedText(L"", kFolder, item, devices));
    EXPECT_EQ(devices.size(), 1U);
}

TEST(XmlEditApply, SuccessesThatChangeNothing) {
    struct Case {
        EditedItem item;
        CString text;
    };
    for (const Case& c : {Case{{EditLevel::None, L"", L"", L""}, L"<broken"},
                          Case{{EditLevel::Variant, L"Кран", L"ГОСТ 1", L""}, L"<view/>"}}) {
        DeviceInstructMap devices = Devices();
        EditedItem item = c.item;
        EXPECT_TRUE(ApplyEditedText(c.text, kFolder, item, devices)) << c.text.GetString();
        EXPECT_EQ(Contents(devices), Contents(Devices())) << c.text.GetString();
    }
}

TEST(XmlEditApply, FailuresLeaveTheDevicesAndTheItemAsTheyWere) {
    struct Case {
        const char* what;
        EditedItem item;
        CString text;
    };
    const Case cases[] = {
        {"a view text without a view", {EditLevel::View, L"Кран", L"ГОСТ 1", L"Сверху"}, L"<x/>"},
        {"a view without its preview",
         {EditLevel::View, L"Кран", L"ГОСТ 1", L"Сверху"},
         L"<view name=\"В\"><instruction/></view>"},
        {"a view of a device gone",
         {EditLevel::View, L"Нет", L"ГОСТ 1", L"Сверху"},
         ViewMarkup(L"Сверху")},
        {"a view of a variant gone",
         {EditLevel::View, L"Кран", L"ГОСТ 7", L"Сверху"},
         ViewMarkup(L"Сверху")},
        {"a view renamed to its neighbour",
         {EditLevel::View, L"Кран", L"ГОСТ 1", L"Сверху"},
         ViewMarkup(L"Сбоку")},
        {"a variant with an unreadable view",
         {EditLevel::Variant, L"Кран", L"ГОСТ 1", L""},
         L"<product name=\"ГОСТ 1\"><view name=\"В\"/></product>"},
        {"a variant of a device gone",
         {EditLevel::Variant, L"Нет", L"ГОСТ 1", L""},
         L"<product name=\"ГОСТ 1\"/>"},
        {"a variant renamed to its neighbour",
         {EditLevel::Variant, L"Кран", L"ГОСТ 1", L""},
         L"<product name=\"ГОСТ 2\"/>"},
        {"a device renamed to another device",
         {EditLevel::Device, L"Задвижка", L"", L""},
         L"<device name=\"Кран\"/>"},
        {"a device with an unreadable view",
         {EditLevel::Device, L"Задвижка", L"", L""},
         L"<device name=\"Задвижка\"><product name=\"Г\"><view/></product></device>"},
        {"text that is no markup", {EditLevel::Device, L"Задвижка", L"", L""}, L"<device"},
    };
    for (const Case& c : cases) {
        DeviceInstructMap devices = Devices();
        EditedItem item = c.item;
        EXPECT_FALSE(ApplyEditedText(c.text, kFolder, item, devices)) << c.what;
        EXPECT_EQ(Contents(devices), Contents(Devices())) << c.what;
        EXPECT_EQ(item.view, c.item.view) << c.what;
        EXPECT_EQ(item.gost, c.item.gost) << c.what;
    }
}

}  // namespace
