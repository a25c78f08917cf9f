#include <gtest/gtest.h>

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/dialogs/DevPropDlg.h"
#include "bom/dialogs/DevViewDlg.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandLine.h"

namespace {

// Takes the options from the drawing, as the grid's row asks, before it closes.
class PickingViewDlg : public CDevViewDlg {
public:
    using CDevViewDlg::CDevViewDlg;

protected:
    void OnOK() override {
        SendMessage(WM_COMMAND, MAKEWPARAM(kGridId, kTakeFromObjectCode),
                    reinterpret_cast<LPARAM>(GetDlgItem(kGridId)->GetSafeHwnd()));
        CDevViewDlg::OnOK();
    }
};

// The host's register of the drawing's devices: one device by its key.
class SinkDouble : public INewDeviceNotify {
public:
    bool AddDevice(const CString&, IDevice*) override { return false; }
    bool GetDevice(const CString& key, IDevice* device) override {
        asked = key;
        return known && device->SetInfoMap({{L"Dn", L"100"}, {L"Марка", L"З-100"}});
    }
    CString GetDeviceKey(const CString&, const CString&, IDevice*) override { return L"k"; }
    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }

    bool known = true;
    CString asked;
};

// A drawing with a plain line, a line marked as a device, and a device block on layer
// "Арматура" in colour 3.
class DevicePick : public DeviceDrawing {
protected:
    DevicePick() {
        append(new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(11, 11, 0)));
        mark(append(new AcDbLine(AcGePoint3d(20, 20, 0), AcGePoint3d(21, 21, 0))), L"GOST",
             L"5762");
        device = place(AcGePoint3d(30, 0, 0));
        {
            AcDbObjectPointer<AcDbBlockReference> reference(device, AcDb::kForWrite);
            reference->setColorIndex(3);
            reference->setLayer(L"0");
        }
        cdView view;
        view.product = L"Задвижка";
        view.gost = L"5762";
        view.name = L"Сверху";
        CArmature placed({{L"Dn", L"50"}}, view, L"DEV", false);
        placed.SetKey(L"Задвижка;50");
        EXPECT_TRUE(placed.SaveToBlockReference(device, AcDbObjectId::kNull));
        mark(device, L"GOST", L"5762");
        platform::ed::clearCommandLine();
    }
    ~DevicePick() override {
        InitSpecDLL(nullptr);
        platform::Interaction::instance().ClearPromptAnswers();
    }

    // Copies into the properties of a "Кран" from what the picks give; its name and list.
    static std::pair<CString, ParamMap> copyPicked(std::initializer_list<const wchar_t*> picks) {
        cdView view;
        view.product = L"Кран";
        CArmature edited({{L"Dn", L"15"}}, view, L"DEV", false);
        AcDbObjectId id;
        CDevPropDlg dialog(nullptr, &edited, &id, nullptr);
        platform::Interaction::instance().QueueDialogAnswer({L"153"});
        queue(picks);
        platform::Interaction::instance().QueueDialogAnswer({L"OK"});
        EXPECT_EQ(dialog.DoModal(), IDOK);
        std::pair<CString, ParamMap> copied;
        dialog.GetDeviceData(copied.first, copied.second);
        return copied;
    }

    static void queue(std::initializer_list<const wchar_t*> answers) {
        for (const wchar_t* answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }

    AcDbObjectId device;
};

TEST_F(DevicePick, OptionsComeFromAPickedDeviceBlock) {
    const struct {
        std::initializer_list<const wchar_t*> picks;
        int color;
        int messages;
    } cases[] = {
        {{L"30.5,0"}, 3, 0},
        {{L"10.5,10.5"}, 256, 1},
        {{L"20.5,20.5", L"30.5,0"}, 3, 1},
        {{L""}, 256, 0},
    };
    std::vector<cdView> views(1);
    CLayerOptMap layers;
    for (const auto& picked : cases) {
        platform::ed::clearCommandLine();
        CDeviceOpt options;
        options.color = 256;
        PickingViewDlg dialog({0.01}, false, &views, options, &layers);
        platform::Interaction::instance().QueueDialogAnswer({L"OK"});
        queue(picked.picks);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        cdView view;
        CDeviceOpt taken;
        ASSERT_TRUE(dialog.GetSelectedView(view, taken));
        EXPECT_EQ(taken.color, picked.color);
        const std::wstring& printed = platform::ed::commandLineText();
        int messages = 0;
        for (auto at = printed.find(L"Указанный объект не является изделием!");
             at != std::wstring::npos; at = printed.find(L"Указанный объект", at + 1))
            ++messages;
        EXPECT_EQ(messages, picked.messages) << printed;
    }
}

TEST_F(DevicePick, APickedDevicesParametersComeThroughTheSink) {
    SinkDouble sink;
    InitSpecDLL(&sink);
    const auto [name, params] = copyPicked({L"30.5,0"});
    EXPECT_EQ(sink.asked, CString(L"Задвижка;50"));
    EXPECT_EQ(name, CString(L"Задвижка"));
    EXPECT_EQ(params, (ParamMap{{L"Dn", L"100"}, {L"Марка", L"З-100"}}));
}

TEST_F(DevicePick, AFailedCopyKeepsTheList) {
    const struct {
        bool sink;
        bool known;
        const wchar_t* pick;
        const wchar_t* printed;
    } cases[] = {
        {false, true, nullptr, L""},
        {true, true, L"10.5,10.5", L"\nУказаный объект не является изделием!"},
        {true, false, L"30.5,0", L"\nИзделие - Задвижка Гост - 5762 не найдено в чертеже"},
        {true, true, L"", L""},
    };
    for (const auto& copy : cases) {
        platform::ed::clearCommandLine();
        SinkDouble sink;
        sink.known = copy.known;
        InitSpecDLL(copy.sink ? &sink : nullptr);
        const auto [name, params] = copy.pick != nullptr ? copyPicked({copy.pick}) : copyPicked({});
        EXPECT_EQ(name, CString(L"Кран"));
        EXPECT_EQ(params, (ParamMap{{L"Dn", L"15"}}));
        EXPECT_NE(platform::ed::commandLineText().find(copy.printed), std::wstring::npos)
            << platform::ed::commandLineText();
    }
}

}  // namespace
