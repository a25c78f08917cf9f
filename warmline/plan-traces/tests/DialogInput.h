#pragma once
// What a user gives the plan dialogs and editors in the session's tests: dialog answers and
// typed entries queued in their order, and the boxes shown to them.

#include <string>
#include <variant>
#include <vector>

#include "platform/base/interaction/Interaction.h"

namespace dialogtest {

using Input = std::variant<platform::DialogAnswer, std::wstring>;

inline void Queue(const std::vector<Input>& input) {
    for (const Input& entry : input) {
        if (const auto* answer = std::get_if<platform::DialogAnswer>(&entry))
            platform::Interaction::instance().QueueDialogAnswer(*answer);
        else
            platform::Interaction::instance().QueuePromptAnswer(std::get<std::wstring>(entry));
    }
}

// A list editor's button pressed with the row of that text (or "#number") selected.
inline platform::DialogAnswer Press(const wchar_t* button, const wchar_t* row) {
    return platform::DialogAnswer(button, {{L"206", row}});
}

// The boxes' texts, each after its caption and ": ".
inline std::vector<std::wstring> Messages() {
    std::vector<std::wstring> texts;
    for (const auto& shown : platform::Interaction::instance().ShownMessages())
        texts.push_back(shown.caption + L": " + shown.text);
    return texts;
}

}  // namespace dialogtest
