/*
 * Checks that the interface and model texts change with the chosen language, that the size and
 * message formats accept their arguments, and that project items report distinct kinds and compare
 * by their texts. The language is shared by the whole process, so the tests that switch it put
 * Russian back at the end, and the size test counts on finding Russian set.
 */
#include <gtest/gtest.h>

#include "common/system/Guids.h"
#include "project/model/ProjectItems.h"
#include "project/model/ProjectMessages.h"
#include "project/model/ProjectTexts.h"

namespace ui = kest::project::ui;
using languagePack::Localization::Language;

namespace {

TEST(InterfaceTexts, AreRussianUntilSwitchedAndSwitchAsAWhole) {
    EXPECT_EQ(ui::TipCreate, L"Создать");
    EXPECT_EQ(ui::CopyPromptDialogId, 129);
    EXPECT_EQ(ui::NewDrawingDialogId, 131);
    EXPECT_EQ(cmnCommonFuncs::GuidToStr(ui::PaletteSetToolId),
              L"{1e80f79d-672d-408e-aaf2-78d5533be3af}");
    // Dialog ids and the palette's GUID belong to the language as well as the texts, so one call
    // must change all of them.
    kest::project::InitLanguageUI(Language::English);
    EXPECT_EQ(ui::TipCreate, L"Create");
    EXPECT_EQ(ui::AttrCompressed, L"comressed");
    EXPECT_EQ(ui::PropComputerDesc, ui::PropComputer);
    EXPECT_EQ(ui::PropProjectCountDesc, ui::PropProjectCount);
    EXPECT_EQ(ui::CopyPromptDialogId, 130);
    EXPECT_EQ(ui::NewDrawingDialogId, 132);
    EXPECT_EQ(cmnCommonFuncs::GuidToStr(ui::PaletteSetToolId),
              L"{494de4e5-a40b-4f06-b8ba-9ab3dd864cf5}");
    // The value 2 names neither language and must leave the last choice, English, in place.
    kest::project::InitLanguageUI(static_cast<Language>(2));
    EXPECT_EQ(ui::MenuOpen, L"Open");
    kest::project::InitLanguageUI(Language::Russian);
    EXPECT_EQ(ui::MenuOpen, L"Открыть");
    EXPECT_EQ(ui::MsgFileInProject, L"\nФайл %s уже существует в проекте [%s]");
    EXPECT_EQ(ui::CopyPromptDialogId, 129);
}

TEST(InterfaceTexts, SizeTextTakesTheScaledSizeTheUnitAndTheByteCount) {
    CString text;
    // The format takes variadic arguments, so the unit goes in as a plain character pointer; 1536
    // bytes are 1.5 units of 1024.
    text.Format(ui::SizeFormat, 1.5, ui::UnitKilobytes.GetString(), 1536LL);
    EXPECT_EQ(text, L"1.50 кб (1536 байт)");
}

TEST(ModelMessages, SwitchAndIgnoreUnknownLanguages) {
    kest::project::InitLanguage(static_cast<Language>(2));
    EXPECT_EQ(kest::project::MsgFilterNotFound, L"Фильтр [%s] не найден.");
    kest::project::InitLanguage(Language::English);
    EXPECT_EQ(kest::project::FormatMessage(kest::project::MsgFilterNotFound, L"F"),
              L"Filter [F] not found.");
    kest::project::InitLanguage(Language::Russian);
    EXPECT_EQ(kest::project::FormatMessage(kest::project::MsgProjectSaveFailed, L"p"),
              L"Не удалось сохранить проект [p].");
}

TEST(ProjectItems, KnowTheirKindsAndCompareAllTexts) {
    EXPECT_EQ(kest::project::SolutionInfo().IsA(), 0);
    EXPECT_EQ(kest::project::ProjectInfo().IsA(), 1);
    EXPECT_EQ(kest::project::FolderInfo().IsA(), 2);
    EXPECT_EQ(kest::project::ProjFilter().IsA(), 3);
    EXPECT_EQ(kest::project::ProjFile().IsA(), 4);
    EXPECT_EQ(kest::project::DiskFileInfo().IsA(), 5);
    kest::project::ProjFile a(L"a", L"p", L"d");
    a.stamp.gip = L"Иванов";
    kest::project::ProjFile b = a;
    EXPECT_TRUE(a == b);
    // Only the case of the first letter differs, which is enough to make the items unequal.
    b.stamp.gip = L"иванов";
    EXPECT_FALSE(a == b);
    EXPECT_EQ(kest::project::StampAttributes::Fields()[1].element, std::wstring(L"zav-group"));
}

}  // namespace
