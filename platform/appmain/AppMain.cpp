// The program entry of an MFC-style program: the application object's InitInstance runs
// with the command line as Windows would hand it over (the arguments after the
// program's name joined by spaces, those with white space or quotes quoted); the
// program has no message loop of its own when InitInstance answers FALSE, and its exit
// code is what ExitInstance answers then. No window shows its message boxes, so their
// texts go to standard error.

#include <cstdio>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/WinApp.h"
#include "platform/base/strings/Utf8.h"

namespace {

std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t ch : argument) {
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += ch;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

void ToStandardError(const platform::ShownMessage& shown) {
    const std::wstring line =
        (shown.caption.empty() ? std::wstring() : L"[" + shown.caption + L"] ") + shown.text;
    std::fprintf(stderr, "%s\n", platform::WideToUtf8(line).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    platform::Interaction::instance().SetMessageObserver(ToStandardError);
    static std::wstring commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += L' ';
        commandLine += Quoted(platform::Utf8ToWide(argv[i]));
    }
    CWinApp& app = KestProgramApp();
    app.m_lpCmdLine = commandLine.c_str();
    app.InitInstance();
    return app.ExitInstance();
}
