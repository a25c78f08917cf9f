#pragma once
// The plan dialog tests' side of the user: answers and typed entries queued in the order a
// user gives them, and the boxes shown meanwhile.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/interaction/Interaction.h"

namespace dialogtest {

using platform::DialogAnswer;
using UserInput = std::vector<std::variant<DialogAnswer, std::wstring>>;

inline void Queue(const UserInput& input) {
    for (const auto& entry : input) {
        if (const auto* answer = std::get_if<DialogAnswer>(&entry))
            platform::Interaction::instance().QueueDialogAnswer(*answer);
        else
            platform::Interaction::instance().QueuePromptAnswer(std::get<std::wstring>(entry));
    }
}

inline void Answer(const wchar_t* button, DialogAnswer::Controls controls = {}) {
    platform::Interaction::instance().QueueDialogAnswer({button, std::move(controls)});
}

// Each box shown as "caption: text".
inline std::vector<std::wstring> Messages() {
    std::vector<std::wstring> texts;
    for (const platform::ShownMessage& shown : platform::Interaction::instance().ShownMessages())
        texts.push_back(shown.caption + L": " + shown.text);
    return texts;
}

}  // namespace dialogtest
