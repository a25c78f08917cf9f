/*
 * Runs script lines through ParseScriptLine and checks its three outcomes: text to be typed, an
 * answer to a dialog, or a refused line with a reason. A single opening bracket makes a line an
 * answer, which names a button, may name a dialog after @, and goes on with name=value pairs. The
 * tests look at the kind first, since it decides which fields of the result they read.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/interaction/DialogAnswerLine.h"

namespace {

using platform::ParseScriptLine;
using Kind = platform::ScriptLine::Kind;
using Controls = std::vector<std::pair<std::wstring, std::wstring>>;

struct LineCase {
    // For a typed line typedOrButton is the text expected, for an answer the button's name;
    // controls is compared for answers alone.
    std::wstring line;
    Kind kind;
    std::wstring typedOrButton;
    // Pairs in a list rather than a map: their order counts, and a name may come twice, as path
    // does in one case below.
    Controls controls;
};

TEST(DialogAnswerLine, LinesStartingWithABracketAnswerDialogsAndOthersAreTyped) {
    // A doubled opening bracket stands for one typed bracket, so "[[1] is typed" loses its first
    // character. Within quotes a doubled quote stands for one, and a pair is split at its first
    // equals sign, so formula=a=b gives the value a=b.
    const LineCase cases[] = {
        {L"ERASE", Kind::kTyped, L"ERASE", {}},
        {L"", Kind::kTyped, L"", {}},
        {L"0,0 [x]", Kind::kTyped, L"0,0 [x]", {}},
        {L"[[1] is typed", Kind::kTyped, L"[1] is typed", {}},
        {L"[Yes]", Kind::kDialogAnswer, L"Yes", {}},
        {L"[Try Again]", Kind::kDialogAnswer, L"Try Again", {}},
        {L"[1005]  ", Kind::kDialogAnswer, L"1005", {}},
        {L"[OK] path=C:/data/net.dxf", Kind::kDialogAnswer, L"OK", {{L"path", L"C:/data/net.dxf"}}},
        {L"[OK] path=\"/tmp/my files/a.dxf\" path=/tmp/b.dxf",
         Kind::kDialogAnswer,
         L"OK",
         {{L"path", L"/tmp/my files/a.dxf"}, {L"path", L"/tmp/b.dxf"}}},
        {L"[OK] 1001=12.5 name=\"say \"\"hi\"\"\" empty= blank=\"\"",
         Kind::kDialogAnswer,
         L"OK",
         {{L"1001", L"12.5"}, {L"name", L"say \"hi\""}, {L"empty", L""}, {L"blank", L""}}},
        {L"[OK] имя=Труба", Kind::kDialogAnswer, L"OK", {{L"имя", L"Труба"}}},
        {L"[OK] formula=a=b", Kind::kDialogAnswer, L"OK", {{L"formula", L"a=b"}}},
        // Names with spaces are quoted, a grid row's caption after its grid's id too.
        {L"[OK] \"Высота опоры\"=5 1001:\"Высота текста\"=2.5 \"a \"\"b\"\"\"=\"c d\"",
         Kind::kDialogAnswer,
         L"OK",
         {{L"Высота опоры", L"5"}, {L"1001:Высота текста", L"2.5"}, {L"a \"b\"", L"c d"}}},
        {L"[Abort@PROGRESS] wait=500", Kind::kDialogAnswer, L"Abort", {{L"wait", L"500"}}},
        // A tab separates answers as a space does; inside quotes it is the text's own.
        {L"[OK]\tа=1\t\tб=2 \t\"в\tг\"=\"3\t4\"",
         Kind::kDialogAnswer,
         L"OK",
         {{L"а", L"1"}, {L"б", L"2"}, {L"в\tг", L"3\t4"}}},
    };
    for (const LineCase& c : cases) {
        const auto parsed = ParseScriptLine(c.line);
        ASSERT_EQ(parsed.kind, c.kind) << parsed.error;
        if (c.kind == Kind::kTyped) {
            EXPECT_EQ(parsed.typed, c.typedOrButton);
        } else {
            EXPECT_EQ(parsed.answer.button, c.typedOrButton);
            EXPECT_EQ(parsed.answer.controls, c.controls);
        }
    }
}

TEST(DialogAnswerLine, AnAnswerMayNameItsDialog) {
    // [Yes@9700] splits into the button Yes and the dialog 9700; without an @ the dialog stays
    // empty.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"[OK@PROGRESS]", L"PROGRESS"}, {L"[Yes@9700] 1=2", L"9700"}, {L"[OK]", L""}};
    for (const auto& [line, dialog] : cases) {
        const auto parsed = ParseScriptLine(line);
        ASSERT_EQ(parsed.kind, Kind::kDialogAnswer) << parsed.error;
        EXPECT_EQ(parsed.answer.dialog, dialog) << line;
        EXPECT_EQ(parsed.answer.button.find(L'@'), std::wstring::npos) << line;
    }
}

TEST(DialogAnswerLine, MalformedAnswersAreRefusedWithTheLineInTheReason) {
    // The cases leave out a closing bracket, a button, a dialog after @, an equals sign, a name or
    // a closing quote, or put something between a closing quote and what must follow it.
    const std::wstring bad[] = {
        L"[Yes",
        L"[]",
        L"[OK] path",
        L"[OK] =value",
        L"[OK] name=\"open",
        L"[OK] name=\"a\"b",
        L"[OK] loose word=1",
        L"[OK@]",
        L"[OK] \"open=1",
        L"[OK] \"two words\" =1",
        L"[OK] \"\"=xyz",
        L"[OK] a=1\t\"\"=2",
    };
    for (const std::wstring& line : bad) {
        const auto parsed = ParseScriptLine(line);
        EXPECT_EQ(parsed.kind, Kind::kBad) << line;
        // The reason must quote the line in full, so that it can be found in its script.
        EXPECT_NE(parsed.error.find(line), std::wstring::npos) << parsed.error;
    }
}

}  // namespace
