// A module for the tests: commands that show the project interface's dialogs and run its
// renamer in a session, so that scripts answer them and the output shows what came back.
//   PRJCOPY      the copy prompt; prints its result
//   PRJRENAME    file path, new name; renames through the project model's renamer
//   PRJDOCS      prints every open document and the file its drawing was last saved as
//   PRJNEWFILE   folder, template; the new-drawing dialog; prints result, path and template
//   PRJSTAMP     "d" for a record of defaults or Enter for none; the title-block dialog on a
//                record whose fields are "f<index>"; prints the result and the record

#include <memory>

#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/Input.h"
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
