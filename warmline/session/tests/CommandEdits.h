#pragma once
// The host's editing commands typed as a user does, with the session's changes applied at each
// command's end inside its undo group, as the application applies them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/EditCommands.h"
#include "platform/ed/EditorReactor.h"
#include "warmline/session/WLDraft.h"

namespace drafttest {

class CommandEdits : public AcEditorReactor {
public:
    // The session held there is the one applied, whichever it is by then.
    explicit CommandEdits(std::unique_ptr<wl::CWLDraft>& draft) : m_draft(draft) {
        platform::Interaction::instance().Reset();
        platform::ed::RegisterEditingCommands();
        acedEditor->addReactor(this);
    }
    ~CommandEdits() override {
        acedEditor->removeReactor(this);
        acedRegCmds->removeGroup(L"ACAD");
        platform::Interaction::instance().Reset();
    }
    CommandEdits(const CommandEdits&) = delete;
    CommandEdits& operator=(const CommandEdits&) = delete;

    void commandEnded(const ACHAR* name) override { m_draft->Apply(name); }

    static void Run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }

private:
    std::unique_ptr<wl::CWLDraft>& m_draft;
};

}  // namespace drafttest
