#pragma once
// How the options file keeps a password: sealed for the current user and written as hex,
// so the file never holds it in clear text.

#include <optional>

#include "platform/base/strings/CString.h"

namespace wl {

// An empty text stays empty; nullopt when it cannot be sealed.
std::optional<CString> SealText(const CString& clear);
// A sealed text opened; a text that is not sealed as it is. Nullopt for one sealed that
// does not open, another user's.
std::optional<CString> OpenText(const CString& stored);

}  // namespace wl
