// The user's edits of loaded characteristic points, taken in when the session applies them: a
// copied block becomes a point of its own, an erased one leaves, and its undo brings the same
// point back with its marking, until it is redone.

#include <numbers>

#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/session/tests/CommandEdits.h"

namespace {

using charpointtest::Record;
using wl::plan::CCharPoint;

class CharPointEdits : public charpointtest::CharPointDrawing {
protected:
    // The points, drawn, then loaded by a session of their own as a reopened drawing has them.
    void Reopen(std::initializer_list<wl::CharPointInfo> points) {
        for (const wl::CharPointInfo& point : points) ASSERT_NE(Create(point), nullptr);
        host.currentDraft = nullptr;
        DropDraft();
        // Current while it loads, as the application has it: the points' graphics need it.
        draft = std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
        host.currentDraft = draft.get();
        ASSERT_TRUE(draft->Load());
    }

    CCharPoint* At(double x, double y) {
        CCharPoint* found = nullptr;
        return Points().FindAtPoint(AcGePoint2d(x, y), found) ? found : nullptr;
    }

    drafttest::CommandEdits edits{draft};
};

TEST_F(CharPointEdits, ACopyIsANewPointAndAnUndoneEraseBringsThePointBackUntilRedone) {
    // Turned round, so that its block's line lies clear of the note that reaches out to the
    // right of its insertion point.
    Reopen({Record(L"ХТ-1", 0, 0, std::numbers::pi), Record(L"ХТ-2", 20, 0)});
    ASSERT_EQ(Points().GetCount(), 2u);

    edits.Run({L"COPY", L"-1.5,0", L"", L"0,0", L"0,10"});
    ASSERT_EQ(Points().GetCount(), 3u);
    ASSERT_NE(At(0, 10), nullptr);
    EXPECT_EQ(At(0, 10)->GetInfo().GetOrdinateText(), CString(L"угол поворота"));
    EXPECT_NE(At(0, 10)->getObjectId(), At(0, 0)->getObjectId());

    const AcDbObjectId erased = At(0, 0)->getObjectId();
    edits.Run({L"ERASE", L"-1.5,0", L""});
    EXPECT_EQ(Points().GetCount(), 2u);
    EXPECT_EQ(At(0, 0), nullptr);

    edits.Run({L"U"});
    ASSERT_EQ(Points().GetCount(), 3u);
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 0)->getObjectId(), erased);
    EXPECT_EQ(At(0, 0)->GetInfo().GetName(), CString(L"ХТ-1"));

    edits.Run({L"REDO"});
    EXPECT_EQ(Points().GetCount(), 2u);
    EXPECT_EQ(At(0, 0), nullptr);
}

}  // namespace
