#include <gtest/gtest.h>

#include "bom/dialogs/XmlEditorDlg.h"
#include "bom/dialogs/XmlItemText.h"
#include "bom/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::DialogAnswer;
using spec::dialogs::DeviceText;
using spec::dialogs::VariantText;
using spec::dialogs::ViewText;

const CString kFolder = L"/icons/";
const std::wstring kCaption = L"Редактор *.xml";

cdView View(const CString& gost, const CString& name) {
    return {L"Кран", gost, name, kFolder + name + L".bmp", L"<instruction><object/></instruction>"};
}

// Two devices; the crane has two variants, the first with two views.
DeviceInstructMap Devices() {
    return {{L"Кран",
             {{L"Кран", L"ГОСТ 1", {View(L"ГОСТ 1", L"Сверху"), View(L"ГОСТ 1", L"Сбоку")}},
              {L"Кран", L"ГОСТ 2", {}}}},
            {L"Задвижка", {{L"Задвижка", L"ГОСТ 3", {}}}}};
}

// Every field of every view and variant, to compare maps whole.
std::vector<CString> Contents(const DeviceInstructMap& devices) {
    std::vector<CString> fields;
    for (const auto& [name, variants] : devices) {
        fields.push_back(name);
        for (const cdProduct& variant : variants) {
            fields.insert(fields.end(), {variant.name, variant.gost});
            for (const cdView& view : variant.views)
                fields.insert(fields.end(), {view.product, view.gost, view.name, view.iconPath,
                                             view.instruction});
        }
    }
    return fields;
}

// Keeps what the editor showed when OK was pressed.
class WatchedEditorDlg : public CXmlEditorDlg {
public:
    using CXmlEditorDlg::CXmlEditorDlg;

    CString text;
    CString selected;
    std::vector<CString> primitives;
    std::vector<CString> operations;

protected:
    void OnOK() override {
        GetDlgItem(IDC_XML_TEXT)->GetWindowText(text);
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_XML_TREE));
        if (HTREEITEM item = tree->GetSelectedItem(); item != nullptr)
            selected = tree->GetItemText(item);
        primitives = Entries(IDC_XML_PRIMITIVES);
        operations = Entries(IDC_XML_OPERATIONS);
        CXmlEditorDlg::OnOK();
    }

private:
    std::vector<CString> Entries(int id) {
        auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        std::vector<CString> entries(list->GetCount());
        for (int index = 0; index < list->GetCount(); ++index)
            list->GetLBText(index, entries[index]);
        return entries;
    }
};

class XmlEditorDlg : public ::testing::Test {
protected:
    XmlEditorDlg() {
        holder.SetPath(L"", kFolder);
        holder.SetDeviceInstructMap(Devices());
        platform::Interaction::instance().ClearShownMessages();
        platform::ed::clearCommandLine();
    }

    void WriteSnippets() {
        kest::testing::WriteBytes(
            snippetsFile(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<snippets>"
            "<entities><entity type=\"line\" name=\"Линия\"> <start/> </entity>"
            "<entity type=\"arc\" name=\"Дуга\"><centre/></entity></entities>"
            "<opt name=\"Настройки\"><layer/></opt>"
            "<commands><command type=\"move\" name=\"Сдвиг\"><point/></command></commands>"
            "<user_inputs></user_inputs></snippets>");
    }

    std::filesystem::path snippetsFile() const { return folder.Path() / "Заготовки.xml"; }
    CString snippetsPath() const { return CString(snippetsFile().string().c_str()); }

    int Run(WatchedEditorDlg& dialog, std::vector<DialogAnswer> answers) {
        for (DialogAnswer& answer : answers)
            platform::Interaction::instance().QueueDialogAnswer(std::move(answer));
        return static_cast<int>(dialog.DoModal());
    }

    int Run(std::vector<DialogAnswer> answers) {
        WatchedEditorDlg dialog(catalogue, holder, snippetsPath(), options);
        return Run(dialog, std::move(answers));
    }

    static std::vector<std::wstring> Messages() {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages()) {
            EXPECT_EQ(shown.caption, kCaption);
            texts.push_back(shown.text);
        }
        return texts;
    }

    kest::testing::TempFolder folder;
    CCatalogue catalogue;
    CDeviceConstructHolder holder;
    CDeviceOpt options;
};

TEST_F(XmlEditorDlg, OkWithoutOpeningAnItemHandsBackTheCopyUnchanged) {
    ASSERT_EQ(Run({{L"OK"}}), IDOK);
    EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices()));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(XmlEditorDlg, CancelDropsWhatWasAdded) {
    ASSERT_EQ(Run({{L"Отмена", {{L"133", L""}}}}), IDCANCEL);
    EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices()));
}

TEST_F(XmlEditorDlg, AnOpenedItemShowsItsMarkup) {
    const DeviceInstructMap devices = Devices();
    const std::vector<cdView> none;
    const struct {
        std::wstring path;
        CString text;
    } cases[] = {
        {L"*Изделия/Задвижка", DeviceText(L"Задвижка", devices.at(L"Задвижка"))},
        {L"*Изделия/Кран", DeviceText(L"Кран", devices.at(L"Кран"))},
        {L"*Изделия/Кран/ГОСТ 2", VariantText(L"ГОСТ 2", none)},
        {L"*Изделия/Кран/ГОСТ 1/Сбоку", ViewText(devices.at(L"Кран").front().views.back())},
    };
    for (const auto& [path, text] : cases) {
        WatchedEditorDlg dialog(catalogue, holder, snippetsPath(), options);
        ASSERT_EQ(Run(dialog, {{L"OK", {{L"131", path}}}}), IDOK);
        EXPECT_EQ(dialog.text, text) << path;
        EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices())) << path;
    }
}

TEST_F(XmlEditorDlg, OkAppliesTheOpenedVariantPuttingItLast) {
    const DeviceInstructMap devices = Devices();
    WatchedEditorDlg dialog(catalogue, holder, snippetsPath(), options);
    ASSERT_EQ(Run(dialog, {{L"OK", {{L"131", L"*Изделия/Кран/ГОСТ 1"}}}}), IDOK);
    EXPECT_EQ(dialog.text, VariantText(L"ГОСТ 1", devices.at(L"Кран").front().views));
    DeviceInstructMap reordered = Devices();
    std::swap(reordered.at(L"Кран")[0], reordered.at(L"Кран")[1]);
    EXPECT_EQ(Contents(holder.GetDevice()), Contents(reordered));
}

TEST_F(XmlEditorDlg, ASavedViewOfANewNameTakesTheOldOnesPlaceAtTheEndAndIsSelected) {
    cdView renamed = View(L"ГОСТ 1", L"Снизу");
    renamed.iconPath = L"Снизу.bmp";
    WatchedEditorDlg dialog(catalogue, holder, snippetsPath(), options);
    ASSERT_EQ(Run(dialog, {{L"OK",
                            {{L"131", L"*Изделия/Кран/ГОСТ 1/Сверху"},
                             {L"132", ViewText(renamed).GetString()},
                             {L"114", L""}}}}),
              IDOK);
    const std::vector<cdView>& views = holder.GetDevice().at(L"Кран").front().views;
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].name, CString(L"Сбоку"));
    EXPECT_EQ(views[1].name, CString(L"Снизу"));
    EXPECT_EQ(views[1].iconPath, kFolder + L"Снизу.bmp");
    EXPECT_EQ(dialog.selected, CString(L"Снизу"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(XmlEditorDlg, AVariantTextWithoutAProductChangesNothing) {
    ASSERT_EQ(Run({{L"OK", {{L"131", L"*Изделия/Кран/ГОСТ 2"}, {L"132", L"<other/>"}}}}), IDOK);
    EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices()));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(XmlEditorDlg, ATextThatCannotBeAppliedKeepsTheDialogOpenAndTheDevicesAsTheyWere) {
    const DeviceInstructMap devices = Devices();
    cdView taken = devices.at(L"Кран").front().views.back();
    taken.iconPath = L"Сбоку.bmp";
    const struct {
        std::wstring path;
        CString text;
    } cases[] = {
        {L"*Изделия/Кран/ГОСТ 1/Сверху", L"<nothing/>"},
        {L"*Изделия/Кран/ГОСТ 1/Сверху", ViewText(taken)},
        {L"*Изделия/Кран/ГОСТ 2", VariantText(L"ГОСТ 1", {})},
        {L"*Изделия/Кран", DeviceText(L"Задвижка", devices.at(L"Кран"))},
    };
    for (const auto& [path, text] : cases) {
        platform::Interaction::instance().ClearShownMessages();
        platform::Interaction::instance().QueueMessageBoxAnswer(IDOK);
        platform::Interaction::instance().QueueMessageBoxAnswer(IDOK);
        ASSERT_EQ(Run({{L"OK", {{L"131", path}, {L"132", text.GetString()}, {L"114", L""}}},
                       {L"Отмена"}}),
                  IDCANCEL)
            << path;
        EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Обнаружена ошибка в файле!",
                                                         L"Обнаружена ошибка в файле!"}))
            << path;
        EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices())) << path;
    }
}

TEST_F(XmlEditorDlg, NewDevicesTakeTheFirstFreeNumber) {
    const struct {
        std::vector<CString> existing;
        std::vector<CString> added;
    } cases[] = {
        {{}, {L"НОВОЕ_ИЗДЕЛИЕ1", L"НОВОЕ_ИЗДЕЛИЕ2"}},
        {{L"НОВОЕ_ИЗДЕЛИЕ1", L"НОВОЕ_ИЗДЕЛИЕ3"}, {L"НОВОЕ_ИЗДЕЛИЕ2", L"НОВОЕ_ИЗДЕЛИЕ4"}},
        {{L"НОВОЕ_ИЗДЕЛИЕ"}, {L"НОВОЕ_ИЗДЕЛИЕ1", L"НОВОЕ_ИЗДЕЛИЕ2"}},
    };
    for (const auto& [existing, added] : cases) {
        DeviceInstructMap devices;
        for (const CString& name : existing) devices[name];
        holder.SetDeviceInstructMap(devices);
        ASSERT_EQ(Run({{L"OK", {{L"133", L""}, {L"133", L""}}}}), IDOK);
        for (const CString& name : added) {
            ASSERT_TRUE(holder.GetDevice().contains(name)) << name.GetString();
            EXPECT_TRUE(holder.GetDevice().at(name).empty()) << name.GetString();
        }
        EXPECT_EQ(holder.GetDevice().size(), existing.size() + added.size());
    }
}

TEST_F(XmlEditorDlg, NewVariantsAndViewsAreNumberedAmongTheirNeighbours) {
    ASSERT_EQ(Run({{L"OK",
                    {{L"131", L"Изделия/Задвижка"},
                     {L"155", L""},
                     {L"131", L"Изделия/Задвижка"},
                     {L"155", L""},
                     {L"131", L"Изделия/Задвижка/НОВЫЙ_ГОСТ2"},
                     {L"111", L""}}}}),
              IDOK);
    const std::vector<cdProduct>& variants = holder.GetDevice().at(L"Задвижка");
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(variants[1].gost, CString(L"НОВЫЙ_ГОСТ1"));
    EXPECT_EQ(variants[2].gost, CString(L"НОВЫЙ_ГОСТ2"));
    EXPECT_EQ(variants[2].name, CString(L"Задвижка"));
    ASSERT_EQ(variants[2].views.size(), 1u);
    const cdView& view = variants[2].views.front();
    EXPECT_EQ(view.product, CString(L"Задвижка"));
    EXPECT_EQ(view.gost, CString(L"НОВЫЙ_ГОСТ2"));
    EXPECT_EQ(view.name, CString(L"НОВЫЙ_ВИД1"));
    EXPECT_EQ(view.instruction, cdView().instruction);
    EXPECT_EQ(view.iconPath, cdView().iconPath);
}

TEST_F(XmlEditorDlg, AButtonWithoutTheItemItNeedsWarnsAndChangesNothing) {
    const struct {
        std::wstring path;
        std::wstring button;
        std::wstring warning;
    } cases[] = {
        {L"Изделия", L"155", L"Выберете изделие для вставки госта!"},
        {L"Изделия/Кран/ГОСТ 1", L"155", L"Выберете изделие для вставки госта!"},
        {L"Изделия/Кран", L"111", L"Выберете гост для вставки вида!"},
        {L"Изделия/Кран/ГОСТ 1/Сверху", L"111", L"Выберете гост для вставки вида!"},
        {L"*Изделия/Кран", L"115", L"Выберете вид изделия для рисования!"},
        {L"*Изделия/Задвижка/ГОСТ 3", L"115", L"Выберете вид изделия для рисования!"},
    };
    for (const auto& [path, button, warning] : cases) {
        platform::Interaction::instance().ClearShownMessages();
        platform::Interaction::instance().QueueMessageBoxAnswer(IDOK);
        ASSERT_EQ(Run({{L"OK", {{L"131", path}, {button, L""}}}}), IDOK) << path;
        EXPECT_EQ(Messages(), std::vector<std::wstring>{warning}) << path;
        EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices())) << path;
    }
}

TEST_F(XmlEditorDlg, DeletingAsksFirstAndRemovesOnlyOnOk) {
    DeviceInstructMap withoutGate = Devices();
    withoutGate.erase(L"Задвижка");
    DeviceInstructMap withoutVariant = Devices();
    withoutVariant.at(L"Кран").pop_back();
    DeviceInstructMap withoutView = Devices();
    withoutView.at(L"Кран").front().views.erase(withoutView.at(L"Кран").front().views.begin());
    const struct {
        std::wstring path;
        int answer;
        std::wstring question;
        DeviceInstructMap left;
    } cases[] = {
        {L"Изделия/Задвижка", IDOK, L"Удалить изделие\"Задвижка\"?", withoutGate},
        {L"Изделия/Задвижка", IDCANCEL, L"Удалить изделие\"Задвижка\"?", Devices()},
        {L"Изделия/Кран/ГОСТ 2", IDOK, L"Удалить гост\"ГОСТ 2\"?", withoutVariant},
        {L"Изделия/Кран/ГОСТ 1/Сверху", IDOK, L"Удалить вид\"Сверху\"?", withoutView},
        {L"Изделия/Кран/ГОСТ 1/Сверху", IDCANCEL, L"Удалить вид\"Сверху\"?", Devices()},
    };
    for (const auto& [path, answer, question, left] : cases) {
        holder.SetDeviceInstructMap(Devices());
        platform::Interaction::instance().ClearShownMessages();
        platform::Interaction::instance().QueueMessageBoxAnswer(answer);
        ASSERT_EQ(Run({{L"OK", {{L"131", path}, {L"140", L""}}}}), IDOK) << path;
        EXPECT_EQ(Messages(), std::vector<std::wstring>{question}) << path;
        EXPECT_EQ(Contents(holder.GetDevice()), Contents(left)) << path;
    }
}

TEST_F(XmlEditorDlg, DeletingTheRootAsksNothing) {
    ASSERT_EQ(Run({{L"OK", {{L"131", L"Изделия"}, {L"140", L""}}}}), IDOK);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices()));
}

TEST_F(XmlEditorDlg, ADeletedDevicesOpenedTextBringsItBack) {
    platform::Interaction::instance().QueueMessageBoxAnswer(IDOK);
    WatchedEditorDlg dialog(catalogue, holder, snippetsPath(), options);
    ASSERT_EQ(Run(dialog, {{L"OK", {{L"131", L"*Изделия/Кран"}, {L"140", L""}, {L"114", L""}}}}),
              IDOK);
    EXPECT_EQ(Contents(holder.GetDevice()), Contents(Devices()));
    EXPECT_EQ(dialog.text, DeviceText(L"Кран", Devices().at(L"Кран")));
    EXPECT_EQ(dialog.selected, CString(L"Кран"));
}

TEST_F(XmlEditorDlg, AChosenTemplateReplacesTheSelectedText) {
    WriteSnippets();
    WatchedEditorDlg dialog(catalogue, holder, snippetsPath(), options);
    ASSERT_EQ(Run(dialog, {{L"OK", {{L"132", L"<a/>"}, {L"130", L"Линия"}, {L"136", L"Сдвиг"}}}}),
              IDOK);
    EXPECT_EQ(dialog.primitives, (std::vector<CString>{L"Дуга", L"Линия", L"Настройки"}));
    EXPECT_EQ(dialog.operations, std::vector<CString>{L"Сдвиг"});
    EXPECT_TRUE(dialog.text.Find(L"<entity type= \"line\" name=\"\">\r\n<start/>\r\n</entity>") >=
                0)
        << dialog.text.GetString();
    EXPECT_TRUE(dialog.text.Find(L"<command type= \"move\" name=\"\">\r\n<point/>\r\n</command>") >=
                0)
        << dialog.text.GetString();
}

TEST_F(XmlEditorDlg, WithoutASnippetsFileTheListsStayEmptyWithoutAWord) {
    WatchedEditorDlg dialog(catalogue, holder, snippetsPath(), options);
    ASSERT_EQ(Run(dialog, {{L"OK"}}), IDOK);
    EXPECT_TRUE(dialog.primitives.empty());
    EXPECT_TRUE(dialog.operations.empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

}  // namespace
