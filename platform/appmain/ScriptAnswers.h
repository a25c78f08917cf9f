#pragma once
// A program's dialogs and boxes answered from a script, in the answer lines of cadhost's
// scripts (platform/base/interaction/DialogAnswerLine.h): each line answers the next dialog
// or box shown; a line starting with ";" and an empty one are skipped.

#include <string>
#include <vector>

namespace platform {

// Queues the script's answers and makes the service strict, so that a dialog or box without
// an answer is a fault; false with `error` naming the file or the line.
bool QueueScriptAnswers(const std::string& path, std::wstring& error);
// What the run did wrong with the script: answers a dialog could not use, dialogs that found
// none, answers left over; one text each, naming the script line.
std::vector<std::wstring> TakeScriptFaults();

}  // namespace platform
