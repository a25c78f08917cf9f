/*
 * Tests the reading of height marks from a drawing: from texts, polylines, points and block
 * references. A script writes the drawing, and the fixture opens it as the current document and
 * locks it before each test. The collectors then find entities by layer, block or user answer and
 * fill a list of marks, which is compared in order. Messages are checked through the command line
 * text. That text, the prompt answers and the language are shared by the whole process, so the
 * tests clear or restore them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/common/PlinthLanguage.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/sources/BlockMarks.h"
#include "terrain/sources/DrawingMarks.h"
#include "terrain/sources/MarkLabel.h"

namespace {

using dtm::FoundMark;

struct Expected {
    AcGePoint3d point;
    const wchar_t* text;
};

void ExpectMarks(const std::vector<FoundMark>& marks, const std::vector<Expected>& expected) {
    // Has to stop here on a mismatch, because the loop indexes both lists by the expected length.
    ASSERT_EQ(marks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(marks[i].point.isEqualTo(expected[i].point)) << i;
        EXPECT_EQ(marks[i].text, CString(expected[i].text)) << i;
        EXPECT_FALSE(marks[i].id.isNull()) << i;
    }
}

TEST(MarkLabel, ASignOrDigitFirstThenTheLeadingNumber) {
    struct Case {
        const wchar_t* text;
        bool qualifies;
        double value;
    };
    // Either comma or point parts the decimals, and what follows the number is ignored: "+3.25e1x"
    // reads 3.25e1 = 32.5. A lone sign counts as zero. A double ends near 1.8e308, so 1e400 and
    // -1e309 do not qualify.
    for (const Case& c : std::vector<Case>{{L"12,5 м", true, 12.5},
                                           {L"-", true, 0.0},
                                           {L"+3.25e1x", true, 32.5},
                                           {L"7 м", true, 7.0},
                                           {L" 12,5", false, 0.0},
                                           {L".5", false, 0.0},
                                           {L"", false, 0.0},
                                           {L"Н12", false, 0.0},
                                           {L"1e400", false, 0.0},
                                           {L"-1e309 м", false, 0.0}}) {
        // Starts at a value no row expects, so the zero for a lone sign must really have been
        // written.
        double value = -1.0;
        EXPECT_EQ(dtm::ReadMarkLabel(c.text, value), c.qualifies) << c.text;
        if (c.qualifies) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The drawing that sources_oracle.py writes with ezdxf, open and current in the session.
class DrawingMarks : public testing::Test {
protected:
    DrawingMarks() {
        const std::string drawing = (folder / "sources.dxf").string();
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "sources_oracle.py").string(),
             drawing},
            std::chrono::seconds(120));
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed script is
        // recorded here and the set-up goes on.
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
        auto database = std::make_unique<AcDbDatabase>(false);
        EXPECT_EQ(database->readDwgFile(platform::Utf8ToWide(drawing).c_str()), Acad::eOk);
        AcApDocument* document =
            acDocManager->addDocument(std::move(database), platform::Utf8ToWide(drawing).c_str());
        acDocManager->lockDocument(document);
        // Comes after the loading, so that whatever a test finds on the command line was printed
        // during the test itself.
        platform::ed::clearCommandLine();
        platform::Interaction::instance().Reset();
    }
    // This body runs before the members are destroyed, so the documents are closed while the
    // temporary folder still exists.
    ~DrawingMarks() override {
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    kest::testing::TempFolder folder;
    std::vector<FoundMark> marks;
};

TEST_F(DrawingMarks, NumericTextsOfTheChosenLayers) {
    EXPECT_TRUE(dtm::CollectTextMarks({L"ОТМЕТКИ"}, marks));
    // TEXT is trimmed, MTEXT is not: " 12,5" counts only as a TEXT.
    ExpectMarks(marks, {{{0, 10, 12.5}, L"12,5 м"},
                        {{0, 20, 12.5}, L"12,5 м"},
                        {{1, 10, 12.5}, L"12,5"},
                        {{3, 10, 0}, L"-"},
                        {{3, 20, 0}, L"-"},
                        {{4, 10, 7}, L"7 м"},
                        {{4, 20, 7}, L"7 м"}});
    // "1e400" is beyond the reals: left out, and named.
    EXPECT_NE(platform::ed::commandLineText().find(L"1e400"), std::wstring::npos);
    marks.clear();
    EXPECT_FALSE(dtm::CollectTextMarks({L"ЛИНИИ"}, marks));
    EXPECT_FALSE(dtm::CollectTextMarks({}, marks));
    // Follows two failed calls, so it also shows that a failing collection leaves nothing behind.
    EXPECT_TRUE(marks.empty());
}

TEST_F(DrawingMarks, EveryVertexOfEachPolylineKind) {
    EXPECT_TRUE(dtm::CollectLineMarks({L"ЛИНИИ"}, marks));
    ExpectMarks(marks, {{{0, 0, 5}, L""},
                        {{1, 0, 5}, L""},
                        {{1, 1, 5}, L""},
                        {{2, 0, 6}, L""},
                        {{3, 1, 6}, L""},
                        {{4, 0, 7}, L""},
                        {{5, 1, 8}, L""},
                        {{6, 2, 9}, L""}});
}

TEST_F(DrawingMarks, AMirroredPolylinesVerticesAreTakenWhereTheyLieInTheWorld) {
    EXPECT_TRUE(dtm::CollectLineMarks({L"ЗЕРКАЛО"}, marks));
    // Polyline vertices are stored in the entity's own axes. With a normal of (0, 0, -1) those
    // have x reversed, and a world x of 7 is stored as -7.
    ExpectMarks(marks, {{{7, 0, 10}, L""}, {{8, 1, 10}, L""}});
}

TEST_F(DrawingMarks, PointsWithTheirLayer) {
    EXPECT_TRUE(dtm::CollectPointMarks({L"ТОЧКИ"}, marks));
    ExpectMarks(marks, {{{1, 2, 3}, L"ТОЧКИ"}, {{4, 5, 6}, L"ТОЧКИ"}});
}

TEST_F(DrawingMarks, BlockNamesWithPatternCharactersMatchOnlyThemselves) {
    // In selection filters # stands for any digit and @ for any letter, so a name passed on as it
    // is would also pick up blocks such as B11 or BA1.
    for (const wchar_t* block : {L"B#1", L"B@1"}) {
        AcDbObjectIdArray ids;
        EXPECT_TRUE(dtm::SelectBlockReferences({L"INSERT"}, {}, L"БЛОКИ", block, ids));
        std::vector<FoundMark> found;
        EXPECT_TRUE(dtm::CollectReferenceMarks(ids, L"", found));
        for (const FoundMark& mark : found)
            EXPECT_TRUE(mark.point.x == 10 || mark.point.x == 11 || mark.point.x == 13)
                << block << " " << mark.point.x;
        EXPECT_EQ(ids.length(), CString(block) == L"B#1" ? 2 : 1) << block;
    }
    AcDbObjectIdArray none;
    // As a pattern B* would match both blocks above; taken literally it names none.
    EXPECT_FALSE(dtm::SelectBlockReferences({L"INSERT"}, {}, L"БЛОКИ", L"B*", none));
}

TEST_F(DrawingMarks, AttributeMarksSkipTextsThatAreNoNumber) {
    AcDbObjectIdArray ids;
    ASSERT_TRUE(dtm::SelectBlockReferences({L"INSERT"}, {}, L"БЛОКИ", L"B#1", ids));
    EXPECT_TRUE(dtm::CollectReferenceMarks(ids, L"ОТМ", marks));
    // Two references were selected but only one mark results: the attribute text of the other
    // gives no number.
    ExpectMarks(marks, {{{10, 0, 101.5}, L"101,5"}});
    marks.clear();
    EXPECT_TRUE(dtm::CollectReferenceMarks(ids, L"", marks));
    // These marks take the height of the reference itself, written with four decimals and a comma:
    // 1.25 becomes "1,2500".
    ExpectMarks(marks, {{{10, 0, 1.25}, L"1,2500"}, {{11, 0, 2.5}, L"2,5000"}});
    marks.clear();
    EXPECT_FALSE(dtm::CollectReferenceMarks(ids, L"НЕТ", marks));
}

// The answers are used up in the order of the prompts, and marks holds the expected heights alone.
struct BlockCase {
    const char* name;
    std::vector<std::wstring> answers;
    bool result;
    std::vector<double> marks;
    CString printed;
};

// A point is not a block and is asked again; Enter takes the attribute and the first tag.
TEST_F(DrawingMarks, BlockMarksByTheUsersAnswers) {
    // The keywords answered and the messages expected are Russian, so the language must be set
    // before the table is built and the prompts run.
    languagePack::InitDTMLanguage(languagePack::Localization::Russian);
    const std::vector<BlockCase> cases = {
        {"insertion points", {L"1,2", L"10.5,0", L"Т"}, true, {1.25, 2.5}, L"не является блоком"},
        {"second attribute", {L"10.5,0", L"", L"2"}, true, {101.5}, L""},
        {"first attribute", {L"12,-0.5", L"А", L""}, true, {3}, L""},
        {"escape at the pick", {}, false, {}, languagePack::UserAbortText},
        {"escape at the mode", {L"10.5,0"}, false, {}, languagePack::UserAbortText},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ed::clearCommandLine();
        // A case can end before it has used all its answers, and the rest would be taken by the
        // next one.
        platform::Interaction::instance().ClearPromptAnswers();
        for (const std::wstring& answer : c.answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
        marks.clear();
        EXPECT_EQ(dtm::CollectBlockMarks(marks), c.result);
        std::vector<double> found;
        for (const FoundMark& mark : marks) found.push_back(mark.point.z);
        EXPECT_EQ(found, c.marks);
        EXPECT_NE(platform::ed::commandLineText().find(c.printed.GetString()), std::wstring::npos)
            << platform::WideToUtf8(platform::ed::commandLineText());
    }
    // The language is a global setting; tests that run later in the same process expect English.
    languagePack::InitDTMLanguage(languagePack::Localization::English);
}

}  // namespace
