#include "platform/ed/CommandSession.h"

#include <algorithm>
#include <memory>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandCall.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DialogAnswerLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/DoubleClick.h"
#include "platform/ed/PendingInput.h"

namespace platform::ed {

namespace {

constexpr const wchar_t* kCommandPrompt = L"Command: ";

// Prompts a program's acedCommand answered with its own items took none of the input.
struct PromptCount {
    size_t shown = Interaction::instance().ShownPrompts().size();
    size_t ofCommandCalls = promptsOfCommandCalls();
};

size_t SessionPromptsSince(const PromptCount& before) {
    const PromptCount now;
    return (now.shown - before.shown) - (now.ofCommandCalls - before.ofCommandCalls);
}

// Compared by address only: a closed document is gone and must not be touched.
bool IsOpen(const AcApDocument* document) {
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        if (documents->document() == document) return true;
    return false;
}

// Why the session must stop over a dialog answer, if it must.
std::wstring DialogAnswerFault() {
    const std::vector<std::wstring> faults = Interaction::instance().TakeAnswerFaults();
    return faults.empty() ? std::wstring() : L"dialog answer refused: " + faults.front();
}

}  // namespace

void CommandSession::type(std::wstring entry, bool echo) {
    m_typed.push_back({std::move(entry), echo});
}

void CommandSession::addPromptLine(PromptLine line) { m_promptLines.push_back(std::move(line)); }

const PromptLine* CommandSession::promptLine(const std::wstring& entry) const {
    static const PromptLine doubleClick{
        &IsDoubleClick, [](const std::wstring& line) {
            return DoubleClick(line) ? std::wstring() : L"no point to double-click at in " + line;
        }};
    if (doubleClick.matches(entry)) return &doubleClick;
    for (const PromptLine& line : m_promptLines)
        if (line.matches(entry)) return &line;
    return nullptr;
}

void CommandSession::queue(std::deque<Entry> entries) {
    for (Entry& entry : entries) {
        Interaction::instance().QueuePromptAnswer(std::move(entry.text));
        m_queuedEcho.push_back(entry.echo);
    }
}

bool CommandSession::queueDialogAnswers(std::wstring& failure) {
    std::deque<Entry> typed;
    for (Entry& entry : m_typed) {
        ScriptLine line = ParseScriptLine(entry.text);
        if (line.kind == ScriptLine::Kind::kBad) {
            failure = std::move(line.error);
            return false;
        }
        if (line.kind == ScriptLine::Kind::kDialogAnswer)
            Interaction::instance().QueueDialogAnswer(std::move(line.answer));
        else
            typed.push_back({std::move(line.typed), entry.echo});
    }
    m_typed = std::move(typed);
    return true;
}

CommandSession::Entry CommandSession::next() {
    Entry entry{Interaction::instance().TakePromptAnswer(kCommandPrompt).value_or(L""),
                m_queuedEcho.front()};
    m_queuedEcho.pop_front();
    return entry;
}

void CommandSession::consumed(size_t prompts) {
    const size_t taken = std::min(prompts, m_queuedEcho.size());
    m_queuedEcho.erase(m_queuedEcho.begin(),
                       m_queuedEcho.begin() + static_cast<std::ptrdiff_t>(taken));
}

void CommandSession::takePendingStrings() {
    std::list<PendingString>& pending = pendingStrings();
    std::deque<Entry> sent;
    auto take = [&](std::list<PendingString>::iterator it) {
        for (const TypedInput& typed : it->input) sent.push_back({typed.text, typed.echo});
        return pending.erase(it);
    };
    for (auto it = pending.begin(); it != pending.end();) {
        AcApDocument* document = it->document;
        if (!IsOpen(document)) {
            it = pending.erase(it);
        } else if (it->activate) {
            acDocManager->activateDocument(document);
            // What waited for the document to become active was sent first.
            for (auto waiting = pending.begin(); waiting != it;)
                waiting = waiting->document == document ? take(waiting) : std::next(waiting);
            it = take(it);
        } else if (document == acDocManager->mdiActiveDocument()) {
            it = take(it);
        } else {
            ++it;
        }
    }
    if (sent.empty()) return;
    // What the service still holds goes behind the text, with the echo it was typed with.
    std::vector<std::wstring> waiting = Interaction::instance().TakePromptAnswers();
    for (size_t i = 0; i < waiting.size(); ++i)
        sent.push_back({std::move(waiting[i]), i < m_queuedEcho.size() ? m_queuedEcho[i] : true});
    m_queuedEcho.clear();
    queue(std::move(sent));
}

SessionResult CommandSession::run() {
    SessionResult result;
    if (!queueDialogAnswers(result.failure)) {
        result.ok = false;
        m_typed.clear();
    }
    queue(std::move(m_typed));
    m_typed.clear();
    takePendingStrings();
    while (result.ok && !m_queuedEcho.empty()) {
        const Entry entry = next();
        if (entry.text.empty()) continue;
        if (entry.echo) acutPrintf(L"\n%s%s", kCommandPrompt, entry.text.c_str());
        if (const PromptLine* line = promptLine(entry.text)) {
            std::wstring fault = line->run(entry.text);
            if (fault.empty()) fault = DialogAnswerFault();
            if (!fault.empty()) {
                result.ok = false;
                result.failure = std::move(fault);
            }
            takePendingStrings();
            continue;
        }
        const size_t queued = m_queuedEcho.size();
        const PromptCount before;
        auto askedPastTheEnd = [&] { return SessionPromptsSince(before) > queued; };
        const CommandRun run = runCommand(entry.text, askedPastTheEnd);
        const size_t asked = SessionPromptsSince(before);
        consumed(asked);
        if (run.outcome == CommandOutcome::kEnded || run.outcome == CommandOutcome::kCancelled)
            ++result.commandsRun;
        if (std::wstring fault = DialogAnswerFault(); !fault.empty()) {
            result.ok = false;
            result.failure = std::move(fault);
            break;
        }
        if (asked > queued) {
            result.ok = false;
            result.failure = L"the input ended inside a prompt of " + run.globalName;
            break;
        }
        if (run.outcome == CommandOutcome::kUnknown || run.outcome == CommandOutcome::kFailed ||
            run.outcome == CommandOutcome::kRefused) {
            result.ok = false;
            result.failure = (run.outcome == CommandOutcome::kUnknown ? L"unknown command "
                                                                      : L"the command failed: ") +
                             (run.globalName.empty() ? entry.text : run.globalName);
            break;
        }
        takePendingStrings();
    }
    // Input left after a stop is no answer to anything that comes later.
    Interaction::instance().ClearPromptAnswers();
    const std::vector<DialogAnswer> unused = Interaction::instance().TakeUnusedDialogAnswers();
    if (result.ok && !unused.empty()) {
        result.ok = false;
        result.failure = L"no dialog took the answer [" + unused.front().button + L"]";
    }
    Interaction::instance().TakeAnswerFaults();
    m_queuedEcho.clear();
    acutPrintf(L"\n");
    return result;
}

}  // namespace platform::ed
