#include "platform/ed/CommandRunner.h"

#include <exception>

#include "platform/base/modules/Resources.h"
#include "platform/base/modules/RunningApplication.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/CurrentCommand.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/selection/SelectionSets.h"

namespace platform::ed {

AcEdCommand* lookupTypedCommand(std::wstring name) {
    if (!name.empty() && name.front() == L'\'') name.erase(0, 1);
    if (!name.empty() && name.front() == L'.') name.erase(0, 1);
    const bool global = !name.empty() && name.front() == L'_';
    if (global) name.erase(0, 1);
    if (!name.empty() && name.front() == L'.') name.erase(0, 1);
    if (name.empty()) return nullptr;
    if (AcEdCommand* command = acedRegCmds->lookupCmd(name.c_str(), global, true, true))
        return command;
    return global ? nullptr : acedRegCmds->lookupCmd(name.c_str(), true, true, true);
}

namespace {

AcAp::DocLockMode LockFor(std::int32_t flags) {
    if ((flags & (ACRX_CMD_SESSION | ACRX_CMD_NOINTERNALLOCK)) != 0) return AcAp::kNone;
    if ((flags & ACRX_CMD_DOCREADLOCK) != 0) return AcAp::kRead;
    if ((flags & ACRX_CMD_DOCEXCLUSIVELOCK) != 0) return AcAp::kXWrite;
    return AcAp::kWrite;
}

// The text of the refusal, or null when the drawing's space allows the command.
const ACHAR* SpaceRefusal(std::int32_t flags, const AcApDocument* document) {
    if (document == nullptr) return nullptr;
    const bool modelTab = document->database()->tilemode();
    if ((flags & ACRX_CMD_NOTILEMODE) != 0 && modelTab)
        return L"\n** Command not allowed in Model Tab **";
    if ((flags & ACRX_CMD_NOPAPERSPACE) != 0 && !modelTab)
        return L"\n** Command not allowed in a Layout **";
    return nullptr;
}

// What a command holds while it runs: its document's lock, its undo group and its
// module's resources, each given back when it ends, however it ends.
class CommandScope {
public:
    CommandScope(const AcEdCommand& command, AcApDocument* document, bool nested)
        : m_document(document), m_previousResources(AfxGetResourceHandle()) {
        const std::int32_t flags = command.commandFlags();
        const AcAp::DocLockMode lock = LockFor(flags);
        if (document != nullptr && lock != AcAp::kNone)
            m_locked = acDocManager->lockDocument(document, lock) == Acad::eOk;
        if (document != nullptr && (flags & ACRX_CMD_NO_UNDO_MARKER) == 0) {
            m_undo = &document->database()->undoLog();
            m_undo->beginGroup();
        }
        if (command.resourceHandle() != nullptr) AfxSetResourceHandle(command.resourceHandle());
        // A command that does not take the pickfirst selection clears it as it starts; one
        // flagged to redraw takes it and leaves it selected.
        const bool keepsPickSet = (flags & ACRX_CMD_REDRAW) != 0;
        const bool usesPickSet = (flags & ACRX_CMD_USEPICKSET) != 0 || keepsPickSet;
        if (!usesPickSet && !nested) acedSSSetFirst(nullptr, nullptr);
        offerPickFirst(usesPickSet, keepsPickSet);
    }
    ~CommandScope() {
        offerPickFirst(m_pickFirstOffered, m_pickFirstKept);
        AfxSetResourceHandle(m_previousResources);
        // A command may close its own document; what it held went with it.
        if (acDocManager->document(m_database) != m_document || m_document == nullptr) return;
        if (m_undo != nullptr) m_undo->endGroup();
        if (m_locked) acDocManager->unlockDocument(m_document);
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    AcApDocument* m_document;
    AcDbDatabase* m_database = m_document != nullptr ? m_document->database() : nullptr;
    HINSTANCE m_previousResources;
    // What the command this one may run inside was offered.
    bool m_pickFirstOffered = pickFirstOffered();
    bool m_pickFirstKept = pickFirstKept();
    bool m_locked = false;
    platform::db::UndoLog* m_undo = nullptr;
};

// How many commands are running, one inside the other.
int& RunningCommands() {
    static int running = 0;
    return running;
}

using EndingNotice = void (AcEditorReactor::*)(const ACHAR*);

EndingNotice EndingNoticeOf(CommandOutcome outcome) {
    switch (outcome) {
        case CommandOutcome::kFailed:
            return &AcEditorReactor::commandFailed;
        case CommandOutcome::kCancelled:
            return &AcEditorReactor::commandCancelled;
        default:
            return &AcEditorReactor::commandEnded;
    }
}

}  // namespace

CommandRun runCommand(const std::wstring& typed, const std::function<bool()>& wasCancelled) {
    const AcEdCommand* command = lookupTypedCommand(typed);
    if (command == nullptr) {
        acedEditor->notify(&AcEditorReactor::unknownCommand, typed.c_str(), nullptr);
        acutPrintf(L"\nUnknown command \"%s\".  Press F1 for help.", typed.c_str());
        return {CommandOutcome::kUnknown, {}};
    }
    // The command may take itself off the stack while it runs.
    const std::wstring name = command->globalName();
    const AcRxFunctionPtr function = command->functionAddr();
    AcApDocument* document = acDocManager->curDocument();
    if (const ACHAR* refusal = SpaceRefusal(command->commandFlags(), document)) {
        acutPrintf(L"%s", refusal);
        return {CommandOutcome::kRefused, name};
    }
    // Work the command defers, such as unloading its own module, waits for its very end.
    const CommandExtent extent;
    const std::wstring application = command->application();
    acedEditor->notify(&AcEditorReactor::commandWillStart, name.c_str());
    CommandOutcome outcome = CommandOutcome::kEnded;
    // The reactors are told while the command still holds its lock and undo group, so what
    // they change at its end is written and undone with it.
    CommandScope scope(*command, document, RunningCommands() > 0);
    {
        ++RunningCommands();
        struct Ended {
            ~Ended() { --RunningCommands(); }
        } ended;
        const RunningApplicationScope running(application);
        const CurrentCommandScope current(document, name);
        try {
            function();
        } catch (const std::exception& error) {
            acutPrintf(L"\n; error: %s", Utf8ToWide(error.what()).c_str());
            outcome = CommandOutcome::kFailed;
        } catch (...) {
            acutPrintf(L"\n; error: the command %s stopped on an unexpected error", name.c_str());
            outcome = CommandOutcome::kFailed;
        }
    }
    if (outcome == CommandOutcome::kEnded && wasCancelled && wasCancelled())
        outcome = CommandOutcome::kCancelled;
    acedEditor->notify(EndingNoticeOf(outcome), name.c_str());
    return {outcome, name};
}

bool runTransparently(const std::wstring& answer) {
    if (answer.size() < 2 || answer.front() != L'\'') return false;
    const AcEdCommand* command = lookupTypedCommand(answer);
    if (command == nullptr) return false;
    if ((command->commandFlags() & ACRX_CMD_TRANSPARENT) == 0) {
        acutPrintf(L"\n** That command may not be invoked transparently **");
        return true;
    }
    runCommand(answer);
    return true;
}

}  // namespace platform::ed
