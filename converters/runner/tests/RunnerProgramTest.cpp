/*
 * Starts the built runner as a process of its own on exchange files and judges it by its exit code
 * and by what the file holds afterwards. Written saves maps in C++ and lets a Python script copy
 * them with changes, Run starts the runner on the copy, and Check lets the same script compare the
 * outcome. The double and its script have to be in place before the runner starts, because the
 * child finds both through what the test has set up. The last test runs the application class
 * inside the test process instead, where the message box can be observed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "converters/runner/ZuluRunnerApp.h"
#include "converters/runner/tests/ZuluDouble.h"
#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/PumpPlant.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "platform/base/files/ProcessApi.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"

namespace zuluRunner {
namespace {

namespace fs = std::filesystem;
using kest::testing::ProgramResult;
using kest::testing::RunProgram;
using testing::MapOf;

// Called either as "copy" with source, target and changes, or as "check" with file, error text, id
// and an optional "results".
const std::string kExchange = std::string(KEST_TEST_DATA) + "/exchange_file.py";

// Segments 4 and 5 lead from element 1 over 2 to 3, while node 6 is joined to none. Tests rely on
// the positions: index 2 is the customer, and id 4 is a segment.
std::vector<CStringRecord> HeatMaps() {
    termo::CTrassSegment first;
    first.SetBegin_uch(1);
    first.SetEnd_uch(2);
    termo::CTrassSegment second;
    second.SetBegin_uch(2);
    second.SetEnd_uch(3);
    return {MapOf(termo::CTermoSource(), 1),
            MapOf(termo::CPumpPlant(), 2),
            MapOf(termo::CCustomer(), 3),
            MapOf(first, 4),
            MapOf(second, 5),
            MapOf(termo::CNode(), 6)};
}

std::vector<CStringRecord> WaterMaps() {
    hydro::CZuluPipeSegment pipe;
    pipe.SetBegin_uch(1);
    pipe.SetEnd_uch(2);
    // The pipe stands before the two elements it joins; the test of the calling order depends on
    // this.
    return {MapOf(pipe, 3), MapOf(hydro::CZuluWaterSource(), 1), MapOf(hydro::CZuluHydroNode(), 2)};
}

CStringRecord HeatSystem() {
    CStringRecord system;
    // The default conditions bring the taskType entry along, so this record alone is enough for a
    // run.
    termo::TaskConditions().ToMap(system);
    return system;
}

CStringRecord WaterSystem() {
    CStringRecord system;
    hydro::TaskConditions().ToMap(system);
    return system;
}

// The runner started as the plug-in starts it, on a file Python wrote, with the double
// registered in the test's registry.
class RunnerProgram : public ::testing::Test {
protected:
    // The blank and the Cyrillic letters put every path made from m_folder to the test. Members
    // are initialised in the order of their declaration, so m_temp has to stay declared before
    // m_folder, which uses its path.
    RunnerProgram() : m_folder(m_temp.Path() / "Гидро расчет") { fs::create_directory(m_folder); }

    // Python's copy of the maps at `file`, with its changes of the system entries.
    fs::path Written(const std::vector<CStringRecord>& maps, const CStringRecord& system,
                     std::vector<std::string> changes = {},
                     const std::string& file = "ГидроРасчет 1.xml") {
        // Kept outside m_folder under another name, so the runner only meets the copy that Python
        // wrote.
        const fs::path source = m_temp.Path() / "source.xml";
        EXPECT_TRUE(CHydroObjHolder(source.wstring()).Save(maps, system));
        const fs::path target = m_folder / file;
        std::vector<std::string> command = {"/usr/bin/python3", kExchange, "copy", source.string(),
                                            target.string()};
        // A change "key=value" sets a system entry and "-key" removes it: "-taskType" leaves the
        // file without a task type.
        command.insert(command.end(), changes.begin(), changes.end());
        // A non-fatal check, because the fatal ASSERT macros of gtest cannot be used in a function
        // that returns a value.
        EXPECT_EQ(RunProgram(command).exitCode, 0);
        return target;
    }

    static int Run(const fs::path& file) {
        const ProgramResult run = RunProgram({KEST_ZULU_RUNNER, file.string()});
        // Tells a runner that did not start from one that ended with an unexpected code.
        EXPECT_TRUE(run.ran);
        return run.exitCode;
    }

    // Python's verdict on the file: empty when it agrees.
    static std::string Check(const fs::path& file, const std::string& error, const std::string& id,
                             bool results) {
        std::vector<std::string> command = {"/usr/bin/python3", kExchange, "check",
                                            file.string(),      error,     id};
        // Passed by the tests where the calculation is expected to succeed, as only then are there
        // calculated values to look for.
        if (results) command.push_back("results");
        const ProgramResult check = RunProgram(command);
        // The script's own output becomes the return value, so a failed comparison with "" prints
        // the reason.
        return check.exitCode == 0 ? std::string() : check.output + check.errors;
    }

    testing::ZuluDouble m_double;
    kest::testing::TempFolder m_temp;
    fs::path m_folder;
};

TEST_F(RunnerProgram, CalculatesAHeatNetworkInAFolderWithBlanksAndCyrillic) {
    const fs::path file = Written(HeatMaps(), HeatSystem());
    EXPECT_EQ(Run(file), CZuluRunnerApp::kCalculated);
    // A successful run leaves an empty error text and the id -1 in the file, besides the results.
    EXPECT_EQ(Check(file, "", "-1", true), "");
}

TEST_F(RunnerProgram, CalculatesAWaterNetwork) {
    const fs::path file = Written(WaterMaps(), WaterSystem());
    EXPECT_EQ(Run(file), CZuluRunnerApp::kCalculated);
    EXPECT_EQ(Check(file, "", "-1", true), "");
}

TEST_F(RunnerProgram, ASecondRunOverwritesTheFirstOutcome) {
    const fs::path file = Written(HeatMaps(), HeatSystem());
    // The first run has to leave a text and id 5 behind, so that the second has something to
    // replace.
    m_double.Script("error 12 5 0 0\n");
    EXPECT_EQ(Run(file), CZuluRunnerApp::kErrorWritten);
    EXPECT_EQ(Check(file, "Потребитель отключен по подающему", "5", false), "");
    // Writing an empty script truncates the script file, so the earlier report is gone for the
    // next run.
    m_double.Script("");
    EXPECT_EQ(Run(file), CZuluRunnerApp::kCalculated);
    EXPECT_EQ(Check(file, "", "-1", true), "");
}

TEST_F(RunnerProgram, FailuresAreWrittenIntoTheFile) {
    struct Case {
        const char* what;
        std::vector<std::string> changes;
        std::vector<CStringRecord> maps;
        std::string script;
        std::string error;
        std::string id;
    };
    std::vector<CStringRecord> typeFive = HeatMaps();
    // Index 2 is the customer. Type 5 is a gap in the heat table, so the whole network is refused
    // and not just this object.
    typeFive[2][L"ObjType"] = L"5";
    // The task type is read like a C number: " 2abc" counts as 2, while "x" gives no number and is
    // an error. Leftover "old" and 9 must give way to an empty text and -1. Of two heat reports
    // the first one, on object 4, is written; of three water reports the last one, on object 3. A
    // failing call of the component yields the same message as a missing component.
    const Case cases[] = {
        {"no task type", {"-taskType"}, HeatMaps(), "", "Не найден тип запускаемой задачи!", "-1"},
        {"blank and letters", {"taskType= 2abc"}, HeatMaps(), "", "", "-1"},
        {"a letter",
         {"taskType=x"},
         HeatMaps(),
         "",
         "Не удалось определить задачу расчетной модели!",
         "-1"},
        {"no obj", {}, {}, "", "Не удалось создать объекты сети в расчетной модели!", "-1"},
        {"heat type 5",
         {},
         typeFive,
         "",
         "Не удалось создать объекты сети в расчетной модели!",
         "-1"},
        {"a stale outcome", {"error=old", "ID=9"}, HeatMaps(), "", "", "-1"},
        {"heat reports",
         {},
         HeatMaps(),
         "error 1 4 0 0 Dpod\nerror 2 1 0 0\n",
         "Неверное значение поля: Внутpенний диаметp подающего тpубопpовода, м",
         "4"},
        {"water reports",
         {"taskType=1"},
         WaterMaps(),
         "error 3 1 0 0\nerror 19 2 0 0\nerror 602 3 0 0\n",
         "Давление на всасе насоса ниже допустимого",
         "3"},
        {"a failing call",
         {},
         HeatMaps(),
         "fail\n",
         "Не установлен компонент ZuluNetTools!\nhttps://zulu.vendor.example",
         "-1"},
    };
    for (const Case& c : cases) {
        // Written for every row, also when empty, or the reports of the previous row would stay in
        // force.
        m_double.Script(c.script);
        // A row gets water conditions only if its single change is "taskType=1"; a new water row
        // has to keep to that or its maps will meet heat conditions.
        const bool water = c.changes.size() == 1 && c.changes[0] == "taskType=1";
        const fs::path file = Written(c.maps, water ? WaterSystem() : HeatSystem(), c.changes);
        // An empty expected text stands for success and decides both the exit code and, below,
        // whether results are looked for.
        EXPECT_EQ(Run(file),
                  c.error.empty() ? CZuluRunnerApp::kCalculated : CZuluRunnerApp::kErrorWritten)
            << c.what;
        EXPECT_EQ(Check(file, c.error, c.id, c.error.empty()), "") << c.what;
    }
}

TEST_F(RunnerProgram, AFileItCannotReadIsLeftAsItIs) {
    // The first document never closes its root, the second is well formed but has another root
    // element, and the third is a byte order mark with nothing behind it.
    const std::string broken[] = {"<zuluBridge><obj><ObjType>2</obj>",
                                  "<?xml version=\"1.0\"?><other><obj><ID>1</ID></obj></other>",
                                  "\xEF\xBB\xBF"};
    for (const std::string& bytes : broken) {
        const fs::path file = m_folder / "broken.xml";
        kest::testing::WriteBytes(file, bytes);
        const ProgramResult run = RunProgram({KEST_ZULU_RUNNER, file.string()});
        EXPECT_EQ(run.exitCode, CZuluRunnerApp::kFileFailed) << bytes;
        EXPECT_NE(run.errors.find("Ошибка в файле XML!"), std::string::npos) << bytes;
        // Compared byte by byte, so even a rewrite with the same meaning would fail.
        EXPECT_EQ(kest::testing::ReadBytes(file), bytes);
    }
    // A path that does not exist ends with the same code, and the runner must not create the file
    // on the way.
    const fs::path missing = m_folder / "none.xml";
    EXPECT_EQ(Run(missing), CZuluRunnerApp::kFileFailed);
    EXPECT_FALSE(fs::exists(missing));
}

// The path is everything after the program: quotes stay, so a quoted path is not found.
TEST_F(RunnerProgram, TheCommandLineIsThePathVerbatim) {
    const fs::path file = Written(HeatMaps(), HeatSystem());
    // The quotes are part of the argument itself here, so the runner looks for a file whose name
    // contains them.
    const ProgramResult quoted = RunProgram({KEST_ZULU_RUNNER, "\"" + file.string() + "\""});
    EXPECT_EQ(quoted.exitCode, CZuluRunnerApp::kFileFailed);
    // The check has to disagree: no run reached the file, so it holds no outcome.
    EXPECT_NE(Check(file, "", "-1", false), "");
    // With no argument at all the path is empty, which counts as a file failure too.
    EXPECT_EQ(RunProgram({KEST_ZULU_RUNNER}).exitCode, CZuluRunnerApp::kFileFailed);
}

// Started as the dialog starts it: the quoted program, one blank, the path unquoted. A
// component that hangs is ended by its process id, one that crashes ends the runner; the
// file keeps what was written before either way.
TEST_F(RunnerProgram, AHangingOrCrashingComponentLeavesTheFileAsItWas) {
    for (const char* script : {"hang\n", "crash\n"}) {
        m_double.Script(script);
        const fs::path file = Written(HeatMaps(), HeatSystem());
        // Taken before the start, as the reference for the comparison after the process has ended.
        const std::string before = kest::testing::ReadBytes(file);
        // Not const, because CreateProcessW may write into the command line buffer it is given.
        std::wstring commandLine = L"\"" + platform::Utf8ToWide(KEST_ZULU_RUNNER) + L"\" " +
                                   platform::Utf8ToWide(file.string());
        PROCESS_INFORMATION started;
        STARTUPINFOW startup;
        ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &started));
        if (std::string(script) == "hang\n") {
            // The timeout after 200 ms shows that the runner is still alive, so what follows
            // really ends a hanging process.
            EXPECT_EQ(WaitForSingleObject(started.hProcess, 200), WAIT_TIMEOUT);
            EXPECT_TRUE(TerminateProcess(started.hProcess, 9));
        }
        // TerminateProcess may return before the process is gone, so the exit code and the file
        // are read only after this wait.
        EXPECT_EQ(WaitForSingleObject(started.hProcess, INFINITE), WAIT_OBJECT_0);
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeProcess(started.hProcess, &code));
        // Only success is ruled out, since a terminated and a crashed process end with different
        // codes.
        EXPECT_NE(code, static_cast<DWORD>(CZuluRunnerApp::kCalculated)) << script;
        EXPECT_TRUE(CloseHandle(started.hProcess));
        EXPECT_EQ(kest::testing::ReadBytes(file), before) << script;
    }
}

// The double, loaded by the runner, writes its calls into the file the environment names.
TEST_F(RunnerProgram, TheComponentSeesTheWaterNetworkInTheFilesOrder) {
    const fs::path log = m_temp.Path() / "calls.txt";
    // Set before the runner starts, because a child process gets its environment at its start.
    const kest::testing::ScopedEnv logged("KEST_ZULU_DOUBLE_LOG", log.string());
    const fs::path file = Written(WaterMaps(), WaterSystem());
    EXPECT_EQ(Run(file), CZuluRunnerApp::kCalculated);
    const std::string calls = kest::testing::ReadBytes(log);
    // Both lines are searched for as one text, which proves that pipe 3, of type 8, is the first
    // object made after the network is initialised.
    const size_t start = calls.find("InitNetwork 2\nCreateNetObject 3 8 ");
    ASSERT_NE(start, std::string::npos) << calls;
    EXPECT_LT(start, calls.find("CreateNetObject 1 1 "));
    // The default water conditions ask for task 1, and a start id is handed over only for task 2,
    // so no SetStartID may appear.
    EXPECT_NE(calls.find("SetPoverkaFixed 0\nExecute 1 1\n"), std::string::npos);
    EXPECT_EQ(calls.find("SetStartID"), std::string::npos);
}

TEST(RunnerProgramUnregistered, AMissingComponentIsWrittenIntoTheFile) {
    // Built with false, the double registers no task classes. This is why the test does without
    // the fixture, whose double is registered.
    const testing::ZuluDouble unregistered(false);
    const kest::testing::TempFolder folder;
    const fs::path file = folder.Path() / "exchange.xml";
    ASSERT_TRUE(CHydroObjHolder(file.wstring()).Save(HeatMaps(), HeatSystem()));
    const ProgramResult run = RunProgram({KEST_ZULU_RUNNER, file.string()});
    EXPECT_EQ(run.exitCode, CZuluRunnerApp::kErrorWritten);
    std::vector<CStringRecord> objects;
    CStringRecord system;
    ASSERT_TRUE(CHydroObjHolder(file.wstring()).Load(objects, system));
    EXPECT_EQ(system[L"error"],
              CString(L"Не установлен компонент ZuluNetTools!\nhttps://zulu.vendor.example"));
    EXPECT_EQ(system[L"ID"], CString(L"-1"));
    // The outcome goes into the system entries only; the objects have to come back exactly as they
    // were saved.
    EXPECT_EQ(objects, HeatMaps());
}

TEST(RunnerApp, AFileItCannotWriteBackIsToldInABox) {
    const testing::ZuluDouble zulu;
    const kest::testing::TempFolder folder;
    const fs::path file = folder.Path() / "ГидроРасчет.xml";
    const std::wstring path = platform::Utf8ToWide(file.string());
    ASSERT_TRUE(CHydroObjHolder(path).Save(HeatMaps(), HeatSystem()));
    zulu.Script("error 18 3 0 0\n");
    // The Interaction instance is shared by the whole process, so boxes shown by earlier tests
    // would spoil the count below.
    platform::Interaction::instance().ClearShownMessages();
    {
        // The limit lasts only for this block: the file is saved in full before it, and only the
        // writing back by the application runs into it.
        const kest::testing::FileSizeLimit limit(64);
        CZuluRunnerApp app;
        // The application gets a bare pointer into the string, so path has to outlive app.
        app.m_lpCmdLine = path.c_str();
        // In MFC a false return means that no message loop is run; the outcome is the code from
        // ExitInstance.
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.ExitInstance(), CZuluRunnerApp::kFileFailed);
    }
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // The box carries the error of the calculation, which would otherwise be lost as it could not
    // be written.
    EXPECT_EQ(shown[0].text, L"Потребитель отключен");
    std::vector<CStringRecord> objects;
    CStringRecord system;
    ASSERT_TRUE(CHydroObjHolder(path).Load(objects, system));
    // The failed write must leave the old file whole: no error entry, and as many objects as
    // before.
    EXPECT_FALSE(system.contains(L"error"));
    EXPECT_EQ(objects.size(), HeatMaps().size());
}

}  // namespace
}  // namespace zuluRunner
