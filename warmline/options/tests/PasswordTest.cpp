/*
 * Drives the stored password through save and load and looks at the bytes on disk. Each test sets
 * the live option, saves it, and then reads the file's password element or loads the file back.
 * The built options of the shared fixture carry the state between those steps.
 */
#include <gtest/gtest.h>

#include "warmline/options/OptionVariables.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wl::OptionValue;
using wloptionstest::BuiltOptions;
using wloptionstest::ReadBytes;
using wloptionstest::WriteBytes;

// A reference to the live option, so assigning through it changes what the next save writes.
CString& Password() { return OptionValue<CString>(L"db-opt", L"pwd"); }

// The element data of the password in a saved file.
std::string StoredPassword(const std::string& file) {
    // The file must hold a pwd element. An empty password is written self-closed, so a slash
    // before the bracket means no data.
    const std::size_t end = file.find('>', file.find("<pwd "));
    if (file[end - 1] == '/') return {};
    return file.substr(end + 1, file.find("</pwd>") - end - 1);
}

TEST_F(BuiltOptions, ThePasswordIsSavedSealedAndReadsBack) {
    Password() = L"Пароль-секрет";
    ASSERT_TRUE(options.Save(WidePath("a.xml")));
    const std::string saved = ReadBytes(File("a.xml"));
    EXPECT_EQ(saved.find("Пароль-секрет"), std::string::npos);
    EXPECT_GE(StoredPassword(saved).size(), 64u);

    // Blanked first, so the value compared below can come only from the load.
    Password() = L"";
    ASSERT_TRUE(options.Load(WidePath("a.xml"), true));
    EXPECT_EQ(Password(), L"Пароль-секрет");
    // Sealing is deterministic, so an unchanged password saves alike.
    ASSERT_TRUE(options.Save(WidePath("b.xml")));
    EXPECT_EQ(ReadBytes(File("b.xml")), saved);
}

TEST_F(BuiltOptions, AClearPasswordIsReadAndSealedAtTheNextSave) {
    ASSERT_TRUE(options.Save(WidePath("clear.xml")));
    std::string file = ReadBytes(File("clear.xml"));
    const std::size_t empty = file.find("<pwd type=\"3\" desc=\"Пароль\"/>");
    ASSERT_NE(empty, std::string::npos);
    file.replace(empty, std::string("<pwd type=\"3\" desc=\"Пароль\"/>").size(),
                 "<pwd type=\"3\" desc=\"Пароль\">open sesame</pwd>");
    WriteBytes(File("clear.xml"), file);
    ASSERT_TRUE(options.Load(WidePath("clear.xml"), true));
    EXPECT_EQ(Password(), L"open sesame");
    ASSERT_TRUE(options.Save(WidePath("clear.xml")));
    EXPECT_EQ(ReadBytes(File("clear.xml")).find("open sesame"), std::string::npos);
}

TEST_F(BuiltOptions, APasswordSealedForAnotherUserLeavesThePasswordAsItWas) {
    Password() = L"theirs";
    std::string theirs;
    {
        // The other key folder applies to this save alone; the load below runs after the scope has
        // closed. It still returns true and leaves "mine" in place.
        kest::testing::ScopedEnv other("KEST_PROTECTION_DIR", File("other-keys").string());
        ASSERT_TRUE(options.Save(WidePath("theirs.xml")));
        theirs = StoredPassword(ReadBytes(File("theirs.xml")));
    }
    Password() = L"mine";
    ASSERT_TRUE(options.Load(WidePath("theirs.xml"), true));
    EXPECT_EQ(Password(), L"mine");
    // Shows that the file did hold a sealed password, so the load had something to turn down.
    EXPECT_FALSE(theirs.empty());
}

TEST_F(BuiltOptions, AnEmptyPasswordStaysEmpty) {
    Password() = L"";
    ASSERT_TRUE(options.Save(WidePath("empty.xml")));
    EXPECT_EQ(StoredPassword(ReadBytes(File("empty.xml"))), "");
}

}  // namespace
