// The plan model of a project of ezdxf drawings as the plug-in loaded into the test program
// gathers it, seen through the laying legend it draws in the open sheet: the plan drawing,
// which no document shows, is read into a side session for the command.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandRunner.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/PluginInProcess.h"
#include "warmline/tests/ProjectFiles.h"

namespace {

class ProjectModel : public warmlinetest::PluginInProcess {
protected:
    void SetUp() override {
        std::filesystem::create_directories(project);
        Write({"plan", plan.string(), "0"});
        Write({"sheet", sheet.string()});
        warmlinetest::WriteProjectFile(projectFile, {plan, sheet}, "");
        std::filesystem::create_directories(data);
        warmlinetest::WriteSolution(data, projectFile);
        PluginInProcess::SetUp();
        Open(platform::Utf8ToWide(sheet.string()));
    }

    static void Write(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/explication_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result = kest::testing::RunProgram(command);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
    }

    // The layings' names the command writes in the sheet, in drawing order.
    static std::vector<std::wstring> Explication() {
        platform::Interaction::instance().QueuePromptAnswer(L"100,200");
        EXPECT_EQ(platform::ed::runCommand(L"ВЛ_ЭКСПЛИКАЦИЯ").outcome,
                  platform::ed::CommandOutcome::kEnded);
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        const AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        std::vector<std::wstring> names;
        for (const AcDbObjectId& id : space->entityIds()) {
            const AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
            if (text.openStatus() == Acad::eOk) names.emplace_back(text->contentsConst());
        }
        return names;
    }

    std::filesystem::path project = folder / "Проект";
    std::filesystem::path projectFile = project / "Сеть.prj";
    std::filesystem::path plan = project / "план.dxf";
    std::filesystem::path sheet = project / "лист.dxf";
};

const std::wstring kTitle = L"{\\W1.000000;Экспликация обозначений}";

// A side session lives for the one command that read it: the next command reads the file
// afresh.
TEST_F(ProjectModel, APlanDrawingNotOpenIsReadForTheCommandAndLetGoAtItsEnd) {
    EXPECT_EQ(Explication(), (std::vector<std::wstring>{L"Бесканальная", kTitle}));
    EXPECT_EQ(app->FindDraft(platform::Utf8ToWide(plan.string())), nullptr);

    Write({"plan", plan.string(), "4"});
    EXPECT_EQ(Explication(),
              (std::vector<std::wstring>{L"Бесканальная", kTitle, L"На высоких опорах", kTitle}));
    EXPECT_EQ(app->FindDraft(platform::Utf8ToWide(plan.string())), nullptr);
}

}  // namespace
