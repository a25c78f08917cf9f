/*
 * Plays scripted answers to the cmnAcadDB prompt functions and checks return code, output argument
 * and prompt text together. Answers wait in the queue of the one shared Interaction, and the
 * function under test takes them in order; a queue that has run dry acts as Escape. Output
 * arguments start from a marker value such as -99 or (-1, -1), so that a result left alone can be
 * told from one that was written. The current UCS, the input rules and the view are session state
 * too, so tests that change them must do so before the prompt runs. The last tests measure points,
 * pixels and texts without asking anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/SessionVariables.h"
#include "plinth/interact/PointForms.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/interact/TextMeasures.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/tests/DocumentSession.h"

namespace {

// The user's coordinates: origin at (100, 50), turned by 90 degrees.
AcGeMatrix3d TurnedUcs() {
    AcGeMatrix3d ucs;
    // User X runs along world Y and user Y against world X, so user (x, y) lies at world (100 - y,
    // 50 + x). Thus (10, 0) is (100, 60) and (0, 5) is (95, 50), the numbers used by the tests
    // below.
    ucs.setCoordSystem(AcGePoint3d(100, 50, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                       AcGeVector3d::kZAxis);
    return ucs;
}

class UserPrompts : public DocumentSession {
protected:
    // acedInitGet rules wait for the next input call, so a test that ends early could hand its
    // flags and keywords to the following one. Clearing them here runs after a failed ASSERT as
    // well.
    ~UserPrompts() override { acedInitGet(0, nullptr); }

    // Adds to the end of the queue. An empty string is Enter, and a prompt that refuses an answer
    // goes on to the next one queued.
    static void Queue(const std::vector<std::wstring>& answers) {
        for (const std::wstring& answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }
    // A question that is put again is listed again, so the size of this list tells how often the
    // user was asked.
    static std::vector<std::wstring> Shown() {
        return platform::Interaction::instance().ShownPrompts();
    }
};

// No answer queued stands for Escape.
struct IntegerCase {
    std::vector<std::wstring> answers;
    // When set, a typed 0 is refused and the question is repeated.
    bool forbidZero;
    bool result;
    // -99 is the value set before the call, so it means that nothing was written.
    int value;
    // Counts the repeated questions too.
    size_t prompts;
};

TEST_F(UserPrompts, IntegersTakeTheDefaultForEnterAndAskAgainWhenRefused) {
    // With zero forbidden, 0 is refused and 7 is taken at the second prompt. A negative number is
    // refused even where zero is allowed, and Enter then gives the default 3. In the last case the
    // second prompt finds no answer, so the call fails and leaves -99.
    const std::vector<IntegerCase> cases = {
        {{L""}, false, true, 3, 1},        {{L"12"}, false, true, 12, 1},
        {{L"0"}, false, true, 0, 1},       {{L"0", L"7"}, true, true, 7, 2},
        {{L"-4", L""}, false, true, 3, 2}, {{}, false, false, -99, 1},
        {{L"0"}, true, false, -99, 2},
    };
    for (const IntegerCase& c : cases) {
        platform::Interaction::instance().Reset();
        Queue(c.answers);
        int value = -99;
        EXPECT_EQ(cmnAcadDB::InputInteger(L"\nЧисло ветвей", value, 3, c.forbidZero), c.result);
        EXPECT_EQ(value, c.value);
        const std::vector<std::wstring> shown = Shown();
        // Fatal, because front() below is undefined for an empty vector.
        ASSERT_EQ(shown.size(), c.prompts);
        EXPECT_EQ(shown.front(), L"\nЧисло ветвей <3>:\t");
    }
}

struct YesNoCase {
    std::vector<std::wstring> answers;
    // The answer that Enter stands for; it also decides which word the prompt shows in angle
    // brackets.
    bool defaultAnswer;
    bool result;
    int answer;  // -1: not written
};

TEST_F(UserPrompts, YesOrNoWithTheDefaultForEnter) {
    // English words are accepted beside the Russian ones, and a lower-case first letter is enough.
    // A word that fits neither answer ends like Escape: false, with the variable untouched.
    const std::vector<YesNoCase> cases = {
        {{L""}, true, true, 1},     {{L""}, false, true, 0},       {{L"No"}, true, true, 0},
        {{L"Yes"}, false, true, 1}, {{L"Да"}, false, true, 1},     {{L"н"}, true, true, 0},
        {{}, true, false, -1},      {{L"может"}, true, false, -1},
    };
    for (const YesNoCase& c : cases) {
        // Both starting values are needed: with true alone, a call that wrongly wrote true on
        // Escape would look as if it had written nothing.
        for (const bool before : {false, true}) {
            platform::Interaction::instance().Reset();
            Queue(c.answers);
            bool answer = before;
            EXPECT_EQ(cmnAcadDB::AskYesNo(L"Удалить трассу?", answer, c.defaultAnswer), c.result);
            // A negative expectation asks for the starting value, the others for exactly 0 or 1 as
            // a bool.
            EXPECT_EQ(answer, c.answer < 0 ? before : c.answer == 1);
            EXPECT_EQ(Shown().front(), c.defaultAnswer ? L"\nУдалить трассу?  [Да/Нет] <Да>: "
                                                       : L"\nУдалить трассу?  [Да/Нет] <Нет>: ");
        }
    }
}

struct KwordCase {
    const wchar_t* prompt;
    std::vector<std::wstring> answers;
    bool result;
    // The word expected afterwards; the starting text stands for a string that was not written.
    const wchar_t* keyword;
};

TEST_F(UserPrompts, KeywordsTakeTheDefaultWrittenInThePrompt) {
    // The default is whatever stands between an opening and a later closing angle bracket. A
    // missing or reversed bracket means no default, so Enter fails. An empty pair is a valid
    // default and gives an empty string with success. Escape fails even where a default is shown.
    const std::vector<KwordCase> cases = {
        {L"\nСторона [Лево/Право] <Право>: ", {L""}, true, L"Право"},
        {L"\nСторона [Лево/Право] <Право>: ", {L"Л"}, true, L"Лево"},
        {L"\nСторона [Лево/Право]: ", {L""}, false, L"было"},
        {L"\nСторона <Право: ", {L""}, false, L"было"},
        {L"\nСторона >Право< ", {L""}, false, L"было"},
        {L"\nСторона <>: ", {L""}, true, L""},
        {L"\nСторона <Право>: ", {}, false, L"было"},
    };
    for (const KwordCase& c : cases) {
        platform::Interaction::instance().Reset();
        Queue(c.answers);
        CString keyword(L"было");
        // The first argument lists the permitted keywords, and a typed first letter comes back as
        // the whole word.
        EXPECT_EQ(cmnAcadDB::GetKword(L"Лево Право", c.prompt, keyword), c.result) << c.prompt;
        EXPECT_EQ(keyword, CString(c.keyword)) << c.prompt;
    }
}

TEST_F(UserPrompts, RubberBandPointsAreInTheWorld) {
    ASSERT_EQ(acedSetCurrentUCS(TurnedUcs()), Acad::eOk);
    Queue({L"10,0"});
    AcGePoint3d point(-1, -1, -1);
    const AcGePoint3d base(100, 60, 0);  // (10, 0) of the user's coordinates
    // The typed (10, 0) is in user coordinates, while the result and the base handed in are in
    // world coordinates.
    EXPECT_EQ(cmnAcadDB::InputPoint(point, L"\nКонец: ", &base), RTNORM);
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(100, 60, 0)));
    const platform::ed::RubberBandBase& shownBase = platform::ed::lastRubberBandBase();
    ASSERT_TRUE(shownBase.given);
    // The base goes the opposite way: world (100, 60) has to be shown as (10, 0), or the rubber
    // band would start at the wrong place on a turned UCS.
    EXPECT_NEAR(shownBase.point[0], 10, 1e-9);
    EXPECT_NEAR(shownBase.point[1], 0, 1e-9);

    AcGePoint3d kept(-1, -1, -1);
    // The one queued answer is used up, so this call is cancelled, and the 3D form leaves its
    // point as it was.
    EXPECT_EQ(cmnAcadDB::InputPoint(kept, L"\nКонец: ", nullptr), RTCAN);
    EXPECT_EQ(kept, AcGePoint3d(-1, -1, -1));
    EXPECT_FALSE(platform::ed::lastRubberBandBase().given);

    AcGePoint2d plan(-1, -1);
    const AcGePoint2d planBase(100, 60);
    Queue({L"0,5"});
    // User (0, 5) is world (100 - 5, 50 + 0).
    EXPECT_EQ(cmnAcadDB::InputPoint(plan, L"\nКонец: ", &planBase), RTNORM);
    EXPECT_TRUE(plan.isEqualTo(AcGePoint2d(95, 50)));
    plan.set(-1, -1);
    EXPECT_EQ(cmnAcadDB::InputPoint(plan, L"\nКонец: ", &planBase), RTCAN);
    // Unlike the 3D form, the 2D form overwrites its point with the origin on cancel, and below on
    // Enter. A caller must look at the return code, since (0, 0) may also be a real pick.
    EXPECT_EQ(plan, AcGePoint2d(0, 0));
    Queue({L""});
    plan.set(-1, -1);
    EXPECT_EQ(cmnAcadDB::InputPoint(plan, L"\nКонец: ", nullptr), RTNONE);
    EXPECT_EQ(plan, AcGePoint2d(0, 0));
}

TEST_F(UserPrompts, InputPointKeepsTheCallersInputRules) {
    // The rules set here apply to the next input call. They would be lost if InputPoint set rules
    // of its own before asking.
    acedInitGet(RSG_NONULL, L"Замкнуть");
    // RSG_NONULL refuses the Enter, so the prompt is shown a second time; the letter then matches
    // the keyword.
    Queue({L"", L"З"});
    AcGePoint3d point;
    EXPECT_EQ(cmnAcadDB::InputPoint(point, L"\nТочка: ", nullptr), RTKWORD);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(UserPrompts, UcsAndWorldPointPrompts) {
    ASSERT_EQ(acedSetCurrentUCS(TurnedUcs()), Acad::eOk);
    // Each input is queued twice, to be read once in user and once in world coordinates.
    Queue({L"10,0,2", L"10,0,2", L"0,5", L"0,5"});
    AcGePoint3d point;
    EXPECT_EQ(cmnAcadDB::GetPointUcs(point, L"\nТочка: "), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(10, 0, 2));
    EXPECT_EQ(cmnAcadDB::GetPointWcs(point, L"\nТочка: "), RTNORM);
    // The height stays 2, because the UCS turns about Z and its origin has no height.
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(100, 60, 2)));
    AcGePoint2d plan;
    EXPECT_EQ(cmnAcadDB::GetPointUcs(plan, L"\nТочка: "), RTNORM);
    EXPECT_EQ(plan, AcGePoint2d(0, 5));
    EXPECT_EQ(cmnAcadDB::GetPointWcs(plan, L"\nТочка: "), RTNORM);
    EXPECT_TRUE(plan.isEqualTo(AcGePoint2d(95, 50)));
    EXPECT_EQ(cmnAcadDB::GetPointWcs(plan, L"\nТочка: "), RTCAN);
}

struct PlainCase {
    std::vector<std::wstring> answers;
    // What InputPointI returns: 1 for a point, 2 for Enter, 0 for cancel.
    int code;
    double x;  // the point's x afterwards
};

TEST_F(UserPrompts, PlainPointsTellEnterFromAPoint) {
    ASSERT_EQ(acedSetCurrentUCS(TurnedUcs()), Acad::eOk);
    const std::vector<PlainCase> cases = {{{L"4,5"}, 1, 4}, {{L""}, 2, -1}, {{}, 0, -1}};
    for (const PlainCase& c : cases) {
        for (const bool asBool : {false, true}) {
            platform::Interaction::instance().Reset();
            Queue(c.answers);
            ads_point point = {-1, -1, -1};
            const ads_point base = {1, 1, 0};
            // The bool form gives true for codes 1 and 2 alike, so it cannot tell Enter from a
            // point; that takes the integer form.
            if (asBool)
                EXPECT_EQ(cmnAcadDB::InputPoint(L"\nТочка: ", point, base), c.code != 0);
            else
                EXPECT_EQ(cmnAcadDB::InputPointI(L"\nТочка: ", point, base), c.code);
            // A typed 4 comes back as 4 although the UCS is turned, so these forms stay in user
            // coordinates. On Enter and cancel the point keeps its -1.
            EXPECT_EQ(point[0], c.x);
            EXPECT_EQ(platform::ed::lastRubberBandBase().point[0], 1.0);  // not converted
        }
    }
}

TEST_F(UserPrompts, AnyPointShowsTheReturnText) {
    Queue({L"1,1"});
    cmnAcadDB::getAnyPoint();
    ASSERT_EQ(Shown().size(), 1u);
    // Looks for a fragment, so the rest of the wording may change freely.
    EXPECT_NE(Shown().front().find(L"<<"), std::wstring::npos);
}

TEST_F(UserPrompts, PickedTextsGiveTheirStrings) {
    addLine(db());
    addEntity(new AcDbText(AcGePoint3d(10, 10, 0), L"Ду 100", AcDbObjectId::kNull, 2.5, 0.0));
    auto* mtext = new AcDbMText();
    mtext->setLocation(AcGePoint3d(30, 30, 0));
    mtext->setContents(L"{\\fArial;ТК-1}");
    mtext->setTextHeight(2.5);
    addEntity(mtext);
    // The first pick brings the message that the object is not a text and the question is put
    // again; the second pick finds the single-line text.
    Queue({L"0.5,0.5", L"11,11"});
    CString found(L"было");
    EXPECT_TRUE(cmnAcadDB::GetTextWithTextObject(L"\nТекст: ", found, false));
    EXPECT_EQ(found, CString(L"Ду 100"));
    EXPECT_NE(platform::ed::commandLineText().find(L"\nУказаный объект не является текстом"),
              std::wstring::npos);

    Queue({L"31,29"});
    EXPECT_TRUE(cmnAcadDB::GetTextWithTextObject(L"\nТекст: ", found, false));
    // The contents come back raw, with the font code and braces still in them.
    EXPECT_EQ(found, CString(L"{\\fArial;ТК-1}"));

    // The last check compares the whole command line, so the message from the first call has to go
    // first.
    platform::ed::clearCommandLine();
    Queue({L"0.5,0.5"});
    EXPECT_FALSE(cmnAcadDB::GetTextWithTextObject(L"\nТекст: ", found, false));
    // A failed call empties the string, which still held the contents of the multiline text.
    EXPECT_EQ(found, CString());
    EXPECT_EQ(platform::ed::commandLineText(), L"\nУказаный объект не является текстом");
}

TEST(PointForms, ConvertAndMeasure) {
    AcArray<AcGePoint2d> plan;
    EXPECT_EQ(cmnAcadDB::getLength(plan), 0.0);
    plan.append(AcGePoint2d(0, 0));
    EXPECT_EQ(cmnAcadDB::getLength(plan), 0.0);
    plan.append(AcGePoint2d(3, 4));
    plan.append(AcGePoint2d(3, 0));
    // 5 for the first segment plus 4 for the second. The way back to the start, another 3, is not
    // counted.
    EXPECT_DOUBLE_EQ(cmnAcadDB::getLength(plan), 9.0);

    const AcArray<AcGePoint3d> space = cmnAcadDB::As3d(plan);
    ASSERT_EQ(space.length(), 3);
    EXPECT_EQ(space[1], AcGePoint3d(3, 4, 0));
    AcArray<AcGePoint3d> raised = space;
    raised[2].z = 7;
    const AcArray<AcGePoint2d> back = cmnAcadDB::As2d(raised);
    ASSERT_EQ(back.length(), 3);
    // The height of 7 is dropped, not projected or refused.
    EXPECT_EQ(back[2], AcGePoint2d(3, 0));
    EXPECT_EQ(cmnAcadDB::As2d(AcGePoint3d(1, 2, 3)), AcGePoint2d(1, 2));
    const ads_point ads = {5, 6, 7};
    EXPECT_EQ(cmnAcadDB::AdsTo2d(ads), AcGePoint2d(5, 6));
}

TEST_F(UserPrompts, PixelsBecomeDrawingUnitsByTheViewHeight) {
    platform::ed::View& view = platform::ed::sessionVariables().view;
    // A copy, because view refers to the session's own settings, which outlive this test.
    const platform::ed::View kept = view;
    view.height = 100;
    view.widthPixels = 800;
    view.heightPixels = 500;
    double size = -1;
    EXPECT_TRUE(cmnAcadDB::FromPixelsToAcadUnits(10, size));
    // 10 pixels of 500 on a view 100 units high: 10 * 100 / 500 = 2. Going by the width of 800
    // would give 1.25.
    EXPECT_DOUBLE_EQ(size, 2.0);
    EXPECT_FALSE(cmnAcadDB::FromPixelsToAcadUnits(0, size));
    // A refused size still overwrites the 2 from the call above.
    EXPECT_EQ(size, 0.0);
    // The checks above are EXPECTs, so this is reached after a failed one too. An ASSERT among
    // them would return early and leave the changed view to later tests.
    view = kept;
}

TEST_F(UserPrompts, TextLengthIgnoresTheRotation) {
    AcDbText flat(AcGePoint3d(0, 0, 0), L"Ду 100 мм", AcDbObjectId::kNull, 2.5, 0.0);
    AcDbText turned(AcGePoint3d(5, 5, 0), L"Ду 100 мм", AcDbObjectId::kNull, 2.5,
                    std::numbers::pi / 4);
    double flatLength = -1;
    double turnedLength = -1;
    ASSERT_TRUE(cmnAcadDB::GetTextLength(&flat, flatLength));
    ASSERT_TRUE(cmnAcadDB::GetTextLength(&turned, turnedLength));
    // Several letters must be longer than one text height; the exact length depends on the font
    // and is not fixed here.
    EXPECT_GT(flatLength, 2.5);
    EXPECT_NEAR(turnedLength, flatLength, 1e-9);
    // Measuring must leave the text's own angle as it was.
    EXPECT_NEAR(turned.rotation(), std::numbers::pi / 4, 1e-12);

    AcDbMText multiline;
    multiline.setContents(L"ТК-12");
    multiline.setTextHeight(2.5);
    multiline.setRotation(1.0);
    double multiLength = -1;
    ASSERT_TRUE(cmnAcadDB::GetTextLength(&multiline, multiLength));
    EXPECT_GT(multiLength, 2.5);
    // The cast selects the overload for single-line text, as a bare nullptr would fit several
    // pointer types. A null text gives false and sets the length to 0.
    EXPECT_FALSE(cmnAcadDB::GetTextLength(static_cast<AcDbText*>(nullptr), flatLength));
    EXPECT_EQ(flatLength, 0.0);
}

}  // namespace
