/*
 * Opens the catalogue viewer with queued answers instead of a user and checks what its two lists
 * show. A derived dialog records the controls at opening and again at OK, since they cannot be
 * examined once DoModal has returned. The fixture provides a locked document for the catalogue to
 * live in, and tests fill it through CDwgCatalog before the dialog opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bom/construction/imp/DeviceNodeDlg.h"
#include "bom/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/DynamicLinker.h"

namespace {

// A copy of the dialog's visible state that outlives its windows. The value -1 for selected is
// also what a list box reports when nothing is selected.
struct Shown {
    std::vector<std::wstring> keys;
    int selected = -1;
    int columns = 0;
    std::vector<std::pair<std::wstring, std::wstring>> rows;
};

// The viewer as a user sees it: what it shows once open, and again when OK is pressed.
class ProbedDeviceNodeDlg : public CDeviceNodeDlg {
public:
    BOOL OnInitDialog() override {
        // The base class runs first, so that the snapshot shows the lists as it has filled them.
        const BOOL result = CDeviceNodeDlg::OnInitDialog();
        opened = Look();
        return result;
    }
    void OnOK() override {
        // The snapshot comes before the base call, which ends the dialog. By then the queued
        // control answers have been applied, so closed differs from opened by their effect.
        closed = Look();
        CDeviceNodeDlg::OnOK();
    }

    Shown opened;
    Shown closed;

private:
    Shown Look() {
        Shown shown;
        auto* keys = dynamic_cast<CListBox*>(GetDlgItem(IDC_DEVICE_KEYS));
        auto* properties = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DEVICE_PROPS));
        // If a control is missing or of another type, the default snapshot is returned and the
        // test's expectations fail instead of a null pointer being used.
        if (keys == nullptr || properties == nullptr) return shown;
        for (int i = 0; i < keys->GetCount(); ++i) {
            CString key;
            keys->GetText(i, key);
            shown.keys.emplace_back(key.GetString());
        }
        shown.selected = keys->GetCurSel();
        shown.columns = properties->GetHeaderCtrl()->GetItemCount();
        for (int row = 0; row < properties->GetItemCount(); ++row) {
            shown.rows.emplace_back(properties->GetItemText(row, 0).GetString(),
                                    properties->GetItemText(row, 1).GetString());
        }
        return shown;
    }
};

class DeviceNodeViewer : public testing::Test {
protected:
    // The module comes first, then a document that is locked for writing, as the tests add devices
    // to its database.
    DeviceNodeViewer() {
        EXPECT_TRUE(acrxLoadModule(L"KestSpec.dll", false));
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/view.dxf");
        acDocManager->lockDocument(document);
        platform::Interaction::instance().Reset();
    }
    ~DeviceNodeViewer() override {
        platform::Interaction::instance().Reset();
        // Documents are closed while the module is still loaded, because their databases may hold
        // objects of its classes.
        acDocManager->closeAll();
        acrxUnloadModule(L"KestSpec.dll");
    }

    bool HasDevicesEntry() const {
        AcDbObjectPointer<AcDbDictionary> named(document->database()->namedObjectsDictionaryId(),
                                                AcDb::kForRead);
        AcDbObjectId dataId;
        // A drawing without KEST_DATA has no DEVICES entry either, so a failed lookup counts as a
        // plain no.
        if (named->getAt(L"KEST_DATA", dataId) != Acad::eOk) return false;
        AcDbObjectPointer<AcDbDictionary> data(dataId, AcDb::kForRead);
        return data->has(L"DEVICES");
    }

    // Queues one answer that sets the given controls and then presses OK. It has to be called
    // before DoModal.
    static void Answer(platform::DialogAnswer::Controls controls) {
        platform::Interaction::instance().QueueDialogAnswer({L"OK", std::move(controls)});
    }

    AcApDocument* document = nullptr;
};

TEST_F(DeviceNodeViewer, ADrawingWithoutACatalogueShowsNothingAndGetsNoCopy) {
    ProbedDeviceNodeDlg dialog;
    Answer({});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Looking at a drawing must not change it: opening the viewer creates no DEVICES entry. The
    // property list does not even get its columns.
    EXPECT_FALSE(HasDevicesEntry());
    EXPECT_TRUE(dialog.opened.keys.empty());
    EXPECT_EQ(dialog.opened.columns, 0);
    EXPECT_TRUE(dialog.closed.rows.empty());
}

TEST_F(DeviceNodeViewer, KeysAreListedSortedAndTheChosenKeysPropertiesShownInNameOrder) {
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    ASSERT_TRUE(catalog.AddDevice(L"Отвод;100", {{L"Марка", L"<A&B>"}, {L"Ду", L"100"}}));
    ASSERT_TRUE(catalog.AddDevice(L"Арматура", {{L"x", L"1"}}));

    ProbedDeviceNodeDlg dialog;
    // The control is addressed by its number written as text. Choosing Отвод;100 moves the
    // selection away from Арматура, which is selected at index 0 on opening, and this change fills
    // the rows.
    Answer({{std::to_wstring(IDC_DEVICE_KEYS), L"Отвод;100"}});
    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.opened.keys, (std::vector<std::wstring>{L"Арматура", L"Отвод;100"}));
    EXPECT_EQ(dialog.opened.selected, 0);
    EXPECT_EQ(dialog.opened.columns, 2);
    EXPECT_TRUE(dialog.opened.rows.empty()) << "no rows until the selection changes";
    // Марка was added before Ду, but the rows are sorted by name.
    const std::vector<std::pair<std::wstring, std::wstring>> expected{{L"Ду", L"100"},
                                                                      {L"Марка", L"<A&B>"}};
    EXPECT_EQ(dialog.closed.rows, expected);
}

TEST_F(DeviceNodeViewer, CancelClosesWithoutTouchingTheCatalogue) {
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    ASSERT_TRUE(catalog.AddDevice(L"k", {{L"a", L"1"}}));
    platform::Interaction::instance().QueueDialogAnswer({L"Cancel"});
    EXPECT_EQ(ShowDeviceNodeDlg(nullptr), IDCANCEL);
    // A second catalogue is loaded from the drawing, so the comparison covers what is stored there
    // and not just the first object's memory.
    CDwgCatalog back;
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetDevices(), catalog.GetDevices());
}

}  // namespace
