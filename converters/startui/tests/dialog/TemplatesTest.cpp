/*
 * Looks up two dialog templates of the module and checks them as data. The first test compares
 * caption, size, font and button texts for both dialogs, and the second checks ids and a hidden
 * control in the export dialog. Both find controls through ItemOf, whose null result is itself the
 * expected answer for ids that must stay free.
 */
#include <gtest/gtest.h>

#include <string>

#include "converters/startui/module/ModuleState.h"
#include "converters/startui/resource.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

const platform::ui::DialogItem* ItemOf(const platform::ui::DialogTemplate& dialog, UINT id) {
    // The first match wins, and the pointer leads into dialog.items, so it lives no longer than
    // the template.
    for (const platform::ui::DialogItem& item : dialog.items)
        if (item.id == id) return &item;
    return nullptr;
}

TEST(StartUiTemplates, TheExportDialogConfirmsWithCyrillicOkTheSoilDialogWithLatin) {
    const struct {
        UINT dialog;
        const wchar_t* caption;
        LONG width, height;
        // The two texts look alike but differ in their letters, so copying one over the other
        // breaks the comparison.
        const wchar_t* ok;
    } cases[] = {
        {IDD_START_EXPORT, L"Экспорт в СТАРТ", 579, 280, L"ОК"},
        {IDD_START_GROUNDS, L"Кодификатор грунтов", 309, 88, L"OK"},
    };
    for (const auto& c : cases) {
        const platform::ui::DialogTemplate* dialog =
            platform::ui::FindModuleDialog(start::StartUiModule(), MAKEINTRESOURCEW(c.dialog));
        ASSERT_NE(dialog, nullptr) << c.dialog;
        EXPECT_EQ(dialog->caption, c.caption);
        EXPECT_EQ(dialog->rect.right - dialog->rect.left, c.width);
        EXPECT_EQ(dialog->rect.bottom - dialog->rect.top, c.height);
        EXPECT_EQ(dialog->font, L"MS Shell Dlg");
        ASSERT_NE(ItemOf(*dialog, IDOK), nullptr);
        EXPECT_EQ(ItemOf(*dialog, IDOK)->text, c.ok) << c.dialog;
        EXPECT_EQ(ItemOf(*dialog, IDCANCEL)->text, L"Отмена");
    }
}

TEST(StartUiTemplates, TheRunTimeWindowsTakeIdsNoTemplateControlHolds) {
    const platform::ui::DialogTemplate* dialog =
        platform::ui::FindModuleDialog(start::StartUiModule(), MAKEINTRESOURCEW(IDD_START_EXPORT));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ItemOf(*dialog, IDC_MODEL_TREE), nullptr);
    EXPECT_EQ(ItemOf(*dialog, IDC_PROPERTY_GRID), nullptr);
    const platform::ui::DialogItem* area = ItemOf(*dialog, IDC_MODEL_AREA);
    ASSERT_NE(area, nullptr);
    // The area must start hidden: the mask leaves 0 only when WS_VISIBLE is absent.
    EXPECT_EQ(area->style & WS_VISIBLE, 0u);
}

}  // namespace
