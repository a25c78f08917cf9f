#pragma once
// A project whose plan ezdxf wrote (calc_project.py) and the plug-in's own commands trace in
// each run: the cross-section drawn by WL_TRACE_CUT, the pipes' marks given by a profile
// WL_PROFILE made; the project's base model names its heating system as the calculation asks.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/ProjectSession.h"

namespace warmlinetest {

class CalcProjectSession : public ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        CopyTestData();
        WriteDrawableSectionLibrary(data());
        SetOptions({"prof-graphics-opt/profile-bottom-offset=2", "mark-opt/use-dynamic-DTM=false"});
        ASSERT_EQ(Python("calc_project.py", {"write", listed.string()}).exitCode, 0);
        Python("hydro_plan.py", {"model", std::string(KEST_EXAMPLE_DATA) + "/Модель.xml",
                                 (project / "Модель.xml").string()});
    }

    static kest::testing::ProgramResult Python(const std::string& script,
                                               const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/" + script};
        command.insert(command.end(), arguments.begin(), arguments.end());
        auto result = kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result;
    }

    // The lines that draw section "12" beside the plan.
    static std::string SectionDrawn() {
        return "WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\" 219=12\n-300,-300\n";
    }

    // The lines that trace the plan: its section drawn, then the profile of the whole trace
    // inserted at (500, 500).
    static std::string Traced() {
        return SectionDrawn() + "WL_PROFILE\nСоздать\n0,0\n100,0\n100,80\n\n500,500\n[OK@115]\n";
    }

    // The plan traced, `lines` run after, the plan saved.
    std::string RunTraced(const std::string& lines) { return RunOnPlan(Traced() + lines); }

    // The script's lines on the plan, the plan saved.
    std::string RunOnPlan(const std::string& lines) {
        Script(lines);
        const auto run =
            Run(KEST_WARMLINE, {"--open", listed.string(), "--save", saved.string(), "--echo"});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        printed = run.output;
        return printed;
    }

    // The test calculation from a copy of the plug-in with the calculation module beside it,
    // on the traced plan, `answers` answering its result dialog; the plan saved.
    kest::testing::ProgramResult RunTestCalculation(const std::string& answers = "") {
        const std::filesystem::path plugIn = calculationFolder / "Warmline.arx";
        std::filesystem::create_directories(calculationFolder);
        std::filesystem::copy_file(KEST_WARMLINE, plugIn);
        std::filesystem::copy_file(KEST_TEST_PXF_CALC, calculationFolder / "TestPXFCalc.dll");
        const kest::testing::ScopedEnv siblings(
            "KEST_MODULE_PATH", std::filesystem::path(KEST_WARMLINE).parent_path().string());
        Script(Traced() + "WL_TEST_PXFCALC\n" + answers);
        auto run =
            Run(plugIn.string(), {"--open", listed.string(), "--save", saved.string(), "--echo"});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run;
    }

    std::filesystem::path saved = folder / "saved.dxf";
    std::filesystem::path calculationFolder = folder / "Плагин";
    std::string printed;
};

}  // namespace warmlinetest
