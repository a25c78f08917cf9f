#include "platform/ed/CommandCall.h"

#include <cstdarg>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/CString.h"
#include "platform/db/data/ResBuf.h"
#include "platform/ed/CommandRunner.h"
#include "platform/ed/CommandStack.h"

namespace {

size_t& UnansweredOfCalls() {
    static size_t prompts = 0;
    return prompts;
}

CString Number(double value) {
    CString text;
    text.Format(L"%.17g", value);
    return text;
}

// The items as typed entries; none for an item of a type the command line cannot take.
std::optional<std::vector<std::wstring>> TypedItems(int rtype, va_list items) {
    std::vector<std::wstring> typed;
    for (; rtype != 0; rtype = va_arg(items, int)) {
        switch (rtype) {
            case RTSTR: {
                const ACHAR* text = va_arg(items, const ACHAR*);
                typed.emplace_back(text != nullptr ? text : L"");
                break;
            }
            case RT3DPOINT:
            case RTPOINT: {
                const double* point = va_arg(items, const double*);
                if (point == nullptr) return std::nullopt;
                CString text = Number(point[0]) + L"," + Number(point[1]);
                if (rtype == RT3DPOINT) text += L"," + Number(point[2]);
                typed.emplace_back(text.GetString());
                break;
            }
            case RTREAL:
                typed.emplace_back(Number(va_arg(items, double)).GetString());
                break;
            case RTSHORT:
                typed.emplace_back(std::to_wstring(va_arg(items, int)));
                break;
            default:
                return std::nullopt;
        }
    }
    return typed;
}

// The session's input goes back behind the command's items, whatever the command does.
class SessionInputAside {
public:
    SessionInputAside() : m_waiting(platform::Interaction::instance().TakeWaitingInput()) {}
    ~SessionInputAside() {
        platform::Interaction& interaction = platform::Interaction::instance();
        interaction.ClearPromptAnswers();
        for (platform::QueuedInput& input : m_waiting) interaction.QueueInput(std::move(input));
    }
    SessionInputAside(const SessionInputAside&) = delete;
    SessionInputAside& operator=(const SessionInputAside&) = delete;

private:
    std::vector<platform::QueuedInput> m_waiting;
};

}  // namespace

int acedCommand(int rtype, ...) {
    va_list items;
    va_start(items, rtype);
    const std::optional<std::vector<std::wstring>> typed = TypedItems(rtype, items);
    va_end(items);
    if (!typed || typed->empty()) return RTERROR;
    const AcEdCommand* command = platform::ed::lookupTypedCommand(typed->front());
    if (command == nullptr) return RTERROR;
    platform::Interaction& interaction = platform::Interaction::instance();
    const SessionInputAside aside;
    for (size_t i = 1; i < typed->size(); ++i) interaction.QueuePromptAnswer((*typed)[i]);
    const size_t unansweredBefore = interaction.UnansweredPrompts();
    command->functionAddr()();
    UnansweredOfCalls() += interaction.UnansweredPrompts() - unansweredBefore;
    return RTNORM;
}

namespace platform::ed {

size_t unansweredPromptsOfCommandCalls() { return UnansweredOfCalls(); }

}  // namespace platform::ed
