#pragma once
// The answers of a dialog whose one control is a named field (the colour dialogs' color=):
// the same grammar as every dialog, [OK] with field=value or [Cancel].

#include <functional>
#include <optional>
#include <string>

namespace platform::ui {

// Takes the dialog's answers until `take` accepts the field's value (none when the answer
// leaves the field out); true then, false for Cancel or when no answer is left. A value
// refused, a button or control the dialog lacks is a fault and the dialog stays open.
bool AnswerFieldDialog(const std::wstring& dialog, const std::wstring& field,
                       const std::function<bool(const std::optional<std::wstring>&)>& take);

}  // namespace platform::ui
