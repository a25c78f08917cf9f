/*
 * Runs the device dialogs inside the cadhost program, driven by a script file, and checks the
 * lines it prints. A script names a command, gives its inputs and then answers the dialogs in the
 * order they open. Every run is a new process, while the catalogue cache and the registry folder
 * belong to the fixture, so what one run stores is there for the next run in the same test. The
 * last test also saves the drawing and inspects it with a separate Python script.
 */
#include <gtest/gtest.h>

#include <string>

#include "bom/catalogue/CatalogueCache.h"
#include "bom/tests/BesideTests.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec_testing::Beside;

// The device dialogs shown in the headless session and answered by its script.
class DeviceDialogsCadhost : public testing::Test {
protected:
    void SetUp() override {
        spec::DevicesMap devices;
        // The rows differ only in Dn, so the printed 15 or 20 tells which one a script picked.
        devices[L"Кран"][L"k.xls"].tables = {
            {L"Краны", {{{L"ГОСТ", L"1"}, {L"Dn", L"15"}}, {{L"ГОСТ", L"1"}, {L"Dn", L"20"}}}}};
        ASSERT_TRUE(spec::SaveCatalogueCache(CString(folder.Wide("cache.xml").c_str()), devices));
    }

    std::string path(const char* name) const { return (folder / name).string(); }

    // The script file is rewritten on each call, so one test can run several scripts in turn.
    // Extra arguments go to the end of the command line.
    kest::testing::ProgramResult run(const std::string& script,
                                     const std::vector<std::string>& more = {}) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        std::vector<std::string> command{
            Beside("cadhost").string(),      "--load",   "KestSpec.dll", "--load",
            KEST_DEVICE_DIALOG_CHECK_MODULE, "--script", path("run.scr")};
        command.insert(command.end(), more.begin(), more.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    // The exit code is checked first, so a crashed or failed run shows its output and errors
    // instead of just a missing text. The expected text may stand anywhere in the output.
    void expect(const std::string& script, const std::string& printed) {
        const auto result = run(script);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_NE(result.output.find(printed), std::string::npos) << result.output;
    }

    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
};

TEST_F(DeviceDialogsCadhost, TheConstructorGivesTheChosenRow) {
    // An answer names the button and the dialog, then the control values. Rows are counted from 1,
    // so #2 is the one with Dn 20.
    expect("DEVCHOOSE\n" + path("cache.xml") + "\n" + path("filter.xml") + "\n[OK@117] 123=#2\n",
           "=> chosen 1 [Кран]\n=> cell [Dn]=[20]\n=> cell [ГОСТ]=[1]");
}

TEST_F(DeviceDialogsCadhost, TheViewDialogGivesTheViewAndRemembersTheScale) {
    // The denominator 50 is printed as the scale 1 / 50 = 0.02.
    expect("DEVVIEW\n" + path("none.dxf") + "\n[OK@126] 137=Сбоку 156=50\n",
           "=> view 1 1 [Сбоку] scale 0.02");
    // This script sets no scale, so the second process relies on the one the first stored in the
    // shared folder.
    expect("DEVVIEW\n" + path("none.dxf") + "\n[OK@126]\n", "=> view 1 1 [Сбоку] scale 0.02");
}

// The scale combo stands after "Масштаб:" and "1 :": either label names it.
TEST_F(DeviceDialogsCadhost, TheScaleComboIsNamedByTheLabelsBeforeIt) {
    expect("DEVVIEW\n" + path("none.dxf") + "\n[OK@126] 137=Сбоку Масштаб=50\n",
           "=> view 1 1 [Сбоку] scale 0.02");
    // This label contains a space, so it needs quotes to stay one name.
    expect("DEVVIEW\n" + path("none.dxf") + "\n[OK@126] 137=Сбоку \"1 :\"=50\n",
           "=> view 1 1 [Сбоку] scale 0.02");
}

TEST_F(DeviceDialogsCadhost, ThePropertyDialogTakesANewChoice) {
    // The property dialog is answered twice: choose opens the catalogue dialog, row #1 is taken
    // there, and the last OK accepts the property dialog with the new device.
    expect("DEVPROPS\n" + path("cache.xml") + "\n[Выбрать@130]\n[OK@117] 123=#1\n[OK@130]\n",
           "=> props 1 [Кран]\n=> cell [Dn]=[15]\n=> cell [ГОСТ]=[1]");
}

TEST_F(DeviceDialogsCadhost, TheComplexDialogNamesTheComplex) {
    expect("DEVCOMPLEX\n[OK@143] 160=\"Узел 1\" 161=Камера\n", "=> complex 1 [Узел 1] [Камера]");
    // The name typed before Cancel is dropped, and the earlier one is printed.
    expect("DEVCOMPLEX\n[Cancel@143] 160=\"Узел 1\"\n", "=> complex 0 [прежнее] []");
}

TEST_F(DeviceDialogsCadhost, TheEditorDrawsTheOpenedViewWithTheChosenValues) {
    // After the two dialogs the script goes on with points for the command line; 5,6 is where the
    // view is placed, which the saved drawing must confirm.
    const auto result = run("DEVEDIT\n" + path("cache.xml") +
                                "\n[OK@118] 131=*Изделия/Кран/1/План 112= 115=\n"
                                "[OK@117] 123=#2\n5,6\n\n0,0\n",
                            {"--save", path("drafted.dxf")});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("=> edit 1\n=> view [Кран] [1] [План]"), std::string::npos)
        << result.output;
    // Reading the saved file with a separate program checks what was really drawn, and not only
    // what the command reported.
    const auto blocks = kest::testing::RunProgram(
        {"/usr/bin/python3",
         (std::filesystem::path(KEST_TEST_DATA).parent_path() / "block_oracle.py").string(),
         path("drafted.dxf")},
        std::chrono::seconds(120));
    ASSERT_EQ(blocks.exitCode, 0) << blocks.errors;
    EXPECT_NE(blocks.output.find("1План201"), std::string::npos) << blocks.output;
    EXPECT_NE(
        blocks.output.find("\t5.0000\t6.0000\t0.0000\n\tCIRCLE\t0.0000\t0.0000\t0.0000\t10.0000"),
        std::string::npos)
        << blocks.output;
}

}  // namespace
