/*
 * Formats the message, prints it to stderr as UTF-8 and aborts; a null format prints just an empty
 * line.
 */
#include "platform/rx/Abort.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/base/strings/WinFormat.h"

void acrx_abort(const ACHAR* format, ...) {
    va_list args;
    va_start(args, format);
    const std::wstring message =
        format != nullptr ? platform::FormatWinV(format, args) : std::wstring();
    va_end(args);
    std::fprintf(stderr, "%s\n", platform::WideToUtf8(message).c_str());
    std::fflush(stderr);
    // Ends the process without running destructors or atexit handlers.
    std::abort();
}
