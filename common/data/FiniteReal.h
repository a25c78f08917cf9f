#pragma once
// Reals that a data file can hold: an infinity or NaN has no text that reads back as it,
// so the files refuse it on save with one message.

#include "platform/base/strings/CString.h"

namespace kest {

// The message of a refused real, naming the tag it was to be written under.
CString NonFiniteRealTagMessage(const CString& tag);

}  // namespace kest
