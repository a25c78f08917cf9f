#include "project/ui/files/FileRenamer.h"

#include <memory>

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "common/system/LastErrorText.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "project/model/ProjectTexts.h"

namespace kest::project {

namespace {

// The module and line the error line has always named, so support can find the step.
constexpr const wchar_t* kSourceModule = L"projFileRenamer";
constexpr int kSaveLine = 61;

CString FailWithSystemError() {
    acutPrintf(L"\nCFileRenamer::RenameFile >>> %s",
               static_cast<const wchar_t*>(cmnCommonFuncs::GetLastErrorStr()));
    return {};
}

// The database of the open document whose file is exactly the path, or null.
AcDbDatabase* OpenDrawing(AcApDocumentIterator& documents, const CString& path) {
    for (; !documents.done(); documents.step()) {
        if (CString(documents.document()->fileName()) == path)
            return documents.document()->database();
    }
    return nullptr;
}

}  // namespace

CString CFileRenamer::Rename(const CString& filePath, const CString& newName) {
    if (!cmnCommonFuncs::isValidFileName(newName)) {
        AfxMessageBox(ui::MsgBadFileName, MB_OK);
        return {};
    }
    const CString target = cmnCommonFuncs::getPathByFile(filePath) + L"\\" + newName;
    if (cmnCommonFuncs::IsFileExist(target)) {
        CString message;
        message.Format(ui::MsgFileExists, static_cast<const wchar_t*>(target));
        AfxMessageBox(message, MB_OK);
        return {};
    }
    AcApDocManager* manager = acDocManager;
    if (manager == nullptr) {
        acutPrintf(L"\nCFileRenamer::RenameFile >>> NULL AcApDocManager pointer.");
        return {};
    }
    const std::unique_ptr<AcApDocumentIterator> documents(manager->newAcApDocumentIterator());
    if (documents == nullptr) {
        acutPrintf(L"\nCFileRenamer::RenameFile >>> NULL AcApDocumentIterator pointer.");
        return {};
    }
    if (AcDbDatabase* database = OpenDrawing(*documents, filePath); database != nullptr) {
        const Acad::ErrorStatus status =
            database->saveAs(target, true, static_cast<AcDb::AcDbDwgVersion>(31));
        if (status != Acad::eOk) {
            acutPrintf(L"\nError: %s, %d, %s", kSourceModule, kSaveLine,
                       acadErrorStatusText(status));
            return {};
        }
        if (!DeleteFileW(filePath)) return FailWithSystemError();
        return target;
    }
    if (!MoveFileW(filePath, target)) return FailWithSystemError();
    return target;
}

}  // namespace kest::project
