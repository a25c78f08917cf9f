#include <gtest/gtest.h>

#include "bom/dialogs/XmlItemText.h"

namespace {

using spec::dialogs::DeviceText;
using spec::dialogs::VariantText;
using spec::dialogs::ViewText;

cdView View(const CString& name, const CString& iconPath) {
    cdView view;
    view.name = name;
    view.iconPath = iconPath;
    view.instruction = L"<instruction><object/></instruction>";
    return view;
}

TEST(XmlItemText, AViewKeepsItsInstructionAndThePictureFileName) {
    struct Case {
        const wchar_t* iconPath;
        const wchar_t* shown;
    };
    for (const Case& c :
         {Case{L"C:\\data\\icons\\вид.bmp", L"вид.bmp"}, Case{L"/data/icons/вид.bmp", L"вид.bmp"},
          Case{L"вид.bmp", L"вид.bmp"}, Case{L"папка\\", L""}}) {
        EXPECT_EQ(ViewText(View(L"Сверху", c.iconPath)),
                  CString(L"<view name = \"Сверху\">\r\n<instruction><object/></instruction>"
                          L"\r\n<preview preview_path = \"") +
                      c.shown + L"\"/>\r\n</view>")
            << c.iconPath;
    }
}

TEST(XmlItemText, AVariantAndADeviceWrapTheirPartsWithTheirOddBreaks) {
    const cdView top = View(L"Сверху", L"a.bmp");
    const cdView side = View(L"Сбоку", L"b.bmp");
    const CString variant = L"<product name = \"ГОСТ 1\">\r\n\r\n" + ViewText(top) + L"\r\n" +
                            ViewText(side) + L"\r\n</product>\r\n";
    EXPECT_EQ(VariantText(L"ГОСТ 1", {top, side}), variant);
    EXPECT_EQ(VariantText(L"Пустой", {}),
              CString(L"<product name = \"Пустой\">\r\n\r\n</product>\r\n"));

    cdProduct first;
    first.name = L"Кран";
    first.gost = L"ГОСТ 1";
    first.views = {top, side};
    cdProduct second = first;
    second.gost = L"Пустой";
    second.views.clear();
    EXPECT_EQ(DeviceText(L"Кран", {first, second}),
              L"<device name = \"Кран\">\r\n" + variant +
                  L"<product name = \"Пустой\">\r\n\r\n</product>\r\n\r\n</device>\r\n");
    EXPECT_EQ(DeviceText(L"Новый", {}), CString(L"<device name = \"Новый\">\r\n\r\n</device>\r\n"));
}

}  // namespace
