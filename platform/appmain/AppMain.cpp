// The program entry of an MFC-style program: the application object's InitInstance runs
// with the command line as Windows hands it over: what followed the program's name, here
// the arguments joined by blanks, each as it came (a caller that passes the rest of a
// command line as one argument gets it back verbatim); the
// program has no message loop of its own when InitInstance answers FALSE, and its exit
// code is what ExitInstance answers then. No window shows its message boxes, so their
// texts go to standard error. "--script FILE" answers the program's dialogs and boxes from
// the file (platform/appmain/ScriptAnswers.h) and is not handed on; a fault of the answers
// is told on standard error and fails the run. "--dialog-pictures DIR" writes a picture of
// each dialog and box shown into DIR (platform/ui/pictures/DialogPictures.h), as cadhost
// does, and is not handed on either.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/appmain/ScriptAnswers.h"
#include "platform/base/files/FileSizeLimit.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/WinApp.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ui/pictures/DialogPictures.h"

namespace {

void ToStandardError(const std::wstring& text) {
    std::fprintf(stderr, "%s\n", platform::WideToUtf8(text).c_str());
}

void ShowOnStandardError(const platform::ShownMessage& shown) {
    ToStandardError((shown.caption.empty() ? std::wstring() : L"[" + shown.caption + L"] ") +
                    shown.text);
}

}  // namespace

int main(int argc, char** argv) {
    // A write over the file-size limit fails as one on a full disk does.
    platform::TakeFileSizeLimitAsWriteError();
    platform::Interaction::instance().SetMessageObserver(ShowOnStandardError);
    static std::wstring commandLine;
    bool scripted = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--script") {
            std::wstring error = L"--script needs a file";
            if (i + 1 == argc || !platform::QueueScriptAnswers(argv[++i], error)) {
                ToStandardError(error);
                return 2;
            }
            scripted = true;
            continue;
        }
        if (std::string(argv[i]) == "--dialog-pictures") {
            if (i + 1 == argc || *argv[i + 1] == '\0') {
                ToStandardError(L"--dialog-pictures needs a folder");
                return 2;
            }
            if (std::wstring error; !platform::ui::SetDialogPictureFolder(argv[++i], error)) {
                ToStandardError(error);
                return 1;
            }
            continue;
        }
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += platform::Utf8ToWide(argv[i]);
    }
    CWinApp& app = KestProgramApp();
    app.m_lpCmdLine = commandLine.c_str();
    app.InitInstance();
    const int code = app.ExitInstance();
    if (!scripted) return code;
    const std::vector<std::wstring> faults = platform::TakeScriptFaults();
    for (const std::wstring& fault : faults) ToStandardError(fault);
    return faults.empty() || code != 0 ? code : 1;
}
