// The profile properties dialog on a drawn frame, as its double-click shows it: the frame's
// own scales shown and fixed, OK giving the frame the name, the horizon and the cellar
// switches, Cancel and a refused answer leaving it as it was.

#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-traces/tests/DialogAnswers.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"

namespace {

using dialogtest::Answer;

class FrameProperties : public proftest::ProfileDrawing {
protected:
    FrameProperties() { platform::Interaction::instance().Reset(); }
    ~FrameProperties() override { platform::Interaction::instance().Reset(); }

    const CProfInfo& Info() const { return frame->GetProfView()->GetProfInfo(); }
    static std::size_t Faults() {
        return platform::Interaction::instance().TakeAnswerFaults().size();
    }

    wl::profile::CProfObject* frame = Draw();
};

TEST_F(FrameProperties, OkGivesTheFrameTheNewNameHorizonAndCellarSwitches) {
    ASSERT_NE(frame, nullptr);
    Answer(L"OK", {{L"?117", L"Профиль 1"},
                   {L"?128", L"1:500"},
                   {L"?129", L"1:50"},
                   {L"?118", L"100.00"},
                   {L"117", L"Новое имя"},
                   {L"118", L"98.5"},
                   {L"131", L"1"}});
    EXPECT_TRUE(Frames().EditObject(frame->getObjectId()));
    EXPECT_EQ(Faults(), 0U);
    EXPECT_EQ(Info().GetName(), CString(L"Новое имя"));
    EXPECT_DOUBLE_EQ(Info().GetHorizon(), 98.5);
    EXPECT_DOUBLE_EQ(Info().GetHorScale(), 0.002);
    EXPECT_DOUBLE_EQ(Info().GetVertScale(), 0.02);
    CString head;
    CString unions;
    ASSERT_TRUE(Info().GetAddData(L"Show_dezudi_head", head));
    ASSERT_TRUE(Info().GetAddData(L"Show_dezudi_union", unions));
    EXPECT_EQ(head, CString(L"true"));
    EXPECT_EQ(unions, CString(Info().GetShowDezudiUnion() ? L"true" : L"false"));
}

// The scale lists of a profile that has its scales take no answer, and the edit is cancelled.
TEST_F(FrameProperties, CancelAndARefusedScaleLeaveTheFrameAsItWas) {
    ASSERT_NE(frame, nullptr);
    Answer(L"Отмена", {{L"117", L"Другое"}});
    EXPECT_TRUE(Frames().EditObject(frame->getObjectId()));
    EXPECT_EQ(Faults(), 0U);
    Answer(L"OK", {{L"117", L"Другое"}, {L"128", L"1:1000"}});
    EXPECT_TRUE(Frames().EditObject(frame->getObjectId()));
    EXPECT_EQ(Faults(), 1U);
    EXPECT_EQ(Info().GetName(), CString(L"Профиль 1"));
    EXPECT_DOUBLE_EQ(Info().GetHorScale(), 0.002);
}

TEST_F(FrameProperties, AnIdOfNoFrameIsLeftToTheNextKind) {
    ASSERT_NE(frame, nullptr);
    Answer(L"OK");
    EXPECT_FALSE(Frames().EditObject(AcDbObjectId()));
    EXPECT_EQ(platform::Interaction::instance().TakeUnusedDialogAnswers().size(), 1U);
}

}  // namespace
