#pragma once
// The captions an application gives a message box's buttons as the box shows (a hook on
// the box's activation, in the window layer). An answer names such a button by what it
// reads, and the echo shows it so.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/system/Types.h"

namespace platform {

// Button result and the caption it wears instead of its own.
using RelabelledButtons = std::vector<std::pair<int, std::wstring>>;
// Asked as each box is made, with its text, caption and type.
using BoxRelabeller =
    std::function<RelabelledButtons(const std::wstring& text, const std::wstring& caption, UINT)>;

// An empty function: no box is relabelled.
void SetBoxRelabeller(BoxRelabeller relabeller);
RelabelledButtons RelabelBox(const std::wstring& text, const std::wstring& caption, UINT type);

}  // namespace platform
