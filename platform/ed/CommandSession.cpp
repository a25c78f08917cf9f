#include "platform/ed/CommandSession.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/base/interaction/DialogAnswerLine.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandCall.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/DoubleClick.h"
#include "platform/ed/PendingInput.h"

namespace platform::ed {

namespace {

// Prompts of the session's input that found none left; those of a program's acedCommand,
// which reads only its own items, are not the session's.
struct UnansweredCount {
    size_t all = Interaction::instance().UnansweredPrompts();
    size_t ofCommandCalls = unansweredPromptsOfCommandCalls();
};

size_t UnansweredSince(const UnansweredCount& before) {
    const UnansweredCount now;
    return (now.all - before.all) - (now.ofCommandCalls - before.ofCommandCalls);
}

// Compared by address only: a closed document is gone and must not be touched.
bool IsOpen(const AcApDocument* document) {
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        if (documents->document() == document) return true;
    return false;
}

// Why the session must stop over an answer, if it must.
std::wstring AnswerFault() {
    const std::vector<std::wstring> faults = Interaction::instance().TakeAnswerFaults();
    return faults.empty() ? std::wstring() : faults.front();
}

// A script session takes its input strictly, in order; programs and tests after it do not.
class StrictInput {
public:
    StrictInput() { Interaction::instance().SetStrict(true); }
    ~StrictInput() { Interaction::instance().SetStrict(false); }
    StrictInput(const StrictInput&) = delete;
    StrictInput& operator=(const StrictInput&) = delete;
};

}  // namespace

void CommandSession::type(std::wstring entry, bool echo, int line) {
    m_typed.push_back({std::move(entry), echo, line});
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

bool CommandSession::queueTyped(std::wstring& failure) {
    for (Entry& entry : m_typed) {
        ScriptLine line = ParseScriptLine(entry.text);
        if (line.kind == ScriptLine::Kind::kBad) {
            failure = (entry.line > 0 ? L"script line " + std::to_wstring(entry.line) + L": "
                                      : std::wstring()) +
                      line.error;
            return false;
        }
        QueuedInput input{std::move(line.typed), std::nullopt, entry.line, entry.echo};
        if (line.kind == ScriptLine::Kind::kDialogAnswer) input.answer = std::move(line.answer);
        Interaction::instance().QueueInput(std::move(input));
    }
    return true;
}

void CommandSession::takePendingStrings() {
    std::list<PendingString>& pending = pendingStrings();
    std::vector<QueuedInput> sent;
    auto take = [&](std::list<PendingString>::iterator it) {
        for (const TypedInput& typed : it->input) {
            sent.push_back({m_standing + typed.text, std::nullopt, 0, typed.echo});
            m_standing.clear();
        }
        m_standing += it->unentered;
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
    // What the service still holds goes behind the text.
    Interaction& service = Interaction::instance();
    for (QueuedInput& waiting : service.TakeWaitingInput()) sent.push_back(std::move(waiting));
    for (QueuedInput& input : sent) service.QueueInput(std::move(input));
}

SessionResult CommandSession::run() {
    const StrictInput strict;
    Interaction& service = Interaction::instance();
    SessionResult result;
    result.ok = queueTyped(result.failure);
    m_typed.clear();
    if (result.ok) takePendingStrings();
    while (result.ok && service.InputWaits()) {
        if (m_standingDialogs && m_standingDialogs()) {
            if (std::wstring fault = AnswerFault(); !fault.empty()) {
                result.ok = false;
                result.failure = std::move(fault);
            }
            takePendingStrings();
            continue;
        }
        std::optional<QueuedInput> entry = service.TakePromptInput(kCommandPrompt, false);
        if (!entry) {
            result.ok = false;
            result.failure = AnswerFault();
            break;
        }
        entry->typed = std::exchange(m_standing, std::wstring()) + entry->typed;
        if (entry->typed.empty()) continue;
        if (entry->echo) acutPrintf(L"\n%s%s", kCommandPrompt, entry->typed.c_str());
        if (const PromptLine* line = promptLine(entry->typed)) {
            std::wstring fault = line->run(entry->typed);
            if (fault.empty()) fault = AnswerFault();
            if (!fault.empty()) {
                result.ok = false;
                result.failure = std::move(fault);
            }
            takePendingStrings();
            continue;
        }
        const UnansweredCount before;
        auto askedPastTheEnd = [&] { return UnansweredSince(before) > 0; };
        const CommandRun run = runCommand(entry->typed, askedPastTheEnd);
        if (run.outcome == CommandOutcome::kEnded || run.outcome == CommandOutcome::kCancelled)
            ++result.commandsRun;
        if (std::wstring fault = AnswerFault(); !fault.empty()) {
            result.ok = false;
            result.failure = std::move(fault);
            break;
        }
        if (askedPastTheEnd()) {
            result.ok = false;
            result.failure = L"the input ended inside a prompt of " + run.globalName;
            break;
        }
        if (run.outcome == CommandOutcome::kUnknown || run.outcome == CommandOutcome::kFailed ||
            run.outcome == CommandOutcome::kRefused) {
            result.ok = false;
            result.failure =
                (entry->line > 0 ? L"script line " + std::to_wstring(entry->line) + L": "
                                 : std::wstring()) +
                (run.outcome == CommandOutcome::kUnknown ? L"unknown command "
                                                         : L"the command failed: ") +
                (run.globalName.empty() ? entry->typed : run.globalName);
            break;
        }
        takePendingStrings();
    }
    // Input left after a stop is no answer to anything that comes later.
    service.ClearPromptAnswers();
    service.TakeAnswerFaults();
    acutPrintf(L"\n");
    return result;
}

}  // namespace platform::ed
