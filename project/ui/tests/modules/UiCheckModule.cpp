// A module for the tests: commands that show the project interface's dialogs and run its
// renamer in a session, so that scripts answer them and the output shows what came back.
//   PRJCOPY      the copy prompt; prints its result
//   PRJRENAME    file path, new name; renames through the project model's renamer
//   PRJDOCS      prints every open document and the file its drawing was last saved as
//   PRJHOLD      file path; opens it for writing and reads its owner record, as another
//                program would; prints the error of the open and the owner's user name
//   PRJNEWFILE   folder, template; the new-drawing dialog; prints result, path and template
//   PRJSTAMP     "d" for a record of defaults or Enter for none; the title-block dialog on a
//                record whose fields are "f<index>"; prints the result and the record

#include <memory>

#include "platform/base/files/FileApi.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/Input.h"
#include "platform/ed/WhoHasInfo.h"
#include "platform/rx/DynamicLinker.h"
#include "project/model/ProjectEvents.h"
#include "project/ui/dialogs/CopyPromptDlg.h"
#include "project/ui/dialogs/StampAttrDlg.h"
#include "project/ui/files/NewFileDlg.h"
#include "project/ui/module/ModuleResources.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_PROJECT_UI_TEST";

bool AskText(const wchar_t* prompt, CString& text) {
    ACHAR answer[1024];
    if (acedGetString(1, prompt, answer) != RTNORM) return false;
    text = answer;
    return true;
}

void ShowCopyPrompt() {
    const kest::project::ModuleResources resources;
    kest::project::CProjCopyPromptDlg dialog;
    acutPrintf(L"\nCopy prompt: %d", static_cast<int>(dialog.DoModal()));
}

void RenameFile() {
    CString path, name;
    if (!AskText(L"\nFile: ", path) || !AskText(L"\nNew name: ", name)) return;
    kest::project::IFileRename* renamer = kest::project::GetFileRenamer();
    if (renamer == nullptr) {
        acutPrintf(L"\nNo renamer.");
        return;
    }
    acutPrintf(L"\nRenamed: [%s]", static_cast<const wchar_t*>(renamer->Rename(path, name)));
}

void ListDocuments() {
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step()) {
        const ACHAR* saved = L"";
        documents->document()->database()->getFilename(saved);
        acutPrintf(L"\nOpen: [%s] file [%s]", documents->document()->fileName(), saved);
    }
}

void ProbeHold() {
    CString path;
    if (!AskText(L"\nFile: ", path)) return;
    const HANDLE opened = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = opened == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    if (opened != INVALID_HANDLE_VALUE) CloseHandle(opened);
    ACHAR user[platform::ed::kWhoHasTextSize] = {};
    ACHAR computer[platform::ed::kWhoHasTextSize] = {};
    ACHAR time[platform::ed::kWhoHasTextSize] = {};
    acedGetWhoHasInfo(path, user, computer, time);
    acutPrintf(L"\nHeld: error %u owner [%s]", static_cast<unsigned>(error), user);
}

void NewFile() {
    kest::project::FileCreateData data;
    if (!AskText(L"\nFolder: ", data.folder) || !AskText(L"\nTemplate: ", data.templatePath))
        return;
    const kest::project::ModuleResources resources;
    kest::project::CProjFileNewDlg dialog(&data);
    const int result = static_cast<int>(dialog.DoModal());
    acutPrintf(L"\nNew file: %d [%s] [%s]", result, static_cast<const wchar_t*>(data.filePath),
               static_cast<const wchar_t*>(data.templatePath));
}

void EditStamp() {
    CString withDefaults;
    if (!AskText(L"\nDefaults <none>: ", withDefaults)) return;
    kest::project::StampAttributes record, defaults;
    for (int i = 0; i < kest::project::StampAttributes::kFieldCount; ++i) {
        record[i].Format(L"f%d", i);
        defaults[i].Format(L"d%d", i);
    }
    const kest::project::ModuleResources resources;
    kest::project::CStampAttrDlg dialog(record, withDefaults.IsEmpty() ? nullptr : &defaults);
    acutPrintf(L"\nStamp: %d", static_cast<int>(dialog.DoModal()));
    for (int i = 0; i < kest::project::StampAttributes::kFieldCount; ++i)
        acutPrintf(L"\n%d=[%s]", i, static_cast<const wchar_t*>(record[i]));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"PRJCOPY", L"PRJCOPY", ACRX_CMD_MODAL,
                                    &ShowCopyPrompt);
            acedRegCmds->addCommand(kGroup, L"PRJRENAME", L"PRJRENAME", ACRX_CMD_MODAL,
                                    &RenameFile);
            acedRegCmds->addCommand(kGroup, L"PRJDOCS", L"PRJDOCS", ACRX_CMD_MODAL, &ListDocuments);
            acedRegCmds->addCommand(kGroup, L"PRJHOLD", L"PRJHOLD", ACRX_CMD_MODAL, &ProbeHold);
            acedRegCmds->addCommand(kGroup, L"PRJNEWFILE", L"PRJNEWFILE", ACRX_CMD_MODAL, &NewFile);
            acedRegCmds->addCommand(kGroup, L"PRJSTAMP", L"PRJSTAMP", ACRX_CMD_MODAL, &EditStamp);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
