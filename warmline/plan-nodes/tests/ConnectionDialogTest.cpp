// The connection dialogs answered as a user answers them, over a base model of two consumers
// and a source: the choice in the connection scheme, the refusals of OK, the loads shown,
// the levels kept across location switches, and the base model saved at each OK.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "model/base/BaseModel.h"
#include "model/base/BaseModelArchiver.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-nodes/connection/ConnectionDlgIds.h"
#include "warmline/plan-nodes/connection/ConsumerPntDlg.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"

namespace {

using platform::DialogAnswer;
using wl::AbonentInfo;
namespace BaseModel = wl::BaseModel;

// Answers the consumer and source connection dialogs from a queue and checks the record, the
// message boxes and the count of base model saves that result. The fixture builds a small base
// model and points the host at it, so the ids it keeps are the ones the dialogs look up. Answers
// must be queued before a dialog is shown, because the call returns only when the dialog has
// closed. Tests of the outcome go through EditInfo; tests of what the boxes display show a
// ShownConsumerDlg, which copies the texts when OK is pressed.
BaseModel::SystemProp Loads(double heat, double vent, double hot, double tech) {
    BaseModel::SystemProp loads;
    loads.m_HeatLoad = heat;
    loads.m_VentLoad = vent;
    loads.m_HotWaterLoad = hot;
    loads.m_TechLoad = tech;
    return loads;
}

class ConnectionDialogs : public consumertest::ConsumerDrawing {
protected:
    ConnectionDialogs() {
        // The host gets the addresses of the fixture's own model and config, so a change made
        // through a dialog and one made by a test meet in the same objects.
        host.baseModel = &model;
        host.baseModelConfig = &config;
        host.inProject = true;
        host.projectTitle = L"Сеть";
        // The school has two systems, so its loads need summing; the garden has none and suits
        // tests where loads do not matter. The school is added first, which makes it the row that
        // the tests pick as #1 in the scheme.
        school = model.AddConsumer(BaseModel::CConsumer(
            L"Корпус 1", L"Школа", {},
            {{1, Loads(0.1, 0.02, 0.03, 0.004)}, {2, Loads(0.2, 0.01, 0.0, 0.0005)}}));
        garden = model.AddConsumer(BaseModel::CConsumer(L"Корпус 2", L"", {}, {}));
        boiler = model.AddSource(BaseModel::CSource(L"К-1", L"Котельная", {}));
        platform::Interaction::instance().Reset();
    }
    ~ConnectionDialogs() override { platform::Interaction::instance().Reset(); }

    // Adds to the queue without clearing it: an answer that one dialog leaves unused would go to
    // the next.
    static void Queue(const std::vector<DialogAnswer>& answers) {
        for (const DialogAnswer& answer : answers)
            platform::Interaction::instance().QueueDialogAnswer(answer);
    }
    // The texts of all message boxes recorded so far, in order. A test with several steps must
    // clear them in between or it sees the earlier ones again.
    static std::vector<std::wstring> Boxes() {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    // Must stay above the model, which is constructed from it: members are initialised in the
    // order of declaration.
    BaseModel::BaseModelConfig config;
    BaseModel::CBaseModel model{config};
    LONG school = -1;
    LONG garden = -1;
    LONG boiler = -1;
};

TEST_F(ConnectionDialogs, ANewRecordIsRefusedUntilAConsumerIsChosenAndOkSavesTheModel) {
    AbonentInfo info;
    // OK is refused and the dialog stays open, so a second answer is needed to close it.
    Queue({DialogAnswer(L"OK"), DialogAnswer(L"Отмена")});
    EXPECT_FALSE(Connections().EditInfo(info));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"Задайте потребитель!"});
    EXPECT_EQ(host.baseModelSaves, 0);

    // Button 129 opens the scheme over the dialog. The next answer picks the first row there and
    // confirms it, and the last OK belongs to the consumer dialog again.
    Queue({DialogAnswer(L"129"), DialogAnswer(L"OK", {{L"1001", L"#1"}}), DialogAnswer(L"OK")});
    EXPECT_TRUE(Connections().EditInfo(info));
    EXPECT_EQ(host.baseModelSaves, 1);
    // Choosing the consumer also carries its two texts from the model into the record, which began
    // empty.
    EXPECT_EQ(info.GetConnectionObjectId(), school);
    EXPECT_EQ(CString(info.GetName()), L"Корпус 1");
    EXPECT_EQ(CString(info.GetOrdinateText()), L"Школа");
}

TEST_F(ConnectionDialogs, AFailedSaveOfTheModelFailsTheEdit) {
    AbonentInfo info;
    info.SetConnectionObjectId(static_cast<int>(garden));
    // The save is still attempted, as the count of 1 shows, but its failure turns a confirmed
    // dialog into a failed edit.
    host.baseModelSaved = false;
    Queue({DialogAnswer(L"OK")});
    EXPECT_FALSE(Connections().EditInfo(info));
    EXPECT_EQ(host.baseModelSaves, 1);
}

TEST_F(ConnectionDialogs, ASchemeConfirmedWithoutAPickKeepsTheChosenConsumer) {
    AbonentInfo info;
    info.SetConnectionObjectId(static_cast<int>(garden));
    // The scheme's OK carries no row, so nothing is picked there and the garden's id set
    // beforehand must remain.
    Queue({DialogAnswer(L"129"), DialogAnswer(L"OK"), DialogAnswer(L"OK")});
    EXPECT_TRUE(Connections().EditInfo(info));
    EXPECT_EQ(info.GetConnectionObjectId(), garden);
    EXPECT_EQ(CString(info.GetName()), L"Корпус 2");
}

TEST_F(ConnectionDialogs, OutsideAProjectTheSchemeButtonDoesNothing) {
    host.inProject = false;
    AbonentInfo info;
    info.SetConnectionObjectId(static_cast<int>(garden));
    // Only one OK follows the button. If the scheme did open, it would take the OK meant for the
    // consumer dialog.
    Queue({DialogAnswer(L"129"), DialogAnswer(L"OK")});
    EXPECT_TRUE(Connections().EditInfo(info));
    EXPECT_EQ(info.GetConnectionObjectId(), garden);
}

// Reads what the consumer's boxes show as OK is pressed.
class ShownConsumerDlg : public wl::plan::CConsumerPntDlg {
public:
    using CConsumerPntDlg::CConsumerPntDlg;
    // Grows by eight texts at each OK, in the order of the ids in OnOK: position, four loads,
    // height, depth, mark. A size of eight therefore also shows that OK was pressed just once.
    std::vector<CString> shown;
    bool profileEnabled = true;

protected:
    // The texts are read before the base handler runs, while the boxes still show what the user
    // sees; the base handler may write the record and close the dialog.
    void OnOK() override {
        for (int id :
             {IDC_CONSUMER_POSITION, IDC_CONSUMER_HEAT, IDC_CONSUMER_VENT, IDC_CONSUMER_HOT,
              IDC_CONSUMER_TECH, IDC_CONSUMER_HEIGHT, IDC_CONSUMER_DEPTH, IDC_CONSUMER_MARK}) {
            CString text;
            GetDlgItem(id)->GetWindowText(text);
            shown.push_back(text);
        }
        profileEnabled = GetDlgItem(IDC_CONSUMER_PROFILE)->IsWindowEnabled() != FALSE;
        CConsumerPntDlg::OnOK();
    }
};

TEST_F(ConnectionDialogs, TheLoadsAreSummedOverTheConsumersSystems) {
    AbonentInfo info;
    info.SetConnectionObjectId(static_cast<int>(school));
    ShownConsumerDlg dialog(info, model);
    Queue({DialogAnswer(L"OK")});
    ASSERT_EQ(wl::plan::ShowPlanDialog(dialog), IDOK);
    ASSERT_EQ(dialog.shown.size(), 8u);
    EXPECT_EQ(dialog.shown[0], L"Корпус 1");
    // Boxes 1 to 4, each the sum over both systems with four decimals: heat 0.1 + 0.2 = 0.3000,
    // ventilation 0.02 + 0.01 = 0.0300, hot water 0.03 + 0 = 0.0300, technology 0.004 + 0.0005 =
    // 0.0045.
    EXPECT_EQ(std::vector<CString>(dialog.shown.begin() + 1, dialog.shown.begin() + 5),
              (std::vector<CString>{L"0.3000", L"0.0300", L"0.0300", L"0.0045"}));
}

// The example project's model, its sums worked out by connection_plan.py from the file.
TEST_F(ConnectionDialogs, TheLoadsShownAreTheSumsTheModelFileGivesEachConsumer) {
    const std::string file = std::string(KEST_EXAMPLE_DATA) + "/Модель.xml";
    BaseModel::CBaseModel example(config);
    ASSERT_TRUE(BaseModel::CBaseModelArchiver(platform::Utf8ToWide(file).c_str(), example).Load());
    const std::string script =
        (std::filesystem::path(KEST_PLAN_FIXTURE).parent_path() / "connection_plan.py").string();
    for (std::size_t index = 0; index < example.GetConsumerTable().size(); ++index) {
        SCOPED_TRACE(index);
        // The script is given the consumer's position counted from one, whereas the dialog below
        // gets the row's own id. The two need not be equal.
        const auto sums = kest::testing::RunProgram(
            {"/usr/bin/python3", script, "loads", file, std::to_string(index + 1)},
            std::chrono::seconds(120));
        // Stops here if the script fails and prints its error output; otherwise the comparison
        // would only report a puzzling difference in the loads.
        ASSERT_EQ(sums.exitCode, 0) << sums.errors;
        AbonentInfo info;
        info.SetConnectionObjectId(static_cast<int>(example.GetConsumerTable()[index].GetId()));
        ShownConsumerDlg dialog(info, example);
        Queue({DialogAnswer(L"OK")});
        ASSERT_EQ(wl::plan::ShowPlanDialog(dialog), IDOK);
        ASSERT_EQ(dialog.shown.size(), 8u);
        std::string shown;
        // Joins the four loads with spaces and ends the line after the fourth, the exact form of
        // the script's output.
        for (std::size_t box = 1; box < 5; ++box)
            shown += platform::WideToUtf8(dialog.shown[box].GetString()) + (box < 4 ? " " : "\n");
        EXPECT_EQ(shown, sums.output);
    }
}

TEST_F(ConnectionDialogs, ATypedLevelSurvivesASwitchAwayAndBack) {
    // Each case names the level's box, the button that switches to another location, the button
    // that returns, and the expected state. Button 136 returns to the height, 137 to the depth and
    // 138 to the sea level mark, the only one of the three with the profile box disabled.
    const struct {
        const wchar_t* box;
        const wchar_t* away;
        const wchar_t* back;
        wl::ProfInfoType::Location location;
        bool profileEnabled;
    } cases[] = {
        {L"106", L"136", L"137", wl::ProfInfoType::kDepth, true},
        {L"105", L"138", L"136", wl::ProfInfoType::kHeight, true},
        {L"107", L"137", L"138", wl::ProfInfoType::kSeaLevelMark, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box);
        AbonentInfo info;
        info.SetConnectionObjectId(static_cast<int>(garden));
        info.SetDepthHeightMark(c.location);
        ShownConsumerDlg dialog(info, model);
        // All three answers go to one dialog. For the depth: 1.5 is typed into 106, 136 switches
        // to the height, 137 returns to the depth, and OK must still store 1.5.
        Queue({DialogAnswer(c.away, {{c.box, L"1.5"}}), DialogAnswer(c.back), DialogAnswer(L"OK")});
        ASSERT_EQ(wl::plan::ShowPlanDialog(dialog), IDOK);
        EXPECT_EQ(dialog.profileEnabled, c.profileEnabled);
        EXPECT_EQ(info.GetDepthHeightMark(), c.location);
        // The level that was not typed must stay 0, so a value written into the wrong field is
        // caught too.
        const double depth = c.location == wl::ProfInfoType::kDepth ? 1.5 : 0.0;
        const double height = c.location == wl::ProfInfoType::kHeight ? 1.5 : 0.0;
        EXPECT_DOUBLE_EQ(info.GetDepth(), depth);
        EXPECT_DOUBLE_EQ(info.GetHeight(), height);
        if (c.location == wl::ProfInfoType::kSeaLevelMark) {
            EXPECT_DOUBLE_EQ(info.GetSeaLevelMark(), 1.5);
        }
        EXPECT_EQ(CString(info.GetName()), L"Корпус 2");
    }
}

TEST_F(ConnectionDialogs, TheBlackGroundIsTheSecondItemAndCancelKeepsTheChoiceInTheRecord) {
    AbonentInfo info;
    // The choice reaches the record at once, not at OK: the edit returns false, yet the profile
    // type has changed. A caller that must undo a cancelled edit has to keep its own copy.
    Queue({DialogAnswer(L"Отмена", {{L"135", L"Черный"}})});
    EXPECT_FALSE(Connections().EditInfo(info));
    EXPECT_EQ(info.GetProfileType(), wl::ProfInfoType::kExistingSurface);
}

// Reuses the same model and host, and adds only access to the collection whose EditInfo opens the
// source dialog.
class SourceDialogs : public ConnectionDialogs {
protected:
    wl::plan::CSourcePointCollection& Sources() { return draft->GetSourcePointCollection(); }
};

TEST_F(SourceDialogs, ASourceIsChosenByItsMarkingAndAnIdWithoutASourceIsAModelError) {
    AbonentInfo info;
    Queue({DialogAnswer(L"OK"), DialogAnswer(L"Отмена")});
    EXPECT_FALSE(Sources().EditInfo(info));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"Задайте источник!"});
    // Without this the next Boxes would still hold the refusal from the first step.
    platform::Interaction::instance().ClearShownMessages();

    // An id that the model never gave out. It is set, so the refusal differs from that of an empty
    // record, and the name stays empty because there is no source to take it from.
    info.SetConnectionObjectId(4711);
    Queue({DialogAnswer(L"OK"), DialogAnswer(L"Отмена")});
    EXPECT_FALSE(Sources().EditInfo(info));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"Ошибка модели"});
    EXPECT_EQ(CString(info.GetName()), L"");

    // Starts from the record that still holds the unknown id and shows that a choice from the
    // scheme replaces it.
    Queue({DialogAnswer(L"181"), DialogAnswer(L"OK", {{L"1001", L"#1"}}), DialogAnswer(L"OK")});
    EXPECT_TRUE(Sources().EditInfo(info));
    EXPECT_EQ(info.GetConnectionObjectId(), boiler);
    EXPECT_EQ(CString(info.GetName()), L"К-1");
    EXPECT_EQ(CString(info.GetOrdinateText()), L"Котельная");
    // One save for the three edits: the two cancelled ones saved nothing.
    EXPECT_EQ(host.baseModelSaves, 1);
}

}  // namespace
