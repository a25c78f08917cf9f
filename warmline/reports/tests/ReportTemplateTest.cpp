/*
 * Checks how a report template is copied beside a project: where the copy goes, when the user is
 * asked, and what is printed on a refusal. The fixture's Copy runs the function under test, Target
 * names the expected file, and different bytes in the two files show whether the workbook was kept
 * or replaced.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "warmline/reports/ReportTemplate.h"
#include "warmline/reports/tests/ReportFolders.h"

namespace {

using kest::testing::ReadBytes;
using kest::testing::WriteBytes;
using ReportTemplateCopy = reporttest::ReportFolders;

TEST(ReportParentPath, IsTheFolderOfAFileThatHasOne) {
    struct Case {
        const wchar_t* path;
        bool found;
        const wchar_t* folder;
    };
    // A bare file name has no folder. The separator before the file name is dropped as well, so a
    // file in the root of a drive gives "C:" without a backslash.
    for (const Case& c :
         {Case{L"", false, L""}, Case{L"Сеть.prj", false, L""},
          Case{L"C:\\Проекты\\Сеть.prj", true, L"C:\\Проекты"}, Case{L"C:\\Сеть.prj", true, L"C:"},
          Case{L"\\\\server\\share\\a.prj", true, L"\\\\server\\share"}}) {
        // Filled beforehand to show that a failed call leaves the caller's string alone.
        CString folder = L"прежняя";
        EXPECT_EQ(wl::GetParentPath(c.path, folder), c.found) << c.path;
        EXPECT_EQ(folder, c.found ? CString(c.folder) : CString(L"прежняя")) << c.path;
    }
}

TEST_F(ReportTemplateCopy, TheFirstCopyMakesTheAttachmentsFolder) {
    CString report;
    ASSERT_TRUE(Copy(report));
    EXPECT_EQ(ReadBytes(Target()), "шаблон");
    EXPECT_EQ(report, CString(kest::testing::WidePath(folder.Path() / "Проект")) +
                          L"\\Прилагаемое\\Сети.xls");
}

TEST_F(ReportTemplateCopy, ASecondCopyAsksAndNoKeepsTheOldWorkbook) {
    CString report;
    ASSERT_TRUE(Copy(report));
    WriteBytes(Target(), "заполненный");
    // The answer is queued before the copy that asks for it. The first copy needed none, as there
    // was no workbook to replace.
    platform::Interaction::instance().QueueMessageBoxAnswer(IDNO);
    EXPECT_FALSE(Copy(report));
    EXPECT_EQ(ReadBytes(Target()), "заполненный");
    EXPECT_NE(Printed().find("Команда прервана пользователем."), std::string::npos);
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    EXPECT_TRUE(Copy(report));
    EXPECT_EQ(ReadBytes(Target()), "шаблон");
}

TEST_F(ReportTemplateCopy, AReadOnlyTemplateGivesAWritableCopy) {
    const std::wstring source = kest::testing::WidePath(data / "Отчеты" / "Сети.xls");
    ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_READONLY));
    CString report;
    ASSERT_TRUE(Copy(report));
    // The copy must be writable for the report to be filled. A missing file fails this check too,
    // because the value returned for an error has every bit set.
    EXPECT_EQ(GetFileAttributesW(report.GetString()) & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST_F(ReportTemplateCopy, AWorkbookThatCannotBeReplacedIsAFailure) {
    CString report;
    ASSERT_TRUE(Copy(report));
    WriteBytes(Target(), "заполненный");
    ASSERT_TRUE(SetFileAttributesW(report.GetString(), FILE_ATTRIBUTE_READONLY));
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    // A fresh string, since report still holds the first path: the path is handed back only when
    // the copy succeeds, even though the user agreed to replace the file.
    CString again;
    EXPECT_FALSE(Copy(again));
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_EQ(ReadBytes(Target()), "заполненный");
    EXPECT_NE(Printed().find("Команда прервана. Ошибка записи на диск."), std::string::npos);
}

TEST_F(ReportTemplateCopy, AMissingTemplateOrProjectFolderIsSaid) {
    CString report;
    EXPECT_FALSE(wl::CopyReportTemplate(project, L"Нет.xls", report, true));
    EXPECT_NE(Printed().find("Не удалось открыть файл шаблона"), std::string::npos);
    // A project path without a folder leaves no place to copy to, and this is told with its own
    // message.
    project.projectPath = L"Сеть.prj";
    EXPECT_FALSE(Copy(report));
    EXPECT_NE(Printed().find("Не удалось получить путь к указанному проекту."), std::string::npos);
}

}  // namespace
