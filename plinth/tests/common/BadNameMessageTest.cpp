/*
 * Checks the text of the message shown for an invalid name. The message is built from two language
 * texts that can be changed at run time, and the platform's interaction object records it instead
 * of a user answering it. The fixture therefore saves and restores both texts and clears the
 * record around each test.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "plinth/common/NameChecks.h"
#include "plinth/common/PlinthLanguage.h"

namespace {

class BadNameMessage : public testing::Test {
protected:
    // The texts are copied before the test body can select another language, and the destructor
    // writes them back, so the order of tests does not matter.
    BadNameMessage() : m_noun(languagePack::FileNounText), m_format(languagePack::BadNameText) {
        platform::Interaction::instance().Reset();
    }
    ~BadNameMessage() override {
        languagePack::FileNounText = m_noun;
        languagePack::BadNameText = m_format;
        platform::Interaction::instance().Reset();
    }

    // Returns the text of the only message shown since the last reset. A second message fails the
    // check, so a test that calls this repeatedly must reset in between. With no message it
    // returns an empty text, because the failed expectation does not stop the function.
    static std::wstring shown() {
        const auto messages = platform::Interaction::instance().ShownMessages();
        EXPECT_EQ(messages.size(), 1u);
        if (messages.empty()) return {};
        EXPECT_EQ(messages.back().type, static_cast<UINT>(MB_OK));
        return messages.back().text;
    }

private:
    CString m_noun;
    CString m_format;
};

TEST_F(BadNameMessage, NamesTheSubjectTwice) {
    cmnCommonFuncs::BadNameMessage(L"блока");
    const std::wstring text = shown();
    // Position 0 means that the message starts with this text; the rest is left open.
    EXPECT_EQ(text.find(L"Некорректное имя блока.\nИмя блока не должно содержать"), 0u);
    EXPECT_NE(text.find(L"двойные кавычки (\"), меньше (<)"), std::wstring::npos);
}

TEST_F(BadNameMessage, AnEmptySubjectNamesAFileInTheSelectedLanguage) {
    struct Case {
        int language;  // -1: the texts as loaded
        const wchar_t* start;
    };
    // The case with -1 has to come first, because selecting a language replaces the loaded texts
    // for the cases after it.
    for (const Case c : {Case{-1, L"Некорректное имя file.\nИмя file "},
                         Case{0, L"Некорректное имя файла.\nИмя файла "},
                         Case{1, L"Incorrect filename. \nfilename must not contain"}}) {
        if (c.language >= 0)
            languagePack::InitPlinthLanguage(
                static_cast<languagePack::Localization::Language>(c.language));
        platform::Interaction::instance().Reset();
        cmnCommonFuncs::BadNameMessage(L"");
        EXPECT_EQ(shown().find(c.start), 0u) << c.language;
    }
}

TEST_F(BadNameMessage, PercentSignsInTheSubjectAreShownAsTyped) {
    // The subject is inserted into a format text. If the result were used as a format again, these
    // signs would be read as placeholders, so they must come out unchanged in both places.
    cmnCommonFuncs::BadNameMessage(L"%s%d");
    EXPECT_EQ(shown().find(L"Некорректное имя %s%d.\nИмя %s%d "), 0u);
}

}  // namespace
