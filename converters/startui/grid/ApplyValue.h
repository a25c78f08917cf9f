#pragma once
// The setter calls of the fillers: a refused value shows the refusal box once.

#include <string>

#include "platform/base/strings/CString.h"

namespace start {

// No owner, caption "Ошибка", no text, the error icon and OK.
void ShowRefusal();

// False, after the box, when the setter refuses.
bool Accepted(bool stored);

template <class Object>
bool ApplyValue(Object& object, bool (Object::*setter)(const std::wstring&), const CString& value) {
    return Accepted((object.*setter)(value.str()));
}

template <class Object>
bool ApplyValue(Object& object, bool (Object::*setter)(double), double value) {
    return Accepted((object.*setter)(value));
}

template <class Object>
bool ApplyValue(Object& object, bool (Object::*setter)(int), int value) {
    return Accepted((object.*setter)(value));
}

}  // namespace start
