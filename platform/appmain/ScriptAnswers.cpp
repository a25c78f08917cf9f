/*
 * Loads a script's dialog answers into the shared Interaction queue, each with its line number,
 * and afterwards turns the answers still waiting there into fault texts that name those lines.
 */
#include "platform/appmain/ScriptAnswers.h"

#include "platform/base/files/WholeFile.h"
#include "platform/base/interaction/DialogAnswerLine.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"

namespace platform {

namespace {

std::wstring AtLine(int line) { return L"script line " + std::to_wstring(line) + L": "; }

}  // namespace

bool QueueScriptAnswers(const std::string& path, std::wstring& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    Interaction& service = Interaction::instance();
    int number = 0;
    // The counter moves in the loop header, so lines skipped by `continue` still count. It starts
    // at zero, which is why the reported number is one higher.
    for (size_t at = 0; at < bytes.size(); ++number) {
        // A last line without a newline ends at the file's size; `at` then lands one past it and
        // stops the loop.
        const size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string text = bytes.substr(at, end - at);
        at = end + 1;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text.front() == ';') continue;
        ScriptLine line = ParseScriptLine(Utf8ToWide(text));
        if (line.kind == ScriptLine::Kind::kBad) {
            error = AtLine(number + 1) + line.error;
            return false;
        }
        if (line.kind != ScriptLine::Kind::kDialogAnswer) {
            error = AtLine(number + 1) + L"the program takes only dialog answers, not \"" +
                    line.typed + L"\"";
            return false;
        }
        service.QueueInput({{}, std::move(line.answer), number + 1, true});
    }
    // Reached only after every line was accepted; a rejected script does not make the service
    // strict.
    service.SetStrict(true);
    return true;
}

std::vector<std::wstring> TakeScriptFaults() {
    Interaction& service = Interaction::instance();
    std::vector<std::wstring> faults = service.TakeAnswerFaults();
    for (const QueuedInput& left : service.TakeWaitingInput())
        faults.push_back(AtLine(left.line) + L"no dialog took the answer " +
                         Interaction::AnswerText(*left.answer));
    return faults;
}

}  // namespace platform
