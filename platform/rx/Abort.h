#pragma once
// The host's fatal stop: a module that finds the session in a state it cannot work in
// prints why and ends the process at once, as the CAD program does.

#include "platform/ge/Adesk.h"

// `format` follows the wide Windows conventions of CString::Format.
[[noreturn]] void acrx_abort(const ACHAR* format, ...);
