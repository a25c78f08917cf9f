/*
 * Checks that a file which fails the access check is reported by a CFileException whose message
 * comes from the current language texts. The tests get the exception through Thrown, read it
 * through Message and delete it themselves, since a caught pointer belongs to the catcher.
 * Language and recorded message boxes are shared by the process, so the fixture resets both on
 * either side of a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/files/LocalizedFileException.h"
#include "common/system/LanguagePack.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using languagePack::InitKestFuncsLanguage;
using languagePack::Localization::English;
using languagePack::Localization::Russian;

// The texts are process-wide: every test leaves them English, as loaded.
class LocalizedFileException : public ::testing::Test {
protected:
    void SetUp() override {
        InitKestFuncsLanguage(English);
        platform::Interaction::instance().Reset();
    }
    void TearDown() override {
        InitKestFuncsLanguage(English);
        platform::Interaction::instance().Reset();
    }

    // The exception CheckAccessToFile throws, or null when it throws none.
    static CFileException* Thrown(const std::wstring& path, UINT flags) {
        try {
            cmnCommonFuncs::CheckAccessToFile(path.c_str(), flags);
        } catch (CFileException* error) {
            return error;
        }
        return nullptr;
    }

    static std::wstring Message(const CFileException& error, UINT capacity = 512) {
        std::wstring buffer(capacity, L'#');
        if (!error.GetErrorMessage(buffer.data(), capacity)) return L"<none>";
        return buffer.c_str();
    }

    kest::testing::TempFolder folder;
};

TEST_F(LocalizedFileException, MissingFileIsReportedInTheLibrarysText) {
    const std::wstring path = folder.Wide("absent.xml", L'\\');
    CFileException* error = Thrown(path, CFile::modeRead);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(Message(*error), path + L" was not found.");
    EXPECT_EQ(error->m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error->m_lOsError, 2);
    EXPECT_TRUE(error->IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_EQ(std::string(error->GetRuntimeClass()->m_lpszClassName), "CFileExceptionLocale");

    // The language is read when the message is built.
    InitKestFuncsLanguage(Russian);
    EXPECT_EQ(Message(*error), L"Файл " + path + L" не найден.");
    // The box goes to the Interaction recorder, where its text can be compared.
    error->ReportError();
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Файл " + path + L" не найден.");
    error->Delete();
}

TEST_F(LocalizedFileException, MessageFitsTheCallersBuffer) {
    const std::wstring path = folder.Wide("absent.xml");
    CFileException* error = Thrown(path, CFile::modeRead);
    ASSERT_NE(error, nullptr);
    wchar_t one[1] = {L'#'};
    // One character would hold just the terminator, so the call refuses and leaves the '#' in
    // place.
    EXPECT_FALSE(error->GetErrorMessage(one, 1));
    EXPECT_EQ(one[0], L'#');
    EXPECT_FALSE(error->GetErrorMessage(nullptr, 100));
    // The capacity includes the terminator: 10 leaves room for the first 9 characters.
    EXPECT_EQ(Message(*error, 10), (path + L" was not found.").substr(0, 9));
    UINT help = 77;
    wchar_t buffer[64];
    EXPECT_TRUE(error->GetErrorMessage(buffer, 64, &help));
    // The help context isn't written, so the caller's 77 survives.
    EXPECT_EQ(help, 77u);
    error->Delete();
}

TEST_F(LocalizedFileException, GenericCauseGivesTheUnknownErrorText) {
    std::ofstream(folder.Path() / "plain.txt") << "x";
    const std::wstring path = folder.Wide("plain.txt");
    // 0x3 is none of the MFC access modes read (0), write (1) and read-write (2), so the check
    // fails although the file exists.
    CFileException* error = Thrown(path, 0x3);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->m_cause, CFileException::genericException);
    EXPECT_EQ(Message(*error), L"An unknown error occurred while accessing " + path + L".");
    error->Delete();
}

TEST_F(LocalizedFileException, FileThatOpensIsClosedAgainAtOnce) {
    std::ofstream(folder.Path() / "plain.txt") << "x";
    const std::wstring path = folder.Wide("plain.txt");
    EXPECT_EQ(Thrown(path, CFile::modeReadWrite | CFile::shareExclusive), nullptr);
    CFile exclusive;
    // This exclusive open can succeed only if the check before it has released its own handle.
    // While it lasts, even a plain read is refused.
    EXPECT_TRUE(exclusive.Open(path.c_str(), CFile::modeReadWrite | CFile::shareExclusive));
    CFileException* error = Thrown(path, CFile::modeRead);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->m_cause, CFileException::sharingViolation);
    EXPECT_EQ(Message(*error), L"Encountered a sharing violation while accessing " + path + L".");
    error->Delete();
}

}  // namespace
