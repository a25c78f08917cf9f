/*
 * Stores values through one CAD dialog object and reads them back through another made from the
 * same template, so a pass shows that they live in the registry store and not in the object. The
 * inner scopes destroy the writer before the reader is built. Values are kept apart by dialog
 * name, or by template when no name was set.
 */
#include <gtest/gtest.h>

#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/tests/resource.h"

namespace {

// Dialogs of the CAD program over a registry store of the test's own.
class DialogData : public ::testing::Test {
protected:
    // Must stay declared before registry, whose initializer takes its path.
    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
};

TEST_F(DialogData, AValueOutlivesTheDialogThatStoredIt) {
    {
        CAcUiDialog first(IDD_SECOND_PAGE);
        first.SetDialogName(L"Вид");
        CString none = L"как было";
        EXPECT_FALSE(first.GetDialogData(L"Масштаб", none));
        // A failed read leaves the caller's string as it was.
        EXPECT_EQ(none, CString(L"как было"));
        EXPECT_TRUE(first.SetDialogData(L"Масштаб", L"500"));
        EXPECT_TRUE(first.SetDialogData(L"Масштаб", L"100"));
    }
    CAcUiDialog again(IDD_SECOND_PAGE);
    again.SetDialogName(L"Вид");
    CString value;
    EXPECT_TRUE(again.GetDialogData(L"Масштаб", value));
    EXPECT_EQ(value, CString(L"100"));

    CAcUiDialog other(IDD_SECOND_PAGE);
    other.SetDialogName(L"Другой");
    EXPECT_FALSE(other.GetDialogData(L"Масштаб", value)) << "each dialog keeps its own";
}

TEST_F(DialogData, AnUnnamedDialogKeepsItsValuesByTemplate) {
    {
        CAcUiDialog first(IDD_SECOND_PAGE);
        EXPECT_TRUE(first.SetDialogData(L"Масштаб", L""));
        EXPECT_TRUE(first.SetDialogData(L"Длинный", CString(L'x', 3000)));
    }
    CAcUiDialog again(IDD_SECOND_PAGE);
    // Starts filled, so an empty result proves that the stored empty string was read.
    CString value = L"не пусто";
    EXPECT_TRUE(again.GetDialogData(L"Масштаб", value));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_TRUE(again.GetDialogData(L"Длинный", value));
    EXPECT_EQ(value.GetLength(), 3000);
    EXPECT_FALSE(again.GetDialogData(nullptr, value));
}

}  // namespace
