/*
 * Drives the device property dialog with scripted answers and checks the name and parameters that
 * GetDeviceData hands out afterwards. The fixture's device, with Dn 50 and ГОСТ 5762, is the
 * starting content, and the choose button can replace it from a callback or from a catalogue.
 * Answers are queued in the order in which the dialogs will need them, then DoModal runs, and the
 * result is read last.
 */
#include <gtest/gtest.h>

#include "bom/catalogue/Catalogue.h"
#include "bom/catalogue/CatalogueCache.h"
#include "bom/construction/device/Armature.h"
#include "bom/dialogs/DevPropDlg.h"
#include "bom/resource.h"
#include "bom/specification/SpecConfig.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/testing/TempFolder.h"

namespace {

// The host's answer to "choose": another device of its own parameters.
class PushDouble : public ExecudeButtonPush {
public:
    int OnPush(CString& deviceName, ParamMap& params) override {
        seenName = deviceName;
        deviceName = L"Кран";
        // Assigns a whole new map, so the ГОСТ the device started with must be gone from the
        // result as well.
        params = {{L"Dn", L"15"}};
        return result;
    }
    AcDbObjectId GetObjectId() override { return {}; }
    CCatalogue* GetCatalogue() override { return nullptr; }

    int result = 0;
    CString seenName;
};

// Adds a row of a name the list already has before OK.
class RepeatingPropDlg : public CDevPropDlg {
public:
    using CDevPropDlg::CDevPropDlg;

protected:
    void OnOK() override {
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_PROP_LIST));
        const int row = list->InsertItem(list->GetItemCount(), L"");
        list->SetItemText(row, 0, L"Dn");
        list->SetItemText(row, 1, L"100");
        // The base handler runs last, so the added row is already in the list when the parameters
        // are collected.
        CDevPropDlg::OnOK();
    }
};

class DevPropDlg : public ::testing::Test {
protected:
    DevPropDlg() {
        view.product = L"Задвижка";
        device = CArmature({{L"Dn", L"50"}, {L"ГОСТ", L"5762"}}, view, L"DEV", false);
    }

    cdView view;
    CArmature device;
    AcDbObjectId id;
};

TEST_F(DevPropDlg, OkGivesTheDevicesParameters) {
    CDevPropDlg dialog(nullptr, &device, &id, nullptr);
    platform::Interaction::instance().QueueDialogAnswer({L"OK"});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CString name;
    // The leftover entry shows that GetDeviceData replaces the caller's map and does not merge
    // into it.
    ParamMap params{{L"прежний", L"1"}};
    dialog.GetDeviceData(name, params);
    EXPECT_EQ(name, CString(L"Задвижка"));
    EXPECT_EQ(params, (ParamMap{{L"Dn", L"50"}, {L"ГОСТ", L"5762"}}));
    EXPECT_EQ(dialog.GetPushResult(), 0) << "choose was never pressed";
}

TEST_F(DevPropDlg, TheCallbacksChoiceFillsTheListWhateverItGives) {
    // The choice is taken over for 0 and for 7 alike: the result is only reported through
    // GetPushResult and does not accept or reject anything.
    for (const int result : {0, 7}) {
        PushDouble push;
        push.result = result;
        CDevPropDlg dialog(nullptr, &device, &id, &push);
        // Two answers serve one dialog: the first presses choose, which leaves it open, and the
        // second closes it.
        platform::Interaction::instance().QueueDialogAnswer({L"Выбрать"});
        platform::Interaction::instance().QueueDialogAnswer({L"OK"});
        ASSERT_EQ(dialog.DoModal(), IDOK);
        CString name;
        ParamMap params;
        dialog.GetDeviceData(name, params);
        EXPECT_EQ(push.seenName, CString(L"Задвижка"));
        EXPECT_EQ(name, CString(L"Кран"));
        EXPECT_EQ(params, (ParamMap{{L"Dn", L"15"}}));
        EXPECT_EQ(dialog.GetPushResult(), result);
    }
}

TEST_F(DevPropDlg, ACancelledCatalogueChoiceChangesNothing) {
    kest::testing::TempFolder folder;
    spec::DevicesMap devices;
    devices[L"Кран"][L"c.xls"].tables = {{L"Краны", {{{L"ГОСТ", L"1"}, {L"Dn", L"15"}}}}};
    ASSERT_TRUE(spec::SaveCatalogueCache(CString(folder.Wide("cache.xml").c_str()), devices));
    CCatalogue catalogue;
    catalogue.Load(CSpecConfigHolder(), CString(folder.Wide("cache.xml").c_str()), nullptr,
                   CString(), CString(), CString());
    for (const bool chosen : {false, true}) {
        CDevPropDlg dialog(&catalogue, &device, &id, nullptr);
        // The order matters: choose in the property dialog, then the button of the catalogue
        // dialog it opens, then OK in the property dialog again. A cancelled choice keeps 50 and
        // 5762; an accepted one gives 15 and 1 from the catalogue's only row.
        platform::Interaction::instance().QueueDialogAnswer({L"Выбрать"});
        platform::Interaction::instance().QueueDialogAnswer({chosen ? L"OK" : L"Отмена"});
        platform::Interaction::instance().QueueDialogAnswer({L"OK"});
        ASSERT_EQ(dialog.DoModal(), IDOK);
        CString name;
        ParamMap params;
        dialog.GetDeviceData(name, params);
        EXPECT_EQ(name, CString(chosen ? L"Кран" : L"Задвижка"));
        EXPECT_EQ(params, chosen ? (ParamMap{{L"Dn", L"15"}, {L"ГОСТ", L"1"}})
                                 : (ParamMap{{L"Dn", L"50"}, {L"ГОСТ", L"5762"}}));
    }
}

TEST_F(DevPropDlg, OfTwoRowsOfOneNameTheLaterWins) {
    RepeatingPropDlg dialog(nullptr, &device, &id, nullptr);
    platform::Interaction::instance().QueueDialogAnswer({L"OK"});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CString name;
    ParamMap params;
    dialog.GetDeviceData(name, params);
    // The device already brings Dn 50, and the row added behind it overwrites that with 100.
    EXPECT_EQ(params.at(L"Dn"), CString(L"100"));
}

TEST_F(DevPropDlg, CancelKeepsTheMapEmpty) {
    CDevPropDlg dialog(nullptr, &device, &id, nullptr);
    platform::Interaction::instance().QueueDialogAnswer({L"Отмена"});
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    CString name;
    // Cancel does not leave the caller's map alone: the x entry is cleared too.
    ParamMap params{{L"x", L"y"}};
    dialog.GetDeviceData(name, params);
    EXPECT_TRUE(params.empty());
}

}  // namespace
