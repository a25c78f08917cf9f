#pragma once
// The drawing session of one drawing; its object collections are not built yet, so there
// are no collected reactor changes to apply.

#include "platform/base/strings/CString.h"

namespace wl {

class CWLDraft {
public:
    // Applies the changes the collections' reactors collected; `commandName` is the
    // command that ended, empty when the apply command asks.
    void Apply(const CString& /*commandName*/) {}
};

}  // namespace wl
