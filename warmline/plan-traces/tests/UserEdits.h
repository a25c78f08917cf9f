#pragma once
// The plug-in's log and the host's editing commands, for the tests that edit a drawing as a
// user does and read what the collections logged. A first base of the fixture, so that both
// are there before the drawing opens and until after it has closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/files/StdioFile.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/EditCommands.h"
#include "platform/ed/EditorReactor.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/LogFile.h"

namespace plantest {

class UserEdits {
protected:
    UserEdits() {
        Open();
        platform::Interaction::instance().Reset();
        platform::ed::RegisterEditingCommands();
    }
    ~UserEdits() {
        acedRegCmds->removeGroup(L"ACAD");
        platform::Interaction::instance().Reset();
        wl::SetLogFile(nullptr);
        wl::CloseLog(&log);
    }

    // Types the command's lines; the session applies each command as the application does,
    // when it ends and still holds its undo group, so that an undo takes back what the session
    // changed with it.
    static void Edit(wl::CWLDraft& draft, const std::vector<std::wstring>& lines) {
        struct Applier : AcEditorReactor {
            explicit Applier(wl::CWLDraft& draft) : draft(draft) { acedEditor->addReactor(this); }
            ~Applier() override { acedEditor->removeReactor(this); }
            Applier(const Applier&) = delete;
            Applier& operator=(const Applier&) = delete;
            void commandEnded(const ACHAR* name) override { draft.Apply(CString(name)); }
            wl::CWLDraft& draft;
        } const applier(draft);
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }

    // What was written since the log was opened; it starts empty again.
    std::wstring LogText() {
        wl::CloseLog(&log);
        const auto text = platform::DecodeText(kest::testing::ReadBytes(logFolder / "Warmline.log"),
                                               "windows-1251");
        EXPECT_TRUE(text.ok());
        Open();
        return text.value;
    }

private:
    void Open() {
        EXPECT_TRUE(wl::OpenLog(&log, logFolder.Wide("Warmline.log").c_str()));
        wl::SetLogFile(&log);
    }

    kest::testing::TempFolder logFolder;
    CStdioFile log;
};

}  // namespace plantest
