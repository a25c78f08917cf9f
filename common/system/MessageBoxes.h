#pragma once
// One-line modal message boxes of the application (its title as caption),
// shown on the user-interface thread.

#include "platform/base/strings/CString.h"

namespace cmnMsgOut {

void WarningBox(const CString& text);
void InfoBox(const CString& text);
void ErrBox(const CString& text);
// True exactly when the user chose Yes; `yesIsDefault` makes Yes the default
// button, else No.
bool QuestionBox(const CString& text, bool yesIsDefault);
// The standard question before a deletion, No by default.
bool AskDelete();

}  // namespace cmnMsgOut
