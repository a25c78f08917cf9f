/*
 * Edits the title-block attributes of the project or file selected in the palette's tree, and
 * inserts a title block into a listed drawing. The edit path refills the tree, branches on the
 * selected item's kind, shows one shared dialog and writes back only after OK. The insert path
 * opens the file's document, asks for a size at the command line and hands the file's stored stamp
 * to the inserter.
 */
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/Documents.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/view/ScopedSavers.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/dialogs/StampAttrDlg.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/titleblock/TitleBlockInserter.h"

namespace kest::project {

namespace {

// The title-block button's place in the bar, the view toggle left out.
constexpr std::size_t kStampButton = 7;

}  // namespace

bool CExplorerPalette::ShowStampDlg(StampAttributes& stamp, StampAttributes* defaults) {
    // Constructed before the dialog, so it is destroyed after it and covers the whole modal run.
    const ModuleResources resources;
    CStampAttrDlg dialog(stamp, defaults, this);
    dialog.SetHelpPath(m_data->settings.stampHelpPath);
    return dialog.DoModal() == IDOK;
}

void CExplorerPalette::OnStampBtn() {
    CExplorerTree& tree = m_data->tree;
    if (tree.GetSafeHwnd() == nullptr || m_data->settings.physicalView) return;
    // The refill can move the selection, to the root if the item is gone, so the kind is read only
    // afterwards.
    FillTree();
    const ProjectItem::Type kind = tree.GetSelectedType();
    if (kind == ProjectItem::File) OnFileStamp();
    if (kind == ProjectItem::Project) OnProjStamp();
}

void CExplorerPalette::OnProjStamp() {
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    if (project == nullptr) return;
    // The dialog gets a reference to the project's own stamp, not a copy; the project file is
    // written only on OK.
    if (ShowStampDlg(project->GetProjStamp(), nullptr)) project->Save(project->GetProjPath());
    FillTree();
}

void CExplorerPalette::OnFileStamp() {
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    const CString name = m_data->tree.GetSelectedText();
    if (project == nullptr || !CProjectHolder::IsAcadFile(name)) return;
    ProjFile file(name, L"", L"");
    if (!project->GetFile(folder, file)) {
        AfxMessageBox(project->GetErrMsg());
        return;
    }
    // A copy, so the dialog's writable pointer cannot reach the project's own stamp.
    StampAttributes defaults = project->GetProjStampConst();
    if (!ShowStampDlg(file.stamp, &defaults)) return;
    // Until this call the edited stamp exists only in the local record.
    if (project->SetFileStamp(folder, file))
        FillTree();
    else
        AfxMessageBox(project->GetErrMsg());
}

void CExplorerPalette::OnFileStampOn() {
    RunHostCommand(kStampButton, &CProjectHolder::SendStampCmd, &CExplorerPalette::CreateStamp);
}

void CExplorerPalette::CreateStamp() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr || data.settings.physicalView ||
        tree.GetSelectedType() != ProjectItem::File)
        return;
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    const CString name = tree.GetSelectedText();
    if (project == nullptr || !CProjectHolder::IsAcadFile(name)) return;
    ProjFile file(name, L"", L"");
    if (!project->GetFile(folder, file)) {
        AfxMessageBox(project->GetErrMsg());
        return;
    }
    if (cmnAcadDB::OpenDocument(file.path) != Acad::eOk) return;
    // The palette stays disabled while the command line waits for an answer; no path from here to
    // the matching call returns early.
    EnableWindow(FALSE);
    const ProjectSettings& settings = data.settings;
    TitleBlockInserter inserter(settings.stampEntOpt, &settings.stampHelpPath);
    acutPrintf(ui::PromptStamp);
    CString size;
    if (cmnAcadDB::GetKword(ui::StampKeywords, ui::StampOptions, size)) {
        // Scoped to the insertion, so it ends before the palette is enabled again.
        const cmnAcadDB::CLayerUnlocker unlocked;
        if (size == ui::StampBig)
            inserter.Insert(settings.stampPath, settings.stampBlockName, &file.stamp, false);
        else if (size == ui::StampSmall)
            inserter.Insert(settings.stampSmallPath, settings.stampSmallBlockName, &file.stamp,
                            true);
    }
    EnableWindow(TRUE);
}

}  // namespace kest::project
