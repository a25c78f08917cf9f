// The classifier shipped in the importer's resources, and how a classifier text is read.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "import/support/testing/ParserSession.h"
#include "import/topoplan/Classifier.h"
#include "import/topoplan/ClassifierEntries.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace {

using topotest::ParserSession;
using topotest::Raised;

class ClassifierTest : public ParserSession {};

// The last four codes differ from a listed one by a lower-case letter, an unlisted number, a
// missing digit or being empty. Each gives an empty description and raises nothing.
TEST_F(ClassifierTest, CodesAreLookedUpExactly) {
    const struct {
        const wchar_t* code;
        const wchar_t* description;
    } cases[] = {
        {L"5020100002", L"Теплопровод подземный"},
        {L"5020200005", L"Линия связи и ТСУ кабельная подземная"},
        {L"1010000001", L"Пересечение координатных линий"},
        {L"G060000002", L"Отметка глубины сооружения"},
        {L"9000000002", L"Изгородь"},
        {L"a010000001", L""},
        {L"5020100017", L""},
        {L"502010000", L""},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(topoplan::GetObjectDescription(c.code)), c.description) << c.code;
}

// The bytes are taken unchanged, since the UTF-8 decoding is done by the caller. A file that
// cannot be opened gives an empty string.
std::string ShippedFile() {
    std::ifstream in(KEST_CLASSIFIER_FILE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(ClassifierTest, TheShippedFileIsValidWithDistinctWellFormedCodes) {
    // xmllint judges the file independently of the importer's own parser, and exits with 0 only
    // for well-formed XML.
    EXPECT_EQ(kest::testing::RunProgram({"xmllint", "--noout", KEST_CLASSIFIER_FILE}).exitCode, 0);
    const topoplan::ClassifierEntries entries =
        topoplan::ParseClassifier(platform::Utf8ToWide(ShippedFile()));
    // Without this an empty table would pass, as the loop below would check nothing.
    ASSERT_FALSE(entries.empty());
    // Ten characters: a digit from 1 to 9 or a capital from A to G, then nine digits. G060000002
    // fits, a010000001 does not.
    const std::wregex form(L"[1-9A-G][0-9]{9}");
    std::set<std::wstring> codes;
    for (const auto& [code, description] : entries) {
        EXPECT_TRUE(std::regex_match(code.GetString(), form)) << code;
        // insert reports false in second when the code is already in the set.
        EXPECT_TRUE(codes.insert(code.GetString()).second) << "repeated " << code;
        EXPECT_FALSE(description.IsEmpty()) << code;
    }
}

// Code 2 stands first in the text but comes out second, so the order is by code. The comment and
// the object without attributes give no entry, and a classifier without objects gives an empty
// table.
TEST_F(ClassifierTest, TextsAreReadSortedPassingOverWhatIsNoEntry) {
    const topoplan::ClassifierEntries entries = topoplan::ParseClassifier(
        L"<classifier><object description=\"Б\" code=\"2\"/><!-- между -->"
        L"<object/><object description=\"А\" code=\"1\"/></classifier>");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::wstring(entries[0].first), L"1");
    EXPECT_EQ(std::wstring(entries[0].second), L"А");
    EXPECT_EQ(std::wstring(topoplan::FindDescription(entries, L"2")), L"Б");
    EXPECT_TRUE(topoplan::ParseClassifier(L"<classifier/>").empty());
}

// An object that has attributes but no code is an error, unlike the bare object skipped above. A
// description of one blank counts as having no value.
TEST_F(ClassifierTest, BrokenTextsFailWithTheirReason) {
    const struct {
        const wchar_t* text;
        const wchar_t* error;
    } cases[] = {
        {L"<classifier><object description=\"А\"/></classifier>",
         L"XML элемент не содержит атрибут с названием \"code\"."},
        {L"<classifier><object code=\"1\" description=\" \"/></classifier>",
         L"XML элемент не содержит текстового значения. Описание элемента: \"description=\" "
         L"\"\"."},
        {L"<classifier>", L"Не удалось загрузить описания топографических объектов из ресурсов."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Raised([&] { topoplan::ParseClassifier(c.text); }), c.error) << c.text;
}

}  // namespace
