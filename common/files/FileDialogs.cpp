/*
 * Lets the user pick files and folders, opens them with the desktop's programs, and copies files
 * into and out of a folder where each name carries a number prefix. FileWork_Set picks a file and
 * stores it under the first free prefix; FileWork_Get copies one out and strips that prefix.
 * Failed copies and failed opens are reported in a warning box, while a cancelled dialog ends the
 * operation quietly.
 */
#include "common/files/FileDialogs.h"

#include <chrono>
#include <vector>

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "common/system/MessageBoxes.h"
#include "common/text/NumberText.h"
#include "platform/base/files/CopyFile.h"
#include "platform/base/files/Directories.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/interaction/DesktopLauncher.h"
#include "platform/base/interaction/FileDialog.h"
#include "platform/base/interaction/FolderBrowser.h"
#include "platform/base/interaction/ShellExecute.h"
#include "platform/base/system/SystemMemory.h"

namespace cmnCommonFuncs {

namespace {

const wchar_t* const kCopyFailed = L"Ошибка копирования файла.";

struct OpenFailure {
    INT_PTR result;
    const wchar_t* reason;
};

// ShellExecuteW result codes with the reason shown for them. A code not listed here leaves the
// message without a reason.
constexpr OpenFailure kOpenFailures[] = {
    {SE_ERR_FNF, L"Файл не найден."},
    {SE_ERR_PNF, L"Файл не найден."},
    {SE_ERR_ACCESSDENIED, L"Доступ запрещен."},
    {SE_ERR_NOASSOC, L"Данный тип файлов не ассоциирован ни с одним приложением."},
};

bool EndsWithSeparator(const CString& path) {
    return !path.IsEmpty() &&
           (path[path.GetLength() - 1] == L'\\' || path[path.GetLength() - 1] == L'/');
}

CString WithSeparator(const CString& folder) {
    return EndsWithSeparator(folder) ? folder : folder + L'\\';
}

// The first "0001_", "0002_"... that no entry of the folder begins with.
// Folders count as well as files, so the search always moves on.
CString FirstFreePrefix(const CString& folder) {
    // With 0001_a.txt and 0003_b.txt present this returns "0002_", so gaps are filled again. %04u
    // sets a minimum width only, so 9999 is followed by "10000_". `folder` must already end with a
    // separator, as the pattern is joined directly.
    for (unsigned number = 1;; ++number) {
        CString prefix;
        prefix.Format(L"%04u_", number);
        std::vector<CString> taken;
        if (!GetFilesFromDirectory(folder + prefix + L"*", taken)) return prefix;
    }
}

}  // namespace

bool getFile(const CString& title, const CString&, const CString& extension, const CString&,
             CString& path) {
    // For "txt" the first entry shows "Файлы txt (*.txt)" and matches *.txt. The dialog's filter
    // format splits text and pattern by bars and ends with two.
    const CString filter = L"Файлы " + extension + L" (*." + extension + L")|*." + extension +
                           L"|Все файлы (*.*)|*.*||";
    CFileDialog dialog(TRUE, extension, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter,
                       nullptr, 0, TRUE);
    dialog.m_ofn.lpstrTitle = title;
    // On cancel `path` keeps its old value.
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
}

CString ReturnFolder(HWND owner, CString title) {
    if (title.IsEmpty()) title = L"Выберите директорию расположения проектов";
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    const PIDLIST_ABSOLUTE item = ::SHBrowseForFolderW(&info);
    if (item == nullptr) return CString();
    wchar_t path[MAX_PATH] = {};
    // The item list belongs to this function and must be freed, but only after the path has been
    // taken from it.
    const bool hasPath = ::SHGetPathFromIDListW(item, path) != FALSE;
    ::CoTaskMemFree(item);
    // Callers append a file name directly, so the separator is guaranteed here. An empty result
    // means cancelled or no file system path.
    return hasPath ? WithSeparator(path) : CString();
}

bool FileWork_View(const CString& path) {
    if (path.IsEmpty()) return false;
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", path, nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW returns a value above 32 on success and an error code otherwise; it is not a
    // real handle.
    if (result > 32) return true;
    CString message = L"Ошибка открытия файла. ";
    for (const auto& failure : kOpenFailures) {
        if (failure.result == result) message += failure.reason;
    }
    cmnMsgOut::WarningBox(message);
    return false;
}

bool ExplorerGoTo(const CString& path) {
    // The desktop's file managers have no common way to select an item, so
    // the folder that holds it is opened.
    const CString folder = getPathByFile(path);
    // A path without a folder part opens the current directory.
    const std::string diskFolder =
        platform::DiskPath(folder.IsEmpty() ? std::wstring(L".") : folder.str());
    return platform::OpenWithDesktopProgram(diskFolder, std::chrono::milliseconds(0)).startError ==
           0;
}

bool FileWork_Set(CString& name, const CString& folder) {
    CString chosen;
    if (!getFile(L"Выберите файл", L"", L"*", L"", chosen)) return false;
    const CString chosenName = getFileName(chosen);
    if (!isValidFileName(chosenName)) {
        cmnMsgOut::WarningBox(kCopyFailed);
        return false;
    }
    const CString target = WithSeparator(folder);
    // `name` changes before the copy is tried, so after a failed copy it already holds the new
    // name; callers must go by the return value.
    name = FirstFreePrefix(target) + chosenName;
    // Creates the last level only. A failure is not tested here; it surfaces as a failed copy
    // below.
    if (!IsFolderExist(target)) ::CreateDirectoryW(target, nullptr);
    // TRUE refuses to overwrite, so a file that took the name since the prefix search is kept.
    if (::CopyFileW(chosen, target + name, TRUE)) return true;
    cmnMsgOut::WarningBox(kCopyFailed);
    return false;
}

void FileWork_Get(const CString& path, HWND owner) {
    if (path.IsEmpty()) return;
    const CString folder = ReturnFolder(owner, L"Выберите папку назначения");
    if (folder.IsEmpty()) return;
    CString name = getFileName(path);
    if (name.IsEmpty()) return;
    const int underscore = name.Find(L'_');
    // "0001_plan.txt" becomes "plan.txt" and "plan_2.txt" stays, since "plan" is not a number. Any
    // leading number counts, so "2024_report.txt" loses its year too.
    if (underscore > 0 && isUInt(name.Left(underscore))) name = name.Mid(underscore + 1);
    // An existing file in the chosen folder is not replaced; the user gets the warning instead.
    if (!isValidFileName(name) || !::CopyFileW(path, folder + name, TRUE))
        cmnMsgOut::WarningBox(kCopyFailed);
}

}  // namespace cmnCommonFuncs
