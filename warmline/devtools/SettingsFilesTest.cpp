// The comparison of two options files: what the second changes of the first is saved in the
// data folder.

#include <optional>

#include "options/map/CompareXmls.h"
#include "platform/base/interaction/FileDialog.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/xml/CMarkup.h"
#include "warmline/devtools/TestCommands.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

std::optional<CString> PickExistingFile() {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       L"Все файлы (*.*)|*.*||");
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.GetPathName();
}

}  // namespace

void TestCompareSettingsFiles() {
    const CAcModuleResourceOverride resources(WarmlineInstance());
    const std::optional<CString> basePath = PickExistingFile();
    if (!basePath) return;
    const std::optional<CString> currentPath = PickExistingFile();
    if (!currentPath) return;
    CMarkup base;
    CMarkup current;
    base.Load(*basePath);
    current.Load(*currentPath);
    CMarkup differences;
    differences.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    differences.AddElem(L"options");
    if (!options::CmpXmls(base, current, differences)) {
        acutPrintf(L"\nНе удалось сравнить файлы");
        return;
    }
    if (!differences.Save(CDataFolder(L"", L"Различие.xml").GetPath()))
        acutPrintf(L"\nНе удалoсь сохранить файл с различиями!");
}

}  // namespace wl
