/*
 * Tests the stamp attributes dialog by script, through the PRJSTAMP command, and in process,
 * through the dialog class. The fixture fills the record with f0, f1 and so on and the defaults
 * with d0, d1 and so on, so a text tells both its source and its field index. Edits and defaults
 * go into the boxes first and reach the record only on OK. Menu answers, shown menus and help
 * requests live in state outside the dialog, so answers are queued before the menu opens and the
 * records are cleared where a test needs them empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/HelpRequests.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/menus/Menu.h"
#include "project/ui/dialogs/StampAttrDlg.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/resource.h"
#include "project/ui/tests/CadhostRun.h"

namespace {

using kest::project::StampAttributes;

// The expected dump of the whole record, a line per field. Record("15", "12") has "15=[12]"
// between "14=[f14]" and "16=[f16]". With the default arguments no field counts as changed,
// because no index converts to an empty string.
std::string Record(const std::string& changedField = {}, const std::string& changed = {}) {
    std::string text;
    for (int i = 0; i < StampAttributes::kFieldCount; ++i) {
        const std::string field = std::to_string(i);
        text += "\n" + field + "=[" + (field == changedField ? changed : "f" + field) + "]";
    }
    return text;
}

TEST(StampDialog, OkStoresTheTextsAsTypedAndCancelNothing) {
    struct Case {
        const char* answer;
        int result;
        const char* field;
        const char* text;
    };
    // A box's number is its field index plus 102: 117 is field 15, 108 is field 6 and 102 is field
    // 0. Outer spaces are stored as typed, and an emptied box stores an empty text.
    const Case cases[] = {
        {"[OK]", 1, "", ""},
        {"[OK] 117=12", 1, "15", "12"},
        {"[OK] 108=\"  ТС-01  \"", 1, "6", "  ТС-01  "},
        {"[OK] 102=", 1, "0", ""},
        {"[Cancel] 117=12 108=x", 2, "", ""},
        {"[Отмена] 117=12", 2, "", ""},
    };
    for (const Case& c : cases) {
        kest::testing::TempFolder folder;
        const auto result =
            projectuitest::RunScript(folder.Path(), std::string("PRJSTAMP\n\n") + c.answer + "\n");
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        // The record follows the result directly, so one search also proves that the other fields
        // kept their texts.
        const std::string expected = "Stamp: " + std::to_string(c.result) + Record(c.field, c.text);
        EXPECT_NE(result.output.find(expected), std::string::npos) << c.answer << result.output;
    }
}

class StampDefaults : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < StampAttributes::kFieldCount; ++i) {
            record[i].Format(L"f%d", i);
            defaults[i].Format(L"d%d", i);
        }
        // The interaction object is shared by the whole process; an answer left in its queue would
        // be taken by a later test. Hence the reset on both sides of each test.
        platform::Interaction::instance().Reset();
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    // Opens the box's context menu and picks the item, as a right click and a choice do.
    void chooseFromMenu(CWnd& dialog, int id, const wchar_t* item) {
        // Must come before the message: SendMessage returns only after the menu has been handled.
        platform::Interaction::instance().QueueDialogAnswer(platform::DialogAnswer(item));
        CWnd* box = dialog.GetDlgItem(id);
        // A failure here leaves this helper only; the calling test goes on.
        ASSERT_NE(box, nullptr);
        box->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box->GetSafeHwnd()), 0);
    }

    // Reads the box, which may differ from the record until OK.
    CString text(CWnd& dialog, int id) {
        CString value;
        dialog.GetDlgItem(id)->GetWindowText(value);
        return value;
    }

    StampAttributes record;
    StampAttributes defaults;
    const kest::project::ModuleResources resources;
};

TEST_F(StampDefaults, TheMenuPutsTheFieldsDefaultIntoItsBoxAndOkStoresIt) {
    kest::project::CStampAttrDlg dialog(record, &defaults);
    ASSERT_TRUE(dialog.Create(IDD_STAMP_ATTRIBUTES));
    EXPECT_EQ(dialog.GetDialogName(), CString(L"KestProject::CStampAttrDlg"));
    chooseFromMenu(dialog, IDC_STAMP_LISTOV, L"По умолчанию");
    EXPECT_EQ(text(dialog, IDC_STAMP_LISTOV), CString(L"d15"));
    // The default is in the box alone so far; the record changes with the IDOK command below.
    EXPECT_EQ(record.listov, CString(L"f15"));

    const auto menus = platform::ui::ShownMenus();
    ASSERT_FALSE(menus.empty());
    std::vector<std::wstring> items;
    // Separators are kept as dashes, so the comparison covers the grouping of the items too.
    for (const KestMenuItem& item : menus.back().items)
        items.push_back((item.flags & MF_SEPARATOR) != 0 ? L"-" : item.text);
    EXPECT_EQ(items, (std::vector<std::wstring>{L"Отменить", L"-", L"Вырезать", L"Копировать",
                                                L"Вставить", L"Удалить", L"-", L"Выделить все",
                                                L"-", L"По умолчанию"}));
    // Nothing is selected and nothing was typed: only select-all and the default are open.
    for (const KestMenuItem& item : menus.back().items) {
        const bool open = item.text == L"Выделить все" || item.text == L"По умолчанию";
        if ((item.flags & MF_SEPARATOR) != 0) continue;
        EXPECT_EQ((item.flags & MF_GRAYED) == 0, open) << platform::WideToUtf8(item.text);
    }

    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(record.listov, CString(L"d15"));
    // The neighbouring field shows that only the chosen box took its default.
    EXPECT_EQ(record.list, CString(L"f14"));
}

TEST_F(StampDefaults, SelectAllThenDeleteEmptiesTheBox) {
    kest::project::CStampAttrDlg dialog(record, &defaults);
    ASSERT_TRUE(dialog.Create(IDD_STAMP_ATTRIBUTES));
    chooseFromMenu(dialog, IDC_STAMP_CODE, L"Выделить все");
    // Delete works on the selection, so this passes only if the selection made through the first
    // menu survives until the second one opens.
    chooseFromMenu(dialog, IDC_STAMP_CODE, L"Удалить");
    EXPECT_EQ(text(dialog, IDC_STAMP_CODE), CString());
    chooseFromMenu(dialog, IDC_STAMP_CODE, L"Отменить");
    // Undo brings back the text the box was filled with from the record.
    EXPECT_EQ(text(dialog, IDC_STAMP_CODE), CString(L"f6"));
}

TEST_F(StampDefaults, WithoutDefaultsNoMenuOfItsOwnIsShown) {
    kest::project::CStampAttrDlg dialog(record, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_STAMP_ATTRIBUTES));
    // The list of shown menus may hold entries from earlier tests, and the check below needs it
    // empty.
    platform::ui::ClearShownMenus();
    CWnd* box = dialog.GetDlgItem(IDC_STAMP_LISTOV);
    box->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box->GetSafeHwnd()), 0);
    EXPECT_TRUE(platform::ui::ShownMenus().empty());
    // The message sent directly, past the menu, must also do nothing when there are no defaults.
    dialog.SendMessage(kest::project::WM_STAMP_FIELD_DEFAULT, 0, IDC_STAMP_LISTOV);
    EXPECT_EQ(text(dialog, IDC_STAMP_LISTOV), CString(L"f15"));
}

TEST_F(StampDefaults, CancelAfterDefaultsLeavesTheRecord) {
    kest::project::CStampAttrDlg dialog(record, &defaults);
    ASSERT_TRUE(dialog.Create(IDD_STAMP_ATTRIBUTES));
    // Relies on the boxes having consecutive numbers from the first to the last.
    for (int id = IDC_STAMP_FIRST; id <= IDC_STAMP_COMPANY2; ++id)
        dialog.SendMessage(kest::project::WM_STAMP_FIELD_DEFAULT, 0, id);
    // Field 17 has number 119 by the numbering above, so 120 is one past the last box. The message
    // for it must leave that box's text alone.
    dialog.SendMessage(kest::project::WM_STAMP_FIELD_DEFAULT, 0, 120);
    EXPECT_EQ(text(dialog, IDC_STAMP_COMPANY2), CString(L"d17"));
    dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    // The last and the first field stand for the record, all of whose boxes had been changed.
    EXPECT_EQ(record.company2, CString(L"f17"));
    EXPECT_EQ(record.develop, CString(L"f0"));
}

}  // namespace

namespace {

TEST_F(StampDefaults, F1InABoxOpensTheHelpFileOnlyWhenOneIsSet) {
    // Requests are collected outside the dialog, so earlier ones would spoil the checks for none
    // and for exactly one.
    platform::ed::clearHelpRequests();
    kest::project::CStampAttrDlg dialog(record, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_STAMP_ATTRIBUTES));
    CWnd* box = dialog.GetDlgItem(IDC_STAMP_LISTOV);
    ASSERT_NE(box, nullptr);
    HELPINFO info;
    info.hItemHandle = box->GetSafeHwnd();
    box->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_TRUE(platform::ed::helpRequests().empty());
    // Set after the dialog was created and after a first F1, so the path has to be looked up when
    // the key message arrives.
    dialog.SetHelpPath(L"/opt/kest/help/stamp.chm");
    // The same message now counts as handled and leaves one request, with no topic and command 0.
    EXPECT_EQ(box->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    const auto requests = platform::ed::helpRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, L"/opt/kest/help/stamp.chm");
    EXPECT_EQ(requests[0].topic, L"");
    EXPECT_EQ(requests[0].command, 0);
    platform::ed::clearHelpRequests();
}

}  // namespace
