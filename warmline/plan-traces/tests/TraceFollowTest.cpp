// What stands on a trace segment follows it when the user changes its line.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/EditCommands.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/shell/LogFile.h"

namespace {

namespace hmt = wl::HeatingMainType;

class TraceFollowers : public charpointtest::CharPointDrawing {
protected:
    TraceFollowers() {
        EXPECT_TRUE(wl::OpenLog(&log, folder.Wide("Warmline.log").c_str()));
        wl::SetLogFile(&log);
        platform::Interaction::instance().Reset();
        platform::ed::RegisterEditingCommands();
    }
    ~TraceFollowers() override {
        DropDraft();
        acedRegCmds->removeGroup(L"ACAD");
        platform::Interaction::instance().Reset();
        wl::SetLogFile(nullptr);
        wl::CloseLog(&log);
    }

    void Command(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
        draft->Apply(CString(lines.front().c_str()));
    }

    CStdioFile log;
};

TEST_F(TraceFollowers, APointOnALineTheUserStretchesKeepsItsPlaceAlongItAndTurns) {
    const struct {
        bool following;
        double x;
        double y;
    } cases[] = {{true, 4, 8}, {false, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.following);
        const wltest::ScopedOption<bool> mode(L"trace-opt", L"update-mode", c.following);
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(hmt::kChannelless, {0, 0}, {10, 0}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        ASSERT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
        wl::plan::CCharPoint* point = Create(charpointtest::Record(L"ХТ-1", 4, 0));
        ASSERT_NE(point, nullptr);

        // The end nearer the change point goes there.
        Command({L"CHANGE", L"0.5,0", L"", L"10,20"});
        EXPECT_EQ(segment->GetSegment().GetEnd(), kest::geometry::CPoint2d(10, 20));
        EXPECT_NEAR(point->GetInfo().GetPos().x, c.x, 1e-9);
        EXPECT_NEAR(point->GetInfo().GetPos().y, c.y, 1e-9);
        if (c.following) {
            EXPECT_NEAR(point->GetInfo().GetAngle(), std::atan2(20, 10), 1e-12);
        }

        ASSERT_TRUE(Points().EraseObject(point));
        ASSERT_TRUE(draft->GetTraceCollection().EraseObject(segment.get()));
    }
}

}  // namespace
