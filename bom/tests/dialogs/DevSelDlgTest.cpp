/*
 * Opens the device selection dialog over catalogues that are built in memory, saved to a cache
 * file and loaded back, and checks what it offers and what it returns. WatchedSelDlg copies the
 * contents of the controls inside OnOK, and the tests compare those copies and GetResult once
 * DoModal has returned. DevSelRules calls SetRules before the dialog runs, which narrows devices,
 * catalogues and rows to what the rules allow for a replaced device; the other tests work without
 * rules.
 */
#include <gtest/gtest.h>

#include "bom/catalogue/CatalogueCache.h"
#include "bom/construction/device/Armature.h"
#include "bom/dialogs/DevSelDlg.h"
#include "bom/resource.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tests/tracing/rules/RuleFile.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::DialogAnswer;

// Keeps the order of the list box, so comparing the result with an expected vector checks the
// sorting as well as the contents.
std::vector<CString> Entries(CListBox& list) {
    std::vector<CString> entries;
    for (int entry = 0; entry < list.GetCount(); ++entry) {
        CString text;
        list.GetText(entry, text);
        entries.push_back(text);
    }
    return entries;
}

// Keeps what the lists showed when OK was pressed.
class WatchedSelDlg : public CDevSelDlg {
public:
    using CDevSelDlg::CDevSelDlg;

    std::vector<CString> devices;
    std::vector<CString> catalogs;
    std::vector<CString> values;
    std::vector<int> selectedRows;
    int rowCount = 0;
    std::vector<CString> firstCells;
    bool rulesButtonShown = false;

protected:
    // The controls must be read before the base handler ends the dialog, because their windows no
    // longer exist after DoModal.
    void OnOK() override {
        devices = Entries(*static_cast<CListBox*>(GetDlgItem(IDC_SEL_DEVICES)));
        catalogs = Entries(*static_cast<CListBox*>(GetDlgItem(IDC_SEL_CATALOGS)));
        auto* valueList = static_cast<CComboBox*>(GetDlgItem(IDC_SEL_VALUE));
        for (int entry = 0; entry < valueList->GetCount(); ++entry) {
            CString text;
            valueList->GetLBText(entry, text);
            values.push_back(text);
        }
        auto* rows = static_cast<CListCtrl*>(GetDlgItem(IDC_SEL_ROWS));
        rowCount = rows->GetItemCount();
        for (int item = 0; item < rowCount; ++item)
            firstCells.push_back(rows->GetItemText(item, 0));
        rulesButtonShown = GetDlgItem(IDC_SEL_NO_RULES)->IsWindowVisible() != FALSE;
        // The search starts behind the given index, so -1 begins at row 0, and the -1 returned
        // after the last selected row ends the loop.
        for (int item = rows->GetNextItem(-1, LVNI_SELECTED); item >= 0;
             item = rows->GetNextItem(item, LVNI_SELECTED))
            selectedRows.push_back(item);
        CDevSelDlg::OnOK();
    }
};

class DevSelDlg : public ::testing::Test {
protected:
    void SetUp() override {
        spec::DevicesMap devices;
        // Both tables belong to one document and are shown as one list: rows 0 and 1 come from the
        // first table, row 2 from the second.
        devices[L"Задвижка"][L"D:\\Каталоги\\z.xls"].tables = {
            {L"Стальные",
             {{{L"ГОСТ", L"5762"}, {L"Dn", L"80"}, {L"Pn", L"16"}},
              {{L"ГОСТ", L"5762"}, {L"Dn", L"50"}, {L"Pn", L"25"}}}},
            {L"Чугунные", {{{L"ГОСТ", L"5762"}, {L"Dn", L"80"}, {L"Pn", L"10"}}}},
        };
        // Its rows have no ГОСТ, so the document is still offered as a catalogue but shows no
        // rows.
        devices[L"Задвижка"][L"D:\\Каталоги\\без гост.xls"].tables = {
            {L"Старые", {{{L"Dn", L"40"}}}}};
        devices[L"Кран"][L"k.xls"].tables = {{L"Краны", {{{L"ГОСТ", L"1"}, {L"Dn", L"15"}}}}};
        // The subscript alone creates a device without documents, which the dialog has to leave
        // out of its list.
        devices[L"Опора"];
        const CString cache(folder.Wide("cache.xml").c_str());
        // The catalogue is filled only from this file, so a failed save must stop the set-up
        // before Load.
        ASSERT_TRUE(spec::SaveCatalogueCache(cache, devices));
        catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), CString());
    }

    // The controls are named by their numeric ids and take their values before OK is pressed; an
    // empty set accepts what the dialog shows on opening.
    INT_PTR Run(WatchedSelDlg& dialog, DialogAnswer::Controls controls) {
        platform::Interaction::instance().QueueDialogAnswer({L"OK", std::move(controls)});
        return dialog.DoModal();
    }

    kest::testing::TempFolder folder;
    CCatalogue catalogue;
};

TEST_F(DevSelDlg, DevicesWithDocumentsAndTheirCataloguesAreOffered) {
    WatchedSelDlg dialog(catalogue);
    ASSERT_EQ(Run(dialog, {}), IDOK);
    EXPECT_EQ(dialog.devices, (std::vector<CString>{L"Задвижка", L"Кран"}));
    // Only the file name is listed: the folder part of the first path is dropped.
    EXPECT_EQ(dialog.catalogs, (std::vector<CString>{L"z.xls", L"без гост.xls"}));
    EXPECT_EQ(dialog.rowCount, 3) << "the rows of every table of the document";
    CString name;
    ParamMap row{{L"прежний", L"1"}};
    dialog.GetResult(name, row);
    EXPECT_EQ(name, CString(L"Задвижка"));
    // No row was picked, so OK gives row 0, and the entry the caller had in the map is gone.
    EXPECT_EQ(row, (ParamMap{{L"Dn", L"80"}, {L"Pn", L"16"}, {L"ГОСТ", L"5762"}}));
}

TEST_F(DevSelDlg, ACatalogueWithoutGostShowsNoRowsAndOkGivesTheNameAlone) {
    WatchedSelDlg dialog(catalogue);
    ASSERT_EQ(Run(dialog, {{L"105", L"без гост.xls"}}), IDOK);
    EXPECT_EQ(dialog.rowCount, 0);
    CString name;
    ParamMap row;
    dialog.GetResult(name, row);
    // The device name is returned even when there is no row to go with it.
    EXPECT_EQ(name, CString(L"Задвижка"));
    EXPECT_TRUE(row.empty());
}

TEST_F(DevSelDlg, AValueSelectsEveryRowThatHasIt) {
    WatchedSelDlg dialog(catalogue);
    // Control 143 takes the parameter and 144 one of its values. Dn is 80, 50 and 80 in rows 0 to
    // 2, so the values offered are 50 and 80, and choosing 80 selects rows 0 and 2.
    ASSERT_EQ(Run(dialog, {{L"143", L"Dn"}, {L"144", L"80"}}), IDOK);
    EXPECT_EQ(dialog.values, (std::vector<CString>{L"50", L"80"})) << "sorted, once each";
    EXPECT_EQ(dialog.selectedRows, (std::vector<int>{0, 2}));
    CString name;
    ParamMap row;
    dialog.GetResult(name, row);
    // Row 2 is selected too but has Pn 10, so 16 shows that row 0 is the one returned.
    EXPECT_EQ(row.at(L"Pn"), CString(L"16")) << "the first selected row";
}

TEST_F(DevSelDlg, AnotherDeviceBringsItsCatalogues) {
    WatchedSelDlg dialog(catalogue);
    // Changing the device alone is enough: the catalogue list and the row that OK returns follow
    // it.
    ASSERT_EQ(Run(dialog, {{L"124", L"Кран"}}), IDOK);
    EXPECT_EQ(dialog.catalogs, (std::vector<CString>{L"k.xls"}));
    CString name;
    ParamMap row;
    dialog.GetResult(name, row);
    EXPECT_EQ(name, CString(L"Кран"));
    EXPECT_EQ(row, (ParamMap{{L"Dn", L"15"}, {L"ГОСТ", L"1"}}));
}

TEST_F(DevSelDlg, CancelGivesNothing) {
    CDevSelDlg dialog(catalogue);
    platform::Interaction::instance().QueueDialogAnswer({L"Отмена"});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Both outputs start filled to show that a cancelled dialog empties them.
    CString name = L"прежнее";
    ParamMap row{{L"x", L"y"}};
    dialog.GetResult(name, row);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_TRUE(row.empty());
}

class DevSelRules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.Load(rule_testing::WriteRuleFile(folder, rule_testing::kPipeRules)));
        spec::DevicesMap devices;
        // The D values tell the rows apart: 57 and 76 are in the first table, 89 in the second,
        // all with the same ГОСТ. The other document has a different ГОСТ, so it can be seen to
        // drop out under the rules.
        devices[L"Фланец"][L"flanges.xls"].tables = {
            {L"t1", {{{L"D", L"57"}, {L"ГОСТ", L"ГОСТ Ф"}}, {{L"D", L"76"}, {L"ГОСТ", L"ГОСТ Ф"}}}},
            {L"t2", {{{L"D", L"89"}, {L"ГОСТ", L"ГОСТ Ф"}}}},
        };
        devices[L"Фланец"][L"other.xls"].tables = {{L"t", {{{L"D", L"10"}, {L"ГОСТ", L"ГОСТ Х"}}}}};
        devices[L"Отвод"][L"bends.xls"].tables = {{L"t", {{{L"D", L"10"}, {L"ГОСТ", L"ГОСТ О"}}}}};
        const CString cache(folder.Wide("cache.xml").c_str());
        ASSERT_TRUE(spec::SaveCatalogueCache(cache, devices));
        catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), CString());
        cdView view;
        view.product = L"Заглушка";
        // The device to be replaced. Its product and ГОСТ are what the rules are asked about.
        replaced = CArmature({{L"D", L"76"}, {L"ГОСТ", L"ГОСТ З"}}, view, L"DEV", false);
    }

    kest::testing::TempFolder folder;
    tracing::CSystemRulesHolder rules;
    CCatalogue catalogue;
    CArmature replaced;
};

TEST_F(DevSelRules, OnlyWhatTheRulesAllowIsOffered) {
    std::vector<CString> allowed;
    // The expected names come from the rules themselves, asked with the product and ГОСТ of the
    // replaced device. The check that they are not empty keeps the later comparison from passing
    // on two empty lists.
    rules.PickUpDevicesNames(L"Заглушка", L"ГОСТ З", allowed);
    ASSERT_FALSE(allowed.empty());
    WatchedSelDlg dialog(catalogue);
    dialog.SetRules(&rules, replaced);
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"124", L"Фланец"}}});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.devices, allowed);
    EXPECT_EQ(dialog.catalogs, (std::vector<CString>{L"flanges.xls"}))
        << "listed once, and only with an allowed GOST";
    // The row with D 89 is missing although its ГОСТ is the same, so a matching ГОСТ alone does
    // not get a row shown.
    EXPECT_EQ(dialog.firstCells, (std::vector<CString>{L"57", L"76"}));
    EXPECT_TRUE(dialog.rulesButtonShown);
}

TEST_F(DevSelRules, TheButtonLeavesRulesModeForGood) {
    WatchedSelDlg dialog(catalogue);
    dialog.SetRules(&rules, replaced);
    // Button 150 switches the rules off and keeps the dialog open for the second answer. Choosing
    // a device afterwards does not bring them back: other.xls and the row with D 89 are now
    // listed.
    platform::Interaction::instance().QueueDialogAnswer({L"150"});
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"124", L"Фланец"}}});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.devices, (std::vector<CString>{L"Отвод", L"Фланец"}));
    EXPECT_EQ(dialog.catalogs, (std::vector<CString>{L"flanges.xls", L"other.xls"}));
    EXPECT_EQ(dialog.firstCells, (std::vector<CString>{L"57", L"76", L"89"}));
}

TEST_F(DevSelRules, WithoutRulesNothingIsOffered) {
    WatchedSelDlg dialog(catalogue);
    // Null rules still put the dialog in rules mode, so it offers nothing instead of falling back
    // to the full catalogue.
    dialog.SetRules(nullptr, replaced);
    platform::Interaction::instance().QueueDialogAnswer({L"OK"});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.devices.empty());
    EXPECT_TRUE(dialog.catalogs.empty());
    CString name = L"прежнее";
    ParamMap row;
    dialog.GetResult(name, row);
    EXPECT_TRUE(name.IsEmpty());
}

TEST(DevSelNoRules, TheRulesButtonIsHiddenOutsideRulesMode) {
    // The catalogue is never loaded and SetRules is never called; OK still closes the dialog
    // normally.
    CCatalogue catalogue;
    WatchedSelDlg dialog(catalogue);
    platform::Interaction::instance().QueueDialogAnswer({L"OK"});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.rulesButtonShown);
}

}  // namespace
