/*
 * Gives each report test its own folders and resets the state the process shares: the message
 * boxes, the command line text and the data folder's root. Derived fixtures call this set-up first
 * and then add their own templates under the reports folder.
 */
#pragma once
// A data folder of the test's own whose reports location holds a template "Сети.xls", and a
// project "Проект\\Сеть.prj" beside it; what the command line printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/reports/ReportTemplate.h"
#include "warmline/shell/Folders.h"

namespace reporttest {

using kest::testing::WriteBytes;

class ReportFolders : public testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ed::clearCommandLine();
        wl::CDataFolder::Reset();
        // The default root and the registry path are set before ReadRoot is called, and the root
        // handed over ends in a backslash.
        wl::CDataFolder::SetDefaultRoot(CString(kest::testing::WidePath(data)) + L"\\");
        wl::CDataFolder::SetRegistryPath(L"SOFTWARE\\KestTest\\NoDataFolder");
        ASSERT_TRUE(wl::CDataFolder::ReadRoot());
        std::filesystem::create_directories(data / "Отчеты");
        std::filesystem::create_directories(folder.Path() / "Проект");
        WriteBytes(data / "Отчеты" / "Сети.xls", "шаблон");
        project.projectPath =
            CString(kest::testing::WidePath(folder.Path() / "Проект")) + L"\\Сеть.prj";
    }
    void TearDown() override {
        // Without this the next test in the process would start with this test's data root and any
        // answers still queued.
        wl::CDataFolder::Reset();
        platform::Interaction::instance().Reset();
    }

    bool Copy(CString& report) {
        return wl::CopyReportTemplate(project, L"Сети.xls", report, true);
    }
    std::string Printed() const {
        return kest::testing::Narrow(CString(platform::ed::commandLineText().c_str()));
    }
    // The set-up does not make the "Прилагаемое" folder; a successful copy does.
    std::filesystem::path Target() const {
        return folder.Path() / "Проект" / "Прилагаемое" / "Сети.xls";
    }

    kest::testing::TempFolder folder;
    // Initialised from folder, so it has to stay declared after it.
    std::filesystem::path data = folder.Path() / "Данные";
    wl::ProjectEntry project;
};

}  // namespace reporttest
