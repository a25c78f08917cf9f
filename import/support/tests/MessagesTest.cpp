// The importer's own texts, the system's texts, and what a missing text becomes.

#include <gtest/gtest.h>

#include <string>

#include "import/support/Errors.h"
#include "import/support/Messages.h"

namespace {

// Copies the characters into a std::wstring, so that the expectations compare contents and not the
// pointers GetString returns.
std::wstring Text(const CString& text) { return text.GetString(); }

TEST(MessagesTest, TextsComeFromTheImportersStringTable) {
    EXPECT_EQ(Text(Support::LoadMessage(101)), L"Ошибка взаимодействия с AutoCAD: \"%s\".");
    // The constructor's second argument takes the place of the %s in text 107, while LoadMessage
    // above hands text 101 back with its placeholder untouched.
    EXPECT_EQ(Text(Support::CError(107, CString(L"<a/>")).GetText()),
              L"XML элемент не содержит текстового значения. Описание элемента: \"<a/>\".");
}

TEST(MessagesTest, AStatusErrorNamesTheStatus) {
    const Support::CErrorStatus error(Acad::eNullObjectId);
    EXPECT_EQ(error.Status(), Acad::eNullObjectId);
    // Text 101 again, now with the library's own name for the status between the quotes.
    EXPECT_EQ(Text(error.GetText()), L"Ошибка взаимодействия с AutoCAD: \"" +
                                         std::wstring(acadErrorStatusText(Acad::eNullObjectId)) +
                                         L"\".");
}

TEST(MessagesTest, AMissingTextNamesItsIdAndTheSystemsLastError) {
    try {
        Support::LoadMessage(9999);
        FAIL() << "a missing text was loaded";
    } catch (const Support::CError& error) {
        const std::wstring text = Text(error.GetText());
        // rfind from position 0 can match only at the very start, so a result of 0 means the text
        // begins with this prefix. What follows depends on the system's last error, so only the
        // closing quote is checked.
        EXPECT_EQ(text.rfind(L"VazizoVeru. The resource specified by identifier \"9999\" not "
                             L"found. The last error of OS: \"",
                             0),
                  0u)
            << text;
        EXPECT_EQ(text.back(), L'"');
    }
}

TEST(MessagesTest, SystemTextsKeepTheirLineBreak) {
    EXPECT_EQ(Text(Support::FormatSystemMessage(2)),
              L"The system cannot find the file specified.\r\n");
    // A number without a system text gives an empty string and raises nothing.
    EXPECT_EQ(Text(Support::FormatSystemMessage(0x7FFFFFF)), L"");
}

}  // namespace
