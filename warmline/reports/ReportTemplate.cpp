/*
 * Leads from a project file's path to a writable workbook copy beside it. CopyReportTemplate
 * relies on GetAttachmentsFolder for the target folder, and that on GetParentPath to split the
 * path. GetParentPath fails silently; the other two print the reason at the step that failed, so
 * their callers need not explain it again.
 */
#include "warmline/reports/ReportTemplate.h"

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "platform/base/files/CopyFile.h"
#include "platform/base/files/Directories.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ed/CommandLine.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

constexpr const wchar_t* kWriteFailure = L"\nКоманда прервана. Ошибка записи на диск.";

}  // namespace

bool GetParentPath(const CString& path, CString& folder) {
    const CString parent = cmnCommonFuncs::getPathByFile(path);
    if (parent.IsEmpty()) return false;
    folder = parent;
    return true;
}

bool GetAttachmentsFolder(const CString& projectPath, CString& folder) {
    CString projectFolder;
    if (!GetParentPath(projectPath, projectFolder)) {
        acutPrintf(L"\nНе удалось получить путь к указанному проекту.");
        return false;
    }
    // The parent comes without a separator, so one is put in front: "D:\Nets\a.prj" gives
    // "D:\Nets\Прилагаемое\", to which callers add a bare file name.
    folder = projectFolder + L"\\Прилагаемое\\";
    // CreateDirectoryW makes only the last level, so the project's own folder has to exist
    // already.
    if (!cmnCommonFuncs::IsFolderExist(folder) && !CreateDirectoryW(folder.GetString(), nullptr)) {
        acutPrintf(L"%s", kWriteFailure);
        return false;
    }
    return true;
}

bool CopyReportTemplate(const ProjectEntry& project, const CString& templateName,
                        CString& reportPath, bool failIfExists) {
    CString folder;
    if (!GetAttachmentsFolder(project.projectPath, folder)) return false;
    // The name is appended as it is, so the reports path must bring its own trailing separator.
    const CString source = g_reportsFolder.GetPath() + templateName;
    if (!cmnCommonFuncs::IsFileExist(source)) {
        acutPrintf(L"\nНе удалось открыть файл шаблона %s.", source.GetString());
        return false;
    }
    const CString target = folder + templateName;
    // With failIfExists true this copy refuses an existing target, and after a Yes the second call
    // passes FALSE, which overwrites it.
    if (!CopyFileW(source.GetString(), target.GetString(), failIfExists ? TRUE : FALSE)) {
        CString question;
        question.Format(L"Файл %s уже существует.\nЗаменить?", target.GetString());
        if (AfxMessageBox(question.GetString(), MB_YESNO) != IDYES) {
            acutPrintf(L"\nКоманда прервана пользователем.");
            return false;
        }
        // A workbook held open elsewhere cannot be replaced; filling it would fill the old one.
        if (!CopyFileW(source.GetString(), target.GetString(), failIfExists ? FALSE : TRUE)) {
            acutPrintf(L"%s", kWriteFailure);
            return false;
        }
    }
    // A read-only template gives a read-only copy, which the report could not be saved to.
    SetFileAttributesW(target.GetString(), FILE_ATTRIBUTE_NORMAL);
    // Set only once the copy is in place; on any failure the caller's path keeps its old value.
    reportPath = target;
    return true;
}

}  // namespace wl
