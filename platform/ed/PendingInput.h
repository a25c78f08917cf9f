#pragma once
// Text sent to a document with sendStringToExecute waits here until the command running
// now has ended; the session then types it as the next input. The text is read as the
// command line reads keys: a blank, a line feed or a carriage return enters what was typed
// before it (two in a row enter an empty answer), the cancel characters (Ctrl+C, Escape)
// drop the input not yet entered, and text after the last terminator stays on the command
// line unentered: what is typed next is appended to it.

#include <list>
#include <string>
#include <vector>

class AcApDocument;

namespace platform::ed {

struct TypedInput {
    std::wstring text;
    bool echo = true;
};

std::vector<TypedInput> SplitTypedText(const std::wstring& text, bool echo);
// The text after the last terminator (after a cancel, when one follows it).
std::wstring UnenteredTail(const std::wstring& text);

struct PendingString {
    AcApDocument* document = nullptr;
    std::vector<TypedInput> input;
    bool activate = true;
    std::wstring unentered;
};

std::list<PendingString>& pendingStrings();

}  // namespace platform::ed
