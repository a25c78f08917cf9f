#pragma once
// The plan kinds' list editor answered as a user does: the answers and typed entries queued in
// the order a user gives them, then the kind's editor shown; a button pressed on a row of the
// list; and the texts of the boxes shown.

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "warmline/plan-traces/tests/DialogAnswers.h"

namespace editortest {

using Input = dialogtest::UserInput;

inline void RunEditor(const Input& input, void (*show)()) {
    dialogtest::Queue(input);
    show();
}

// The row by its first cell, "#n" by its place from 1, "*text" double-clicked.
inline platform::DialogAnswer Press(const wchar_t* button, const wchar_t* row) {
    return platform::DialogAnswer(button, {{L"206", row}});
}

inline std::vector<std::wstring> Messages() {
    std::vector<std::wstring> texts;
    for (const auto& shown : platform::Interaction::instance().ShownMessages())
        texts.push_back(shown.text);
    return texts;
}

}  // namespace editortest
