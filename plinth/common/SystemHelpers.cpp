#include "plinth/common/SystemHelpers.h"

#include "common/files/ModuleInfo.h"
#include "platform/base/interaction/FileDialog.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemErrorTexts.h"
#include "platform/base/system/SystemMemory.h"
#include "platform/ed/DocManager.h"
#include "plinth/common/ModuleInstance.h"

namespace cmnCommonFuncs {

CString LastError() {
    wchar_t* buffer = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        nullptr, GetLastError(), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    CString text(buffer);
    LocalFree(buffer);
    return text;
}

bool GetFilePath(const wchar_t* title, const wchar_t* filter, CString& path, CString& name) {
    CFileDialog dialog(TRUE, L"", path, OFN_HIDEREADONLY | OFN_EXPLORER, filter, nullptr, 0, TRUE);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    name = dialog.GetFileName();
    return true;
}

CString GetAppFileName() { return cmnCommonFuncs::GetModuleFileNameW(PlinthInstance()); }

Acad::ErrorStatus sendStringToExecuteNoUndo(AcApDocument* document, const wchar_t* command,
                                            bool activate, bool wrapUpInactiveDoc, bool echo) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    const bool wasRecording = database != nullptr && database->undoRecording();
    if (database != nullptr) database->disableUndoRecording(true);
    const Acad::ErrorStatus es =
        acDocManager->sendStringToExecute(document, command, activate, wrapUpInactiveDoc, echo);
    if (database != nullptr) database->disableUndoRecording(!wasRecording);
    return es;
}

}  // namespace cmnCommonFuncs
