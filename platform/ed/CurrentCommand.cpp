#include "platform/ed/CurrentCommand.h"

#include <utility>
#include <vector>

#include "platform/db/data/ResBuf.h"

namespace platform::ed {

namespace {

struct RunningCommand {
    const AcApDocument* document;
    std::wstring globalName;
};

// Innermost last.
std::vector<RunningCommand>& Running() {
    static std::vector<RunningCommand> running;
    return running;
}

}  // namespace

CurrentCommandScope::CurrentCommandScope(const AcApDocument* document, std::wstring globalName) {
    Running().push_back({document, std::move(globalName)});
}

CurrentCommandScope::~CurrentCommandScope() { Running().pop_back(); }

}  // namespace platform::ed

Acad::ErrorStatus acedGetCommandForDocument(const AcApDocument* document, ACHAR*& globalName) {
    globalName = nullptr;
    const auto& running = platform::ed::Running();
    for (auto command = running.rbegin(); command != running.rend(); ++command) {
        if (command->document != document) continue;
        return acutNewString(command->globalName.c_str(), globalName);
    }
    return Acad::eNotApplicable;
}
