// The user's edits of loaded characteristic points, taken in when the session applies them: a
// copied block becomes a point of its own, an erased one leaves, and its undo brings the same
// point back with its marking, until it is redone.

#include <numbers>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/EditCommands.h"
#include "platform/ed/EditorReactor.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"

namespace {

using charpointtest::Record;
using wl::plan::CCharPoint;

// As the application does: applied at each command's end, inside its undo group.
class ApplyAtCommandEnd : public AcEditorReactor {
public:
    explicit ApplyAtCommandEnd(std::unique_ptr<wl::CWLDraft>& draft) : m_draft(draft) {}
    void commandEnded(const ACHAR* name) override { m_draft->Apply(name); }

private:
    std::unique_ptr<wl::CWLDraft>& m_draft;
};

class CharPointEdits : public charpointtest::CharPointDrawing {
protected:
    CharPointEdits() {
        platform::Interaction::instance().Reset();
        platform::ed::RegisterEditingCommands();
        acedEditor->addReactor(&applier);
    }
    ~CharPointEdits() override {
        acedEditor->removeReactor(&applier);
        acedRegCmds->removeGroup(L"ACAD");
        platform::Interaction::instance().Reset();
    }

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

    void Run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }

    CCharPoint* At(double x, double y) {
        CCharPoint* found = nullptr;
        return Points().FindAtPoint(AcGePoint2d(x, y), found) ? found : nullptr;
    }

    ApplyAtCommandEnd applier{draft};
};

TEST_F(CharPointEdits, ACopyIsANewPointAndAnUndoneEraseBringsThePointBackUntilRedone) {
    // Turned round, so that its block's line lies clear of the note that reaches out to the
    // right of its insertion point.
    Reopen({Record(L"ХТ-1", 0, 0, std::numbers::pi), Record(L"ХТ-2", 20, 0)});
    ASSERT_EQ(Points().GetCount(), 2u);

    Run({L"COPY", L"-1.5,0", L"", L"0,0", L"0,10"});
    ASSERT_EQ(Points().GetCount(), 3u);
    ASSERT_NE(At(0, 10), nullptr);
    EXPECT_EQ(At(0, 10)->GetInfo().GetOrdinateText(), CString(L"угол поворота"));
    EXPECT_NE(At(0, 10)->getObjectId(), At(0, 0)->getObjectId());

    const AcDbObjectId erased = At(0, 0)->getObjectId();
    Run({L"ERASE", L"-1.5,0", L""});
    EXPECT_EQ(Points().GetCount(), 2u);
    EXPECT_EQ(At(0, 0), nullptr);

    Run({L"U"});
    ASSERT_EQ(Points().GetCount(), 3u);
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 0)->getObjectId(), erased);
    EXPECT_EQ(At(0, 0)->GetInfo().GetName(), CString(L"ХТ-1"));

    Run({L"REDO"});
    EXPECT_EQ(Points().GetCount(), 2u);
    EXPECT_EQ(At(0, 0), nullptr);
}

}  // namespace
