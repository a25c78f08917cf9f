#include "startup/sheet/SheetDialogs.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

namespace startup {

namespace {

using platform::ui::DialogItem;
using platform::ui::DialogTemplate;

constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;

DialogItem Item(const wchar_t* kind, const wchar_t* text, UINT id, DWORD style, int x, int y,
                int width, int height) {
    return DialogItem{kind, text, id, kVisible | style, RECT{x, y, x + width, y + height}};
}

DialogItem Group(const wchar_t* text, UINT id, int x, int y, int width, int height) {
    return Item(L"Button", text, id, BS_GROUPBOX, x, y, width, height);
}

DialogItem Label(const wchar_t* text, UINT id, int x, int y, int width, int height) {
    return Item(L"Static", text, id, 0, x, y, width, height);
}

DialogTemplate Page(const wchar_t* caption, int width, int height, std::vector<DialogItem> items) {
    return DialogTemplate{
        L"", caption, WS_CHILD, RECT{0, 0, width, height}, std::move(items), L"MS Shell Dlg", 8};
}

struct ArtRow {
    const wchar_t* caption;
    ProductArt art;
};

constexpr ArtRow kArt[] = {{L"Rivelle2011", {133, 129}}, {L"Калорис 2.0", {136, 135}},
                           {L"Voltana2008", {141, 138}}, {L"Tessary2015", {147, 144}},
                           {L"Quillon2015", {145, 142}}, {L"Fenmark2015", {146, 143}}};

}  // namespace

void DefineSheetDialogs() {
    static const bool defined = [] {
        platform::ui::DefineDialog(
            IDD_STARTUP_PAGE,
            Page(L"Запуск", 309, 209,
                 {Item(L"Static", L"", 1031, SS_BLACKFRAME, 0, 1, 309, 66),
                  Label(L"Выберите AutoCAD для запуска", 1054, 0, 68, 109, 8),
                  Item(WC_LISTVIEW, L"", 1001,
                       LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, 0, 79, 307,
                       122)}));
        platform::ui::DefineDialog(
            IDD_UPDATE_PAGE,
            Page(
                L"Обновление", 309, 209,
                {Group(L"Текущая версия", 1060, 6, 4, 148, 53), Label(L"", 1022, 17, 23, 128, 8),
                 Label(L"", 1023, 18, 40, 121, 8), Group(L"Версия на сайте", 1061, 157, 4, 145, 52),
                 Label(L"", 1024, 166, 23, 127, 9), Label(L"", 1025, 166, 39, 126, 8),
                 Group(L"Описание", 1062, 7, 58, 295, 100),
                 Item(L"Edit", L"", 1028, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 15, 70, 279,
                      81),
                 Item(L"Button", L"", 1030, BS_AUTOCHECKBOX | WS_TABSTOP, 17, 168, 10, 10),
                 Label(L"Проверять наличие обновлений", 1063, 29, 168, 141, 8),
                 Item(L"Button", L"Загрузить", 1027, WS_TABSTOP, 207, 166, 96, 14),
                 Item(PROGRESS_CLASS, L"", 1021, 0, 7, 188, 295, 14)}));
        platform::ui::DefineDialog(
            IDD_SETTINGS_PAGE,
            Page(L"Настройки", 309, 209,
                 {Group(L"Локализация", 1049, 7, 5, 295, 30),
                  Label(L"Язык интерфейса пользователя:", 1051, 14, 18, 118, 8),
                  Item(L"ComboBox", L"", 1032, CBS_DROPDOWNLIST | WS_TABSTOP, 213, 16, 81, 30),
                  Group(L"Дополнительные настройки", 1050, 7, 37, 295, 30),
                  Label(L"Коммандная строка:", 1052, 14, 50, 92, 8),
                  Item(L"Edit", L"", 1053, ES_AUTOHSCROLL | WS_TABSTOP, 134, 48, 160, 12)}));
        platform::ui::DefineDialog(
            IDD_ABOUTBOX,
            Page(L"О программе", 170, 62,
                 {Item(L"Static", L"", 1034, SS_ICON, 15, 17, 20, 20),
                  Label(L"tevStartup, версия 1.0", 1029, 42, 15, 114, 8),
                  Label(L"", 1064, 43, 28, 94, 8),
                  Item(L"Button", L"ОК", 1, BS_DEFPUSHBUTTON | WS_TABSTOP, 113, 41, 50, 14)}));
        return true;
    }();
    (void)defined;
}

ProductArt ProductArtFor(const CString& caption) {
    for (const ArtRow& row : kArt)
        if (caption == row.caption) return row.art;
    return ProductArt{};
}

}  // namespace startup
