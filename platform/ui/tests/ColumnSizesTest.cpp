/*
 * Checks that CAcUiDialog stores a list's column widths under the dialog's name and brings them
 * back. The fixture keeps the registry store in a temporary folder, and Open builds a named dialog
 * whose list has three columns of 50, so a width other than 50 shows a change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/base/registry/UniqueHKey.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/tests/resource.h"
#include "platform/ui/windows/Styles.h"

namespace {

// The id is part of the stored value's name, ColumnSizes77, which a test below writes by hand;
// change both together.
constexpr UINT kListId = 77;

// A dialog of the CAD program with a three-column list, its settings in a registry store of
// the test's own.
class ColumnSizes : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the list goes before the dialog that is its
    // parent.
    struct Opened {
        std::unique_ptr<CAcUiDialog> dialog = std::make_unique<CAcUiDialog>(IDD_SECOND_PAGE);
        CListCtrl list;
    };

    std::unique_ptr<Opened> Open(const wchar_t* name) {
        auto opened = std::make_unique<Opened>();
        // EXPECT and not ASSERT, since the fatal macros need a function that returns void.
        EXPECT_TRUE(opened->dialog->Create(IDD_SECOND_PAGE));
        opened->dialog->SetDialogName(name);
        EXPECT_TRUE(opened->list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 100),
                                        opened->dialog.get(), kListId));
        for (int column = 0; column < 3; ++column)
            opened->list.InsertColumn(column, L"c", LVCFMT_LEFT, 50);
        return opened;
    }

    static std::vector<int> Widths(CListCtrl& list) {
        return {list.GetColumnWidth(0), list.GetColumnWidth(1), list.GetColumnWidth(2)};
    }

    // Must stay above `registry`, whose initializer uses the path and which is destroyed first,
    // while the folder still exists.
    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
};

TEST_F(ColumnSizes, SavedOnOneOpeningComeBackOnTheNext) {
    {
        auto first = Open(L"Настройка шаблона подвала");
        EXPECT_FALSE(first->dialog->GetColumnSizes(&first->list)) << "nothing saved yet";
        first->list.SetColumnWidth(0, 120);
        // Column 1 is left at 50, so the restored 120, 50, 35 also shows that each width returns
        // to its own column.
        first->list.SetColumnWidth(2, 35);
        EXPECT_TRUE(first->dialog->SaveColumnSizes(&first->list));
        first->dialog->DestroyWindow();
    }
    // A new dialog and list under the same name, so the widths can come only from the store.
    auto again = Open(L"Настройка шаблона подвала");
    EXPECT_TRUE(again->dialog->GetColumnSizes(&again->list));
    EXPECT_EQ(Widths(again->list), (std::vector<int>{120, 50, 35}));
    again->dialog->DestroyWindow();

    auto other = Open(L"Другой диалог");
    EXPECT_FALSE(other->dialog->GetColumnSizes(&other->list)) << "each dialog keeps its own";
    EXPECT_EQ(Widths(other->list), (std::vector<int>{50, 50, 50}));
    other->dialog->DestroyWindow();
}

TEST_F(ColumnSizes, ADamagedSettingOrADialogWithoutANameChangesNothing) {
    {
        // The inner block closes the key before the dialog reads the setting.
        platform::UniqueHKey key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Kest\\DialogSettings\\Д", 0,
                                  nullptr, 0, KEY_SET_VALUE, nullptr, key.Receive(), nullptr),
                  0);
        // Only the middle part is no number, yet 120 and 35 are not applied either: the setting is
        // taken whole or not at all.
        const wchar_t text[] = L"120,x,35";
        // sizeof counts bytes and includes the terminating null, as REG_SZ data should.
        ASSERT_EQ(RegSetValueExW(key.Get(), L"ColumnSizes77", 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(text), sizeof(text)),
                  0);
    }
    auto damaged = Open(L"Д");
    EXPECT_FALSE(damaged->dialog->GetColumnSizes(&damaged->list));
    EXPECT_EQ(Widths(damaged->list), (std::vector<int>{50, 50, 50}));
    damaged->dialog->DestroyWindow();

    // An empty name is refused for saving as well as for loading.
    auto nameless = Open(L"");
    EXPECT_FALSE(nameless->dialog->SaveColumnSizes(&nameless->list));
    EXPECT_FALSE(nameless->dialog->GetColumnSizes(&nameless->list));
    nameless->dialog->DestroyWindow();
}

}  // namespace
