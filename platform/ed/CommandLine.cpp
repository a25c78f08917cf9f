#include "platform/ed/CommandLine.h"

#include <cstdarg>
#include <cstdio>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"

namespace {

std::wstring& Printed() {
    static std::wstring text;
    return text;
}

}  // namespace

int acutPrintf(const ACHAR* format, ...) {
    if (format == nullptr) return 0;
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    Printed() += text.GetString();
    const std::string utf8 = platform::WideToUtf8(text.GetString());
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
    return text.GetLength();
}

void acedPostCommandPrompt() { acutPrintf(L"\n%s", platform::ed::kCommandPrompt); }

namespace platform::ed {

const std::wstring& commandLineText() { return Printed(); }

void clearCommandLine() { Printed().clear(); }

}  // namespace platform::ed
