/*
 * Checks the language pack's global strings against a table of expected values after various
 * sequences of language switches. The strings are shared by the whole process and a switch
 * overwrites them in place, so their first values are copied at start-up and put back around each
 * fixture test. The main test replays every sequence of the table file from that state and
 * compares each listed string. The remaining tests spell out single rules: what a language leaves
 * untouched, what an unknown language does and which characters the separators are.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "terrain/language/DtmLanguage.h"

namespace {

using languagePack::InitDTMLanguage;
namespace Localization = languagePack::Localization;

// Holds a pointer to the global string, not a copy, so the same table serves to read the current
// text and to write the old one back.
struct Keyed {
    const wchar_t* key;
    CString* text;
};

// The key must be spelled as in the table file, and each sequence there must list exactly as many
// keys as this array has. A text added here therefore needs a line under every sequence of the
// file.
const Keyed kTexts[] = {
    {L"txtPreview", &languagePack::txtPreview},
    {L"txtCancel", &languagePack::txtCancel},
    {L"txtBadXref", &languagePack::txtBadXref},
    {L"txtXrefLayersFailed", &languagePack::txtXrefLayersFailed},
    {L"txtMarkLabel", &languagePack::txtMarkLabel},
    {L"txtFaceSearch", &languagePack::txtFaceSearch},
    {L"txtRedProfile", &languagePack::txtRedProfile},
    {L"txtBlackProfile", &languagePack::txtBlackProfile},
    {L"txtNoFaceLayers", &languagePack::txtNoFaceLayers},
    {L"txtRedSurfaces", &languagePack::txtRedSurfaces},
    {L"txtBlackSurfaces", &languagePack::txtBlackSurfaces},
    {L"txtSurfaceConfig", &languagePack::txtSurfaceConfig},
    {L"txtCollectOptions", &languagePack::txtCollectOptions},
    {L"txtStepLabel", &languagePack::txtStepLabel},
    {L"txtAngleLabel", &languagePack::txtAngleLabel},
    {L"txtOverfallLabel", &languagePack::txtOverfallLabel},
    {L"txtShowResult", &languagePack::txtShowResult},
    {L"txtNoCrossings", &languagePack::txtNoCrossings},
    {L"txtZeroSegment", &languagePack::txtZeroSegment},
    {L"txtNoMarkValues", &languagePack::txtNoMarkValues},
    {L"txtMarkNotFinite", &languagePack::txtMarkNotFinite},
    {L"txtAskPolylines", &languagePack::txtAskPolylines},
    {L"txtCollectCaption", &languagePack::txtCollectCaption},
    {L"txtSourceKeywords", &languagePack::txtSourceKeywords},
    {L"txtSourcePrompt", &languagePack::txtSourcePrompt},
    {L"txtSourceKeywordsTri", &languagePack::txtSourceKeywordsTri},
    {L"txtSourcePromptTri", &languagePack::txtSourcePromptTri},
    {L"txtKwTriangles", &languagePack::txtKwTriangles},
    {L"txtKwText", &languagePack::txtKwText},
    {L"txtKwLine", &languagePack::txtKwLine},
    {L"txtKwBlock", &languagePack::txtKwBlock},
    {L"txtKwPoint", &languagePack::txtKwPoint},
    {L"txtKwFile", &languagePack::txtKwFile},
    {L"txtDtmFailed", &languagePack::txtDtmFailed},
    {L"txtAskTexts", &languagePack::txtAskTexts},
    {L"txtLayerTwice", &languagePack::txtLayerTwice},
    {L"txtLayerEmpty", &languagePack::txtLayerEmpty},
    {L"txtLayersChosen", &languagePack::txtLayersChosen},
    {L"txtChooseLayer", &languagePack::txtChooseLayer},
    {L"txtNoLayerList", &languagePack::txtNoLayerList},
    {L"txtAskBlock", &languagePack::txtAskBlock},
    {L"txtNotBlock", &languagePack::txtNotBlock},
    {L"txtMarkFromKeywords", &languagePack::txtMarkFromKeywords},
    {L"txtMarkFromPrompt", &languagePack::txtMarkFromPrompt},
    {L"txtKwAttribute", &languagePack::txtKwAttribute},
    {L"txtNoAttributes", &languagePack::txtNoAttributes},
    {L"txtNoAttribute", &languagePack::txtNoAttribute},
    {L"txtNoBlocks", &languagePack::txtNoBlocks},
    {L"txtAskPoints", &languagePack::txtAskPoints},
    {L"txtLayerList", &languagePack::txtLayerList},
    {L"txtNoDtmLayer", &languagePack::txtNoDtmLayer},
    {L"txtApplyFilter", &languagePack::txtApplyFilter},
    {L"txtTooFewPoints", &languagePack::txtTooFewPoints},
    {L"txtMarkFilter", &languagePack::txtMarkFilter},
    {L"txtResetFilter", &languagePack::txtResetFilter},
    {L"txtTextColumn", &languagePack::txtTextColumn},
    {L"txtNumberColumn", &languagePack::txtNumberColumn},
    {L"txtSelectToDelete", &languagePack::txtSelectToDelete},
    {L"txtDtmLayer", &languagePack::txtDtmLayer},
    {L"txtFilter", &languagePack::txtFilter},
    {L"txtValuesFrom", &languagePack::txtValuesFrom},
    {L"txtValuesTo", &languagePack::txtValuesTo},
    {L"txtFoundMarks", &languagePack::txtFoundMarks},
    {L"txtDelete", &languagePack::txtDelete},
    {L"txtPreviewShort", &languagePack::txtPreviewShort},
    {L"txtAnalyseSurface", &languagePack::txtAnalyseSurface},
    {L"txtCollectSurface", &languagePack::txtCollectSurface},
    {L"txtContourSurface", &languagePack::txtContourSurface},
    {L"txtReplaceInRadius", &languagePack::txtReplaceInRadius},
    {L"txtImportTitle", &languagePack::txtImportTitle},
    {L"txtDataFormat", &languagePack::txtDataFormat},
    {L"txtHasHeader", &languagePack::txtHasHeader},
    {L"txtSeparator", &languagePack::txtSeparator},
    {L"txtSeparatorList", &languagePack::txtSeparatorList},
    {L"txtFilePreview", &languagePack::txtFilePreview},
};

// Taken before any test switches a language: the library's load-time values.
const std::vector<CString> kLoadTime = [] {
    // Copies the strings by value, in the order of kTexts; holding pointers would make the saved
    // values change with every switch.
    std::vector<CString> values;
    for (const Keyed& keyed : kTexts) values.push_back(*keyed.text);
    return values;
}();

// Pairs the two arrays by index, which works because kLoadTime was filled by walking kTexts from
// front to back.
void RestoreLoadTime() {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) *kTexts[i].text = kLoadTime[i];
}

// Turns the two-character escapes of the table file into the characters they stand for, then
// converts from UTF-8. The file has one value per line and tabs between fields, so line breaks and
// tabs are written as \n, \r and \t. A backslash before another character yields that character,
// and a lone one at the very end is kept.
std::wstring Unescaped(const std::string& escaped) {
    std::string plain;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\' || i + 1 == escaped.size()) {
            plain += escaped[i];
            continue;
        }
        // Stepping past the escaped character here keeps it from being read again: two backslashes
        // followed by n give one backslash and the letter n, not a line break.
        const char next = escaped[++i];
        plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    }
    return platform::Utf8ToWide(plain);
}

// Sequence, then key, then the expected value.
std::map<std::string, std::map<std::wstring, std::wstring>> GoldenTexts() {
    // If the file cannot be opened, the loop never runs and the map comes back empty; the caller's
    // check of the number of sequences then fails.
    std::ifstream file(std::string(KEST_TEST_DATA) + "/language-texts.tsv");
    std::map<std::string, std::map<std::wstring, std::wstring>> golden;
    std::string line;
    while (std::getline(file, line)) {
        // Blank lines and lines starting with # carry no data.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string sequence, key, value;
        std::getline(fields, sequence, '\t');
        std::getline(fields, key, '\t');
        // Reads to the end of the line instead of to the next tab, so a literal tab inside a value
        // would stay part of it. A missing value leaves the string empty.
        std::getline(fields, value);
        // A repeated key within a sequence replaces the earlier value, which leaves the sequence
        // one key short if the line was meant for another key.
        golden[sequence][platform::Utf8ToWide(key)] = Unescaped(value);
    }
    return golden;
}

// Restores both before and after each test, so no test depends on the language another one left
// behind, including tests outside this fixture.
class DtmLanguage : public testing::Test {
protected:
    void SetUp() override { RestoreLoadTime(); }
    void TearDown() override { RestoreLoadTime(); }
};

TEST_F(DtmLanguage, EveryTextHoldsItsValueAfterEachSequenceOfSwitches) {
    const auto golden = GoldenTexts();
    // Stops here when the file is missing or incomplete; with an empty map the loop below would
    // check nothing and pass.
    ASSERT_EQ(golden.size(), 11u);
    for (const auto& [sequence, expected] : golden) {
        // Each sequence starts from the load-time texts, since a switch may leave some texts as
        // the previous language set them.
        RestoreLoadTime();
        // The sequence "-" stands for no switch at all and checks the load-time texts themselves.
        if (sequence != "-") {
            std::istringstream languages(sequence);
            std::string code;
            // Code 5 is cast to a language value on purpose: the pack must ignore it. A code
            // outside this map makes at() throw, which fails the test.
            const std::map<std::string, int> byCode = {{"ru", 0}, {"en", 1}, {"es", 2},
                                                       {"fr", 3}, {"de", 4}, {"5", 5}};
            while (languages >> code)
                InitDTMLanguage(static_cast<Localization::Language>(byCode.at(code)));
        }
        // With equal counts and every key of kTexts found below, the file can hold no key that the
        // array lacks. A missing key makes at() throw.
        ASSERT_EQ(expected.size(), std::size(kTexts)) << sequence;
        for (const Keyed& keyed : kTexts)
            EXPECT_EQ(std::wstring(keyed.text->GetString()), expected.at(keyed.key))
                << sequence << " " << platform::WideToUtf8(keyed.key);
    }
}

TEST_F(DtmLanguage, LoadTimeTextsAreEnglishButTheSeparatorListIsRussian) {
    EXPECT_EQ(std::wstring(languagePack::txtNoCrossings.GetString()), L"\nNo intersections.");
    EXPECT_EQ(std::wstring(languagePack::txtSeparatorList.GetString()),
              L"Знак табуляции;Пробел;Точка с запятой;Запятая");
}

// The result depends on the history. Straight from load time, German leaves txtLayerTwice in
// English; after Russian, the same switch leaves it in Russian while txtSourcePrompt does turn
// German. The last step shows English likewise leaving a keyword in Russian.
TEST_F(DtmLanguage, ALanguageLeavesTheTextsItLacksAsTheyWere) {
    InitDTMLanguage(Localization::German);
    EXPECT_EQ(std::wstring(languagePack::txtLayerTwice.GetString()),
              L"\nLayer %s is already selected!");
    InitDTMLanguage(Localization::Russian);
    InitDTMLanguage(Localization::German);
    EXPECT_EQ(std::wstring(languagePack::txtSourcePrompt.GetString()),
              L"[Text/Linie/Block/Punkte]: <Text> ");
    EXPECT_EQ(std::wstring(languagePack::txtLayerTwice.GetString()), L"\nСлой %s уже выбран!");
    InitDTMLanguage(Localization::English);
    EXPECT_EQ(std::wstring(languagePack::txtKwTriangles.GetString()), L"треУгольники");
}

// Checks one value above the known languages and one below them. Russian is set first so that a
// fallback to the load-time English would show.
TEST_F(DtmLanguage, AnUnknownLanguageChangesNothing) {
    InitDTMLanguage(Localization::Russian);
    InitDTMLanguage(static_cast<Localization::Language>(5));
    InitDTMLanguage(static_cast<Localization::Language>(-1));
    EXPECT_EQ(std::wstring(languagePack::txtCancel.GetString()), L"Отмена");
}

// The order is that of txtSeparatorList: tab, space, semicolon, comma. The list itself is split by
// semicolons, so its items are names and the characters are held separately. No switch happens
// here, so the fixture is not needed.
TEST(DtmSeparators, TheFixedSeparatorsStandForTheListItemsInOrder) {
    EXPECT_EQ(std::wstring(languagePack::sepTab.GetString()), L"\t");
    EXPECT_EQ(std::wstring(languagePack::sepSpace.GetString()), L" ");
    EXPECT_EQ(std::wstring(languagePack::sepSemicolon.GetString()), L";");
    EXPECT_EQ(std::wstring(languagePack::sepComma.GetString()), L",");
}

}  // namespace
