/*
 * Checks how a project's model file is located, read and written, including the messages printed
 * on failure. Each test works in a temporary folder of its own, with example data as the source of
 * a real model. The printed text is compared through the command line buffer, which is cleared
 * before the call under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/base/BaseModelArchiver.h"
#include "model/base/BaseModelConfig.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "warmline/project/BaseModelFile.h"
#include "warmline/project/ProjectEntry.h"

namespace {

CString Wide(const std::filesystem::path& path) { return CString(kest::testing::WidePath(path)); }

// Where a path as the plug-in writes it lies on the disk.
std::filesystem::path Disk(const CString& path) { return platform::DiskPath(path.str()); }

// Gives each test a project whose path lies in a fresh folder. The project file itself is not
// created, as the tests need only its path.
class BaseModelFile : public testing::Test {
protected:
    BaseModelFile() { project.projectPath = Wide(folder.Path() / "Сеть.prj"); }

    // The wl qualifier is needed: inside the fixture the plain name means the class.
    CString File() const { return wl::BaseModelFile(project); }

    kest::testing::TempFolder folder;
    wl::ProjectEntry project;
    // A model refers to the config it was made with, so the config lives in the fixture and
    // outlasts the models local to a test.
    wl::BaseModel::BaseModelConfig config;
};

TEST_F(BaseModelFile, TheModelLiesBesideTheProjectFile) {
    EXPECT_EQ(File(), Wide(folder.Path()) + L"\\Модель.xml");
}

TEST_F(BaseModelFile, TheExampleModelIsRead) {
    const std::filesystem::path example = std::filesystem::path(KEST_EXAMPLE_DATA) / "Модель.xml";
    std::filesystem::copy_file(example, Disk(File()));
    // Loaded by the archiver directly, as the yardstick for what ReadBaseModel returns.
    wl::BaseModel::CBaseModel direct(config);
    ASSERT_TRUE(wl::BaseModel::CBaseModelArchiver(Wide(example).GetString(), direct).Load());
    // Without consumers the size comparison below could pass as 0 equal to 0.
    ASSERT_FALSE(direct.GetConsumerTable().empty());

    const auto model = wl::ReadBaseModel(File(), config);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetConsumerTable().size(), direct.GetConsumerTable().size());
    EXPECT_EQ(model->GetSourceTable().size(), direct.GetSourceTable().size());
    // Addresses are compared: the model must use the caller's config object itself, not a copy of
    // it.
    EXPECT_EQ(&model->GetModelConfig(), &config);
}

TEST_F(BaseModelFile, WithoutAFileTheModelIsEmpty) {
    const auto model = wl::ReadBaseModel(File(), config);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->GetConsumerTable().empty());
    EXPECT_TRUE(model->GetSourceTable().empty());
    // Reading must not create the file it did not find.
    EXPECT_FALSE(std::filesystem::exists(Disk(File())));
}

TEST_F(BaseModelFile, ADamagedFileGivesNoModel) {
    const std::string whole =
        kest::testing::ReadBytes(std::filesystem::path(KEST_EXAMPLE_DATA) / "Модель.xml");
    // Two kinds of damage: the first half of a real file, which breaks off before the root element
    // is closed, and well-formed XML with a foreign root element. Each has its own reason in the
    // message.
    const struct {
        std::string bytes;
        const wchar_t* told;
    } cases[] = {{whole.substr(0, whole.size() / 2), L"' is not well-formed: line "},
                 {"<other/>", L": the root element is <other>"}};
    for (const auto& [bytes, told] : cases) {
        kest::testing::WriteBytes(Disk(File()), bytes);
        // Cleared for each case, so that the first message cannot satisfy the second check.
        platform::ed::clearCommandLine();
        EXPECT_EQ(wl::ReadBaseModel(File(), config), nullptr);
        const std::wstring printed = platform::ed::commandLineText();
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with the prefix.
        EXPECT_EQ(printed.rfind(L"\nНе удалось прочитать модель проекта: ", 0), 0u);
        EXPECT_NE(printed.find(told), std::wstring::npos) << platform::WideToUtf8(printed);
    }
}

TEST_F(BaseModelFile, AWrittenModelReadsBack) {
    const auto example =
        wl::ReadBaseModel(Wide(std::filesystem::path(KEST_EXAMPLE_DATA) / "Модель.xml"), config);
    ASSERT_NE(example, nullptr);
    platform::ed::clearCommandLine();
    ASSERT_TRUE(wl::WriteBaseModel(&project, example.get()));
    // A successful write prints nothing.
    EXPECT_EQ(platform::ed::commandLineText(), L"");
    // The model is written for the project and read from File(), so this also checks that both
    // sides agree on the place.
    const auto read = wl::ReadBaseModel(File(), config);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetConsumerTable().size(), example->GetConsumerTable().size());
    EXPECT_EQ(read->GetSourceTable().size(), example->GetSourceTable().size());
}

TEST_F(BaseModelFile, WhatKeepsAModelUnwrittenIsSaidButAMissingModel) {
    wl::BaseModel::CBaseModel model(config);
    wl::ProjectEntry nowhere;
    // The subfolder is never created, so the file cannot be opened for writing.
    nowhere.projectPath = Wide(folder.Path() / "нет" / "Сеть.prj");
    struct Case {
        const wl::ProjectEntry* project;
        wl::BaseModel::CBaseModel* model;
        const wchar_t* said;
    };
    // A null project and a failed write each have a message; a null model returns false in
    // silence.
    const Case cases[] = {
        {nullptr, &model, L"\nНе удалось получить текущий проект!"},
        {&project, nullptr, L""},
        {&nowhere, &model, L"\nНе удалось сохранить модель!"},
    };
    for (const Case& c : cases) {
        platform::ed::clearCommandLine();
        EXPECT_FALSE(wl::WriteBaseModel(c.project, c.model));
        EXPECT_EQ(platform::ed::commandLineText(), c.said);
    }
    // The null model was paired with a valid project, so this shows that it left no file behind.
    EXPECT_FALSE(std::filesystem::exists(Disk(File())));
}

}  // namespace
