/*
 * Runs CreateSpecFile and LoadSpecDoc against real files in a temporary folder. Each test arranges
 * files on disk, wraps an output path and a template path in a document through the fixture's
 * helper, and then checks the return value, the bytes left on disk and the texts shown. Answers to
 * message boxes are queued in the process-wide Interaction object before the call that asks, and
 * the fixture clears that object around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bom/specification/SpecDocument.h"
#include "bom/specification/SpecFile.h"
#include "bom/tests/specification/WorkbookFiles.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace {

class SpecFileTest : public ::testing::Test {
protected:
    // Without the reset, an answer or a message left behind by another test would be counted in
    // this one.
    void SetUp() override { platform::Interaction::instance().Reset(); }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    spec::CSpecDoc Document(const std::filesystem::path& output,
                            const std::filesystem::path& templatePath) const {
        spec::CSpecDoc document;
        document.SetOutputPath(platform::Utf8ToWide(output.string()).c_str());
        document.SetTemplateName(platform::Utf8ToWide(templatePath.string()).c_str());
        return document;
    }

    kest::testing::TempFolder folder;
    // Only the path is built here, not its folders. The tests that need a folder to exist create
    // it themselves. The initializer reads folder, so folder has to stay declared above it.
    std::filesystem::path templateBook = folder.Path() / "шаблоны" / "Спецификация.xlsx";
    std::filesystem::path output = folder.Path() / "проект" / "лист" / "Спецификация.xlsx";
};

TEST_F(SpecFileTest, AMissingTemplateIsRestoredFromTheModuleAndCopiedIntoNewFolders) {
    ASSERT_TRUE(spec::CreateSpecFile(Document(output, templateBook)));
    EXPECT_TRUE(spec_testing::ShownTexts().empty());
    ASSERT_TRUE(std::filesystem::exists(templateBook));
    EXPECT_EQ(kest::testing::ReadBytes(output), kest::testing::ReadBytes(templateBook));
    auto cells = spec_testing::SheetValues(output);
    EXPECT_EQ(cells["A1"], "Поз.");
    EXPECT_EQ(cells["I1"], "Примечание");
    // The restored template carries headings only. Absence is tested with count, because
    // operator[] would insert an empty entry.
    EXPECT_EQ(cells.count("A2"), 0u);
}

TEST_F(SpecFileTest, AnExistingOutputIsReplacedOnlyWhenTheUserAgrees) {
    std::filesystem::create_directories(templateBook.parent_path());
    // Plain text instead of a workbook shows that the template is copied byte for byte and not
    // parsed. The temporary stream closes at the end of the statement, so the file is complete
    // before the call.
    std::ofstream(templateBook) << "шаблон";
    std::filesystem::create_directories(output.parent_path());
    std::ofstream(output) << "прежний";
    platform::Interaction::instance().QueueMessageBoxAnswer(IDNO);
    EXPECT_FALSE(spec::CreateSpecFile(Document(output, templateBook)));
    EXPECT_EQ(kest::testing::ReadBytes(output), "прежний");
    ASSERT_EQ(spec_testing::ShownTexts().size(), 1u);
    EXPECT_EQ(spec_testing::ShownTexts()[0],
              L"Существующей файл спецификации будет удален. Продолжить?");

    // The refusal was used up by the first call, so the second question needs an answer of its
    // own.
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    EXPECT_TRUE(spec::CreateSpecFile(Document(output, templateBook)));
    EXPECT_EQ(kest::testing::ReadBytes(output), "шаблон");
}

TEST_F(SpecFileTest, FailuresAreToldAndGiveFalse) {
    struct Case {
        const char* what;
        std::filesystem::path output;
        std::filesystem::path templatePath;
        // Empty means that nothing may be shown, "?" accepts any non-empty message, and other text
        // must equal the last message shown.
        std::wstring told;
    };
    // A file standing where a folder must be made.
    const std::filesystem::path blocker = folder.Path() / "файл";
    std::ofstream(blocker) << "x";
    const Case cases[] = {
        {"output without folder", "Спецификация.xlsx", templateBook, L""},
        {"output folder blocked", blocker / "Спецификация.xlsx", templateBook, L"?"},
        {"template folder blocked", output, blocker / "шаблон.xlsx",
         L"Не удалост востановить шаблон для формирования спецификации."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must see only its own messages, since an earlier one would break the check
        // that nothing was shown.
        platform::Interaction::instance().Reset();
        EXPECT_FALSE(spec::CreateSpecFile(Document(c.output, c.templatePath)));
        const auto shown = spec_testing::ShownTexts();
        if (c.told.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_FALSE(shown.empty());
            if (c.told != L"?") {
                EXPECT_EQ(shown.back(), c.told);
            }
            EXPECT_FALSE(shown.front().empty());
        }
    }
}

// Neither file exists here, yet loading succeeds and leaves the output path as it was set.
TEST_F(SpecFileTest, LoadingADocumentChangesNothing) {
    spec::CSpecDoc document = Document(output, templateBook);
    EXPECT_TRUE(spec::LoadSpecDoc(document));
    EXPECT_EQ(document.GetOutputPath(), CString(platform::Utf8ToWide(output.string()).c_str()));
}

}  // namespace
