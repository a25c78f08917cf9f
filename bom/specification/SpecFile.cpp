/*
 * Produces the output workbook by copying a template file to the document's output path. The
 * output folder is made first, then an existing output is removed with the user's consent, and the
 * template is restored from the module's resources if it is absent. Each step returns at the first
 * failure, so the copy runs only when all of them succeeded.
 */
#include "bom/specification/SpecFile.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "bom/specification/SpecDocument.h"
#include "bom/specification/SpecInstance.h"
#include "bom/specification/SystemFailure.h"
#include "platform/base/files/CopyFile.h"
#include "platform/base/files/Directories.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/ButtonIds.h"

namespace spec {

namespace {

// The number and the type name must match the embedded resource, or FindResourceW returns null and
// nothing is restored.
constexpr UINT kTemplateResource = 1;
constexpr wchar_t kTemplateType[] = L"REPORT_TEMPLATE";

std::wstring FolderOf(const std::wstring& path) {
    const auto slash = platform::LastSeparator(path);
    // A bare file name gives an empty folder, which ends the recursion in CreateFolders and makes
    // CreateSpecFile refuse the output.
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// The folder and each missing parent, outermost first.
bool CreateFolders(const std::wstring& folder) {
    if (folder.empty() || EntryExists(folder)) return true;
    // For "out\specs" with neither present, the call for "out" creates it first; CreateDirectoryW
    // makes just one level.
    if (!CreateFolders(FolderOf(folder))) return false;
    // The error has to be shown directly after the failed call, before another system call
    // replaces the last error.
    return CreateDirectoryW(folder.c_str(), nullptr) != FALSE || ShowLastSystemError();
}

// The module's template bytes, written beside the template and put in its place whole.
bool RestoreTemplate(const std::wstring& path) {
    const std::wstring folder = FolderOf(path);
    if (!folder.empty() && !EntryExists(folder) && !CreateDirectoryW(folder.c_str(), nullptr))
        return ShowLastSystemError();
    const HRSRC resource =
        FindResourceW(SpecInstance(), MAKEINTRESOURCEW(kTemplateResource), kTemplateType);
    if (resource == nullptr) return false;
    // The pointer leads into the loaded module's memory and is not to be freed.
    const auto* bytes =
        static_cast<const char*>(LockResource(LoadResource(SpecInstance(), resource)));
    const DWORD size = SizeofResource(SpecInstance(), resource);
    const std::string target = platform::WideToUtf8(path);
    const std::string written = target + ".part";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file.write(bytes, size);
        // Buffered bytes may fail only when they reach the disk, so the stream is flushed before
        // its state is tested. The enclosing block closes the file before the rename.
        file.flush();
        if (!file) {
            std::remove(written.c_str());
            return false;
        }
    }
    if (std::rename(written.c_str(), target.c_str()) != 0) {
        std::remove(written.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool CreateSpecFile(const CSpecDoc& document) {
    const std::wstring output = document.GetOutputPath().GetString();
    const std::wstring folder = FolderOf(output);
    if (folder.empty() || !CreateFolders(folder)) return false;
    if (EntryExists(output)) {
        if (AfxMessageBox(L"Существующей файл спецификации будет удален. Продолжить?",
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        if (!DeleteFileW(output.c_str())) return ShowLastSystemError();
    }
    const std::wstring templatePath = document.GetTemplateName().GetString();
    // Restoring runs only when the template is absent, so a template edited by the user is not
    // overwritten.
    if (!EntryExists(templatePath) && !RestoreTemplate(templatePath)) {
        AfxMessageBox(L"Не удалост востановить шаблон для формирования спецификации.", MB_OK);
        return false;
    }
    return CopyFileW(templatePath.c_str(), output.c_str(), FALSE) != FALSE || ShowLastSystemError();
}

bool LoadSpecDoc(CSpecDoc&) { return true; }

}  // namespace spec
