#pragma once
// The importer's last-error text and the one catch point of its exports: whatever a run
// throws ends as one line of text in the buffer, and the export answers false.

#include "platform/base/system/Types.h"

namespace Support {

inline constexpr int kLastErrorSize = 256;

// Zero-terminated, at most kLastErrorSize - 1 characters; empty until the first failure and
// never cleared.
const wchar_t* GetLastErrorBuffer();

// A longer text keeps its first kLastErrorSize - 1 characters.
void SetLastErrorMessage(const wchar_t* text);
// A text in the ANSI code page.
void SetLastErrorMessage(const char* text);
// The internal-error text, or whatever loading it raised.
void SetUnexpectedErrorMessage();
// Inside a catch block: the text of the exception being handled.
void SetCaughtErrorMessage();

// Runs an export's work: true when it ends normally, false with the failure's text in the
// buffer when it throws. Nothing escapes.
template <class Work>
bool RunExport(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        SetCaughtErrorMessage();
        return false;
    }
}

}  // namespace Support
