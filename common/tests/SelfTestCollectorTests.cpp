/*
 * Checks the collector that keeps self-test messages in memory and writes them as an XML result
 * file. Messages add themselves to a shared collector, Save writes the file, and the tests then
 * look at the bytes on disk and at the counters. Stored data files fix the exact output, xmllint
 * judges whether it parses, and Python's reader confirms that an escaped name comes back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/selftest/MessageCollector.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace kest;
using kest::testing::DataFile;
using kest::testing::ReadBytes;
using kest::testing::TempFolder;

std::shared_ptr<CCommonMessageCollector> MakeCollector(const TempFolder& folder) {
    return std::make_shared<CCommonMessageCollector>(folder.Wide("results.xml").c_str());
}

// ASSERT_TRUE leaves just this helper when xmllint could not be run, so the calling test goes on
// with the failure recorded.
void ExpectWellFormed(const std::filesystem::path& file) {
    const auto check = kest::testing::RunProgram({"xmllint", "--noout", file.string()});
    ASSERT_TRUE(check.ran);
    EXPECT_EQ(check.exitCode, 0) << check.errors;
}

TEST(SelfTestCollector, WritesThreeEntriesByteForByte) {
    const TempFolder folder;
    const auto collector = MakeCollector(folder);
    CCommonSuccessMessage(L"C", L"it's > 0").AddTo(collector);
    CCommonErrorMessage(L"A", L"a < b").AddTo(collector);
    CCommonWarningMessage(L"B", L"x & y").AddTo(collector);
    ASSERT_TRUE(collector->Save());
    EXPECT_EQ(ReadBytes(folder / "results.xml"), ReadBytes(DataFile("selftest/ThreeEntries.xml")));
    ExpectWellFormed(folder / "results.xml");
}

TEST(SelfTestCollector, WritesEmptyGroupsWithoutEntries) {
    const TempFolder folder;
    const auto collector = MakeCollector(folder);
    ASSERT_TRUE(collector->Save());
    EXPECT_EQ(ReadBytes(folder / "results.xml"), ReadBytes(DataFile("selftest/NoEntries.xml")));
    ExpectWellFormed(folder / "results.xml");
    EXPECT_EQ(
        collector->GetErrorCount() + collector->GetWarningCount() + collector->GetSuccessCount(),
        0);
}

TEST(SelfTestCollector, EscapesTextsInTheGivenOrderAndNothingElse) {
    struct Case {
        const wchar_t* text;
        const wchar_t* escaped;
    };
    // The ampersand has to be replaced first: "&lt;'>" becomes "&amp;lt;'>" and then gets &#039;
    // and &gt;. Were it last, the & of those new entities would be escaped again. Text that
    // already looks like an entity is escaped like other text.
    const Case cases[] = {
        {L"", L""},
        {L"&", L"&amp;"},
        {L"<", L"&lt;"},
        {L">", L"&gt;"},
        {L"\"", L"&quot;"},
        {L"'", L"&#039;"},
        {L"&amp;", L"&amp;amp;"},
        {L"&lt;'>", L"&amp;lt;&#039;&gt;"},
        {L"Ошибка; 1.66 = 1,66!", L"Ошибка; 1.66 = 1,66!"},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeResultText(c.text).str(), c.escaped) << c.text;
}

TEST(SelfTestCollector, KeepsEachKindInItsOwnListInTheOrderOfAdding) {
    const TempFolder folder;
    const auto collector = MakeCollector(folder);
    const std::shared_ptr<CMessage> messages[] = {
        std::make_shared<CCommonWarningMessage>(L"w1", L"one"),
        std::make_shared<CCommonErrorMessage>(L"e1", L"two"),
        std::make_shared<CCommonWarningMessage>(L"w2", L""),
        std::make_shared<CCommonSuccessMessage>(L"s1", L"three"),
        std::make_shared<CCommonWarningMessage>(L"w2", L""),
    };
    for (const auto& message : messages) message->AddTo(collector);
    // A null message is dropped without being counted, so the single error below is e1.
    collector->AddError(nullptr);
    EXPECT_EQ(collector->GetErrorCount(), 1);
    EXPECT_EQ(collector->GetWarningCount(), 3);
    EXPECT_EQ(collector->GetSuccessCount(), 1);
    ASSERT_TRUE(collector->Save());
    const std::string file = ReadBytes(folder / "results.xml");
    // The total spans the three groups: 1 error, 3 warnings and 1 success. The two identical w2
    // entries both stay, and an empty text still gives an element.
    EXPECT_NE(file.find("<results count=\"5\">"), std::string::npos);
    EXPECT_NE(file.find("<warnings count=\"3\">\r\n<type name=\"w1\">one</type>\r\n"
                        "<type name=\"w2\"></type>\r\n<type name=\"w2\"></type>\r\n</warnings>"),
              std::string::npos)
        << file;
    ExpectWellFormed(folder / "results.xml");
}

TEST(SelfTestCollector, EscapesANameAsAnAttributeValue) {
    const TempFolder folder;
    const auto collector = MakeCollector(folder);
    CCommonSuccessMessage(L"a<\"b\">&c", L"t").AddTo(collector);
    ASSERT_TRUE(collector->Save());
    ExpectWellFormed(folder / "results.xml");
    // A well-formed file could still hold a wrong name, so the value is read back through a
    // parser, which undoes the escaping. The final newline comes from print.
    const auto names = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, xml.etree.ElementTree as E; "
         "print(E.parse(sys.argv[1]).getroot().find('success/type').get('name'))",
         (folder / "results.xml").string()});
    EXPECT_EQ(names.output, "a<\"b\">&c\n");
}

TEST(SelfTestCollector, ReportsAFileThatCannotBeWritten) {
    const TempFolder folder;
    // A regular file stands where the path needs a folder, so results.xml cannot be created
    // beneath it.
    kest::testing::WriteBytes(folder / "file", "x");
    const auto collector =
        std::make_shared<CCommonMessageCollector>(folder.Wide("file/results.xml").c_str());
    CCommonErrorMessage(L"A", L"a").AddTo(collector);
    EXPECT_FALSE(collector->Save());
    // A failed save loses neither the collected messages nor the file name.
    EXPECT_EQ(collector->GetErrorCount(), 1);
    EXPECT_EQ(collector->GetFileName().str(), folder.Wide("file/results.xml"));
}

}  // namespace
