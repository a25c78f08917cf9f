/*
 * Both calculation exports are run as commands in a child program, and the tests judge them by the
 * text they print. Each test stops the export at a different stage: no project, a failed tracing,
 * or a plan without traces. Besides the expected message, the tests look for the absence of texts
 * from other stages, which shows that the export went no further and gave no second reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// The calculation exports on the project's drawing and on one outside every project.
class ExportScript : public warmlinetest::ProjectSession {
protected:
    // An export that refuses to run still has to end the program with exit code 0; the refusal
    // shows only in the returned text.
    std::string Output(const std::string& command, const std::filesystem::path& drawing) {
        const kest::testing::ProgramResult result = Command(command, drawing, "");
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }

    // Overwrites the project's own plan, so it has to run before the command. A failed assertion
    // leaves only this helper, and the calling test goes on.
    void WriteTracedPlan() const {
        const kest::testing::ProgramResult written = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/traced_project.py", "write",
             listed.string(), "12"},
            std::chrono::seconds(120));
        ASSERT_EQ(written.exitCode, 0) << written.errors;
    }

    // The search resumes one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

// The refusal must come exactly once, under the Russian and the English command names alike.
TEST_F(ExportScript, OutsideAProjectNeitherExportBuildsAModelNorAsksForAFile) {
    for (const char* command : {"ВЛ_СТАРТ_ЭКСП", "ВЛ_ПХФ_ЭКСП", "WL_START_EXP", "WL_PXF_EXP"}) {
        SCOPED_TRACE(command);
        const std::string output = Output(command, other);
        EXPECT_EQ(Count(output, "Нет активного проекта для выполнения экспорта!"), 1u) << output;
        EXPECT_EQ(output.find("Не удалось собрать"), std::string::npos) << output;
        EXPECT_EQ(output.find("трассировку"), std::string::npos) << output;
        EXPECT_EQ(output.find("PXF Files"), std::string::npos) << output;
    }
}

// The project's plan has traces whose cross-section the project lacks: the tracing says why it
// stops, and the export adds nothing of its own.
TEST_F(ExportScript, AFailedTracingEndsEitherExportWithTheTracingsOwnMessage) {
    // One plan serves both commands, as each run only opens it.
    WriteTracedPlan();
    for (const char* command : {"ВЛ_СТАРТ_ЭКСП", "ВЛ_ПХФ_ЭКСП"}) {
        SCOPED_TRACE(command);
        const std::string output = Output(command, listed);
        // The leading line break requires the message to start a line of its own.
        EXPECT_NE(output.find("\nНе удалось выполнить трассировку модели!"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("Нет активного проекта"), std::string::npos) << output;
        EXPECT_EQ(output.find("грунтов"), std::string::npos) << output;
        EXPECT_EQ(output.find("Экспорт в"), std::string::npos) << output;
        EXPECT_EQ(output.find("PXF Files"), std::string::npos) << output;
        EXPECT_EQ(output.find("Команда прервана"), std::string::npos) << output;
    }
}

// Without traces no full model is built.
TEST_F(ExportScript, APlanWithoutTracesStopsAtTheFullModel) {
    // The plan stays as the fixture made it; WriteTracedPlan is deliberately not called.
    for (const char* command : {"ВЛ_СТАРТ_ЭКСП", "ВЛ_ПХФ_ЭКСП"}) {
        SCOPED_TRACE(command);
        const std::string output = Output(command, listed);
        EXPECT_NE(output.find("Не удалось собрать полную модель проекта!"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("Экспорт в"), std::string::npos) << output;
    }
}

}  // namespace
