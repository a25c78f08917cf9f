#include "warmline/shell/CommandRunner.h"

#include <exception>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/Exception.h"
#include "platform/db/data/ResBuf.h"
#include "platform/ed/CurrentCommand.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/AppName.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/shell/LogFile.h"

namespace wl {

namespace {

void LogCurrentCommand() {
    ACHAR* name = nullptr;
    if (acedGetCommandForDocument(acDocManager->curDocument(), name) != Acad::eOk) return;
    WriteLog(GetLogFile(), name);
    acutDelString(name);
}

// The platform layer takes the unload up when the command has ended, so the plug-in's code
// is off the stack by then.
void FailAndUnload(const CString& message) {
    ReportFailure(message);
    acrxUnloadModule(acedGetAppName());
}

}  // namespace

void ReportFailure(const CString& message) {
    WriteLog(GetLogFile(), L"Фатальная ошибка" + message);
    MessageBoxW(nullptr, message.GetString(), nullptr, MB_ICONERROR);
}

void RunCommand(void (*body)()) {
    LogCurrentCommand();
    try {
        body();
    } catch (CException* error) {
        wchar_t message[256] = {};
        error->GetErrorMessage(message, 256);
        error->Delete();
        FailAndUnload(message);
    } catch (const std::exception& error) {
        FailAndUnload(CString(platform::Utf8ToWide(error.what()).c_str()));
    } catch (...) {
        WriteLog(GetLogFile(), L"Фатальная ошибка");
        MessageBoxW(nullptr,
                    L"Критическая ошибка в программе Калорис! Обратитесь в тех. поддержку.",
                    nullptr, MB_ICONERROR);
    }
}

}  // namespace wl
