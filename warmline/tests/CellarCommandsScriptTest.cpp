// The cellar commands in cadhost: WL_DEZUDI_EDIT asks again for a point outside every
// profile and shows the cellar dialog of the frame picked; WL_DEZUDI_TEMPLATE saves the data
// folder's templates only on OK and says when their file cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/profile-objects/tests/CheckModuleScript.h"
#include "warmline/tests/PluginSession.h"

namespace {

constexpr const char* kNotFound = "В указанной точке профиль не найден!";
constexpr const char* kNotSaved =
    "\nНе удалось сохранить изменения шаблонов! \t\t\t\t\t\t\t  \nВозможно, файл защищен от "
    "записи.";

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class CellarCommandsScript : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        // A data folder the whole configuration loads from, with the cellar templates "Б" and "А".
        CopyTestData();
        Script("PWDRAW");
        ASSERT_EQ(Run(KEST_PROFILE_CHECK_MODULE, {"--save", drawn.string()}).exitCode, 0);
    }

    kest::testing::ProgramResult RunOnFrame(const std::string& lines) const {
        Script(lines);
        auto run = Run(KEST_WARMLINE, {"--open", drawn.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run;
    }

    // The frame with the traces of profile_traces.py, and the template of kPipeMarks.
    void WriteTraces() const;
    // The cellar's marks in the saved drawing, checked against numpy's.
    std::string FilledMarks() const {
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/cellar_fill.py", "check",
             saved.string(), "30"});
        EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
        return read.output;
    }

    // The cellar's texts as saved: handle, insertion point and text of each.
    static std::string CellarTexts(const std::filesystem::path& drawing) {
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/cellar_fill.py", "cellar",
             drawing.string(), "30"});
        EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
        return read.output;
    }
    // The cellar chosen and filled, then the trace from station 70 to 120 moved a metre up
    // with "dynamic-update" as given.
    void MoveATraceUnderAFilledCellar(bool dynamicUpdate);

    proftest::TurnedFrame frame;
    std::filesystem::path drawn = folder / "drawn.dxf";
    std::filesystem::path traced = folder / "traced.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
    std::filesystem::path filled = folder / "filled.dxf";
};

TEST_F(CellarCommandsScript, EditAsksAgainOutsideAProfileAndItsDialogCancelledSaysNothing) {
    const auto run = RunOnFrame("WL_DEZUDI_EDIT\n-500,-500\n" + frame.At(50.0, 105.0) +
                                "\n[Отмена@9]\nWL_DEZUDI_EDIT\n");
    EXPECT_EQ(Count(run.output, kNotFound), 1U) << run.output;
    EXPECT_EQ(Count(run.output, "Command: WL_DEZUDI_EDIT"), 2U) << run.output;
}

TEST_F(CellarCommandsScript, TemplatesAreSavedOnOkAndAFileThatCannotBeWrittenIsSaid) {
    const auto cancelled = RunOnFrame("WL_DEZUDI_TEMPLATE\n[Отмена@9]");
    EXPECT_EQ(Count(cancelled.output, "Не удалось сохранить"), 0U) << cancelled.output;
    // The templates file is a folder: nothing can be written in its place, and the dialog
    // says first that it has no templates.
    std::filesystem::remove(data() / "Подвал.xml");
    std::filesystem::create_directories(data() / "Подвал.xml");
    const auto confirmed = RunOnFrame("WL_DEZUDI_TEMPLATE\n[OK@Kest]\n[OK@9]");
    EXPECT_EQ(Count(confirmed.output, kNotSaved), 1U) << confirmed.output;
}

TEST_F(CellarCommandsScript, TemplatesConfirmedAreWrittenForAnotherReader) {
    const auto confirmed = RunOnFrame("WL_DEZUDI_TEMPLATE\n[OK@9]");
    EXPECT_EQ(Count(confirmed.output, "Не удалось сохранить"), 0U) << confirmed.output;
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); "
         "print(r.tag, *[d.get('name') for d in r.findall('dezudi')])",
         (data() / "Подвал.xml").string()});
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, "cellars А Б\n");
}

// A template of one section: the pipe marks at the ends of the traces, two decimals.
constexpr const char* kPipeMarks = R"(<?xml version="1.0" encoding="utf-8" ?>
<cellars>
<dezudi name="Трубы">
<version>3</version>
<part>
<title>Отметки трубы</title>
<cell_data data_type="0">
<source name="Трасса"><place>Концы</place></source>
<data name="Трасса"><place>Отметки</place></data>
<merge-by-data>false</merge-by-data>
<merge-by-up-data>false</merge-by-up-data>
<separator>0</separator>
</cell_data>
<head-type>7</head-type>
<add-data>
<cell_data_prec>2,0</cell_data_prec>
<cell_data_prec>2,0</cell_data_prec>
<cell_data_multiplicity>0,00000000</cell_data_multiplicity>
<cell_data_multiplicity>0,00000000</cell_data_multiplicity>
<last_sign_digit>false</last_sign_digit>
<additional_params></additional_params>
</add-data>
<height>10,000000</height>
<head-dist>9,000000</head-dist>
<head-show>true</head-show>
<work-border-opt></work-border-opt>
<work-range-delta-x>0,000000</work-range-delta-x>
<work-range-delta-y>0,000000</work-range-delta-y>
<work-line-opt></work-line-opt>
<work-text-opt></work-text-opt>
<work-text-pos>1</work-text-pos>
<work-text-align>0</work-text-align>
<head-border-opt></head-border-opt>
<head-cell-width>60,000000</head-cell-width>
<head-line-opt></head-line-opt>
<head-text-opt></head-text-opt>
<head-text-pos>1</head-text-pos>
<head-text-align>1</head-text-align>
<head-text-offset>1,0</head-text-offset>
</part>
</dezudi>
</cellars>
)";

void CellarCommandsScript::WriteTraces() const {
    kest::testing::WriteBytes(data() / "Подвал.xml", kPipeMarks);
    const auto write = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_TRACE_TESTS) + "/profile_traces.py", "write",
         drawn.string(), traced.string(), "30"});
    ASSERT_EQ(write.exitCode, 0) << write.errors;
}

// Where two traces meet, both marks.
constexpr const char* kTraceMarks =
    "10.000 105,00106,00\n40.000 106,00105,40\n60.000 105,00\n70.000 105,00\n"
    "120.000 104,00\n";

// The template chosen by WL_DEZUDI_EDIT is kept by the profile; WL_DEZUDI_UPDATE lays the
// cellar under the frame and fills it with the pipe marks the traces give, as numpy finds
// them.
TEST_F(CellarCommandsScript, ATemplateChosenFillsTheCellarWithThePipeMarks) {
    WriteTraces();
    Script("WL_DEZUDI_EDIT\n" + frame.At(50.0, 105.0) + "\n[OK@9] 148= 111/1=Трубы\n" +
           "WL_DEZUDI_UPDATE\n" + frame.At(50.0, 105.0));
    const auto run = Run(KEST_WARMLINE, {"--open", traced.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(Count(run.output, "\nПодвал успешно обновлен!"), 1U) << run.output;
    EXPECT_EQ(FilledMarks(), kTraceMarks);
}

// With the dialog asked for, WL_DEZUDI_UPDATE lets the user choose, whatever the profile keeps.
TEST_F(CellarCommandsScript, UpdateShowsTheDialogWhenTheOptionsAskForIt) {
    WriteTraces();
    Script("");
    ASSERT_EQ(Run(KEST_WARMLINE, {"--open", traced.string()}).exitCode, 0);
    SetOptions({"dezudi-opt/show-tmpl-dlg=true"});
    Script("WL_DEZUDI_UPDATE\n" + frame.At(50.0, 105.0) + "\n[OK@9] 148= 111/1=Трубы");
    const auto run = Run(KEST_WARMLINE, {"--open", traced.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(Count(run.output, "\nПодвал успешно обновлен!"), 1U) << run.output;
    EXPECT_EQ(FilledMarks(), kTraceMarks);
}

void CellarCommandsScript::MoveATraceUnderAFilledCellar(bool dynamicUpdate) {
    WriteTraces();
    Script("WL_DEZUDI_EDIT\n" + frame.At(50.0, 105.0) + "\n[OK@9] 148= 111/1=Трубы\n" +
           "WL_DEZUDI_UPDATE\n" + frame.At(50.0, 105.0));
    ASSERT_EQ(Run(KEST_WARMLINE, {"--open", traced.string(), "--save", filled.string()}).exitCode,
              0);
    SetOptions({std::string("dezudi-opt/dynamic-update=") + (dynamicUpdate ? "true" : "false")});
    Script("MOVE\n" + frame.At(100.0, 104.4) + "\n\n" + frame.At(0.0, 100.0) + "\n" +
           frame.At(0.0, 101.0));
    const auto run = Run(KEST_WARMLINE, {"--open", filled.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
}

// The moved trace's marks are in the cellar at once, as numpy finds them.
TEST_F(CellarCommandsScript, AMovedTraceChangesTheCellarWhenItIsUpdatedDynamically) {
    MoveATraceUnderAFilledCellar(true);
    EXPECT_EQ(FilledMarks(),
              "10.000 105,00106,00\n40.000 106,00105,40\n60.000 105,00\n70.000 106,00\n"
              "120.000 105,00\n");
}

// Without the option the cellar is saved as it was filled, though the trace has moved.
TEST_F(CellarCommandsScript, AMovedTraceLeavesTheCellarAsItWasWithoutDynamicUpdate) {
    MoveATraceUnderAFilledCellar(false);
    const std::string before = CellarTexts(filled);
    EXPECT_NE(before, "");
    EXPECT_EQ(CellarTexts(saved), before);
    const auto moved = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/cellar_fill.py", "check",
         saved.string(), "30"});
    EXPECT_EQ(moved.exitCode, 1) << moved.output;
}

}  // namespace
