#pragma once
// The plug-in loaded into the test program on a data folder and a registry of its own (the
// shipped menus, and its "Шаблоны\" with the built templates, searched for support files
// first), with
// its application object at hand; the drawings a test opens are closed, and the plug-in
// unloaded, after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/PendingInput.h"
#include "platform/ed/SystemVariables.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/tests/DataFolder.h"
#include "warmline/tests/PlanTemplates.h"
#include "warmline/tests/PluginApp.h"
#include "warmline/tests/TestRegistryValue.h"

namespace warmlinetest {

inline std::wstring Upper(std::wstring text) { return KestUpper(std::move(text)); }

inline std::wstring Lower(const std::wstring& text) {
    CString lower(text.c_str());
    lower.MakeLower();
    return lower.GetString();
}

class PluginInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDataFolder(data);
        acdbHostApplicationServices()->setSupportFolders(SupportFoldersWithTemplates(data));
        registry.SetString(platform::Utf8ToWide(data.string()));
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(acrxLoadModule(module.c_str(), false))
            << platform::WideToUtf8(acrxDynamicLinker->lastError());
        app = std::make_unique<PluginApp>(KEST_WARMLINE);
        platform::ed::clearCommandLine();
        platform::Interaction::instance().ClearShownMessages();
    }
    void TearDown() override {
        acDocManager->closeAll();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        resbuf off{};
        off.restype = RTSHORT;
        acedSetVar(L"SDI", &off);
        platform::ed::pendingStrings().clear();
        app.reset();
        if (acrxDynamicLinker->isModuleLoaded(module.c_str())) acrxUnloadModule(module.c_str());
        platform::Interaction::instance().Reset();
        acdbHostApplicationServices()->setSupportFolders(supportFolders);
    }

    // An empty drawing saved in the test's folder.
    std::wstring Drawing(const std::string& name) const {
        const std::wstring path = folder.Wide(name);
        EXPECT_EQ(AcDbDatabase().saveAs(path.c_str()), Acad::eOk);
        return path;
    }

    // A drawing of the plug-in's objects (plugin_objects.py): trace lines along y = 0,
    // fixed supports, and fixed supports that lack their kind's data.
    std::wstring ObjectDrawing(const std::string& name, int traces, int points,
                               int broken = 0) const {
        const std::filesystem::path path = folder / name;
        const kest::testing::ProgramResult made = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/plugin_objects.py",
             path.string(), std::to_string(traces), std::to_string(points),
             std::to_string(broken)});
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        return platform::Utf8ToWide(path.string());
    }

    AcApDocument* Open(const std::wstring& path) const {
        EXPECT_EQ(acDocManager->appContextOpenDocument(path.c_str()), Acad::eOk);
        return acDocManager->curDocument();
    }

    kest::testing::TempFolder folder;
    std::filesystem::path data = folder / "Данные";
    TestRegistry registry;
    std::wstring module = platform::Utf8ToWide(KEST_WARMLINE);
    std::unique_ptr<PluginApp> app;
    std::vector<std::wstring> supportFolders = acdbHostApplicationServices()->supportFolders();
};

}  // namespace warmlinetest
