/*
 * Edits the properties of a project file in memory: finds the file, loads it, runs the dialog on
 * the records and saves once at the end. A cancel, a failed load or a failed conversion to text
 * returns before the save, so the file stays as it was.
 */
#include "warmline/project/properties/ProjPropCommand.h"

#include "platform/base/interaction/FileDialog.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "project/model/ProjectHolder.h"
#include "warmline/module/App.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/project/properties/ProjPropDlg.h"

namespace wl {

namespace {

constexpr const wchar_t* kUserAbort = L"\nКоманда прервана пользователем.";

// The project of the working drawing, else the file the user names; false when none.
bool FindProjectFile(CString& path) {
    if (const ProjectEntry* project = GetApp()->GetCurrProject()) {
        path = project->projectPath;
        return true;
    }
    // The override lasts until the function returns and so covers the modal dialog.
    const CAcModuleResourceOverride resources(WarmlineInstance());
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"Файл проекта(*.prj)|*.prj||");
    dialog.m_ofn.lpstrTitle = L"Выбор файла проекта";
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
}

}  // namespace

void ProjectPropertiesCommand() {
    CString path;
    if (!FindProjectFile(path)) {
        acutPrintf(L"%s", kUserAbort);
        return;
    }
    kest::project::CProjectHolder holder;
    if (!holder.Load(path)) return;
    CProjectData data;
    // Empty additional data is not parsed; the record then keeps its initial values.
    if (!holder.GetAddData().IsEmpty()) ReadProjectData(&data, holder.GetAddData());
    // The name is taken after the parse, so that the holder's name is the one the dialog's title
    // shows.
    holder.GetProjName(data.name);
    const CAcModuleResourceOverride resources(WarmlineInstance());
    // The stamp is edited inside the holder, while the data is a separate record that has to be
    // written back as text below.
    CProjPropDlg dialog(data, holder.GetProjStamp());
    if (dialog.DoModal() != IDOK) {
        acutPrintf(L"%s", kUserAbort);
        return;
    }
    CString text;
    if (!WriteProjectData(&data, text)) return;
    holder.SetAddData(text);
    holder.Save(path);
}

}  // namespace wl
