/*
 * Builds the project palette set, saves its state and feeds its error tab. FillPalettes adds the
 * tabs once and brings back the stored one, which StorePaletteState writes as an index. Error
 * records are made by the MakeErrorRecord overloads, handed over with AddErrorRecord and brought
 * into view separately by ShowErrorPalette, so several can be gathered before the tab is shown.
 */
#include "warmline/project/ProjectPalettes.h"

#include "platform/db/database/HostServices.h"
#include "platform/db/ids/ObjectId.h"
#include "plinth/database/DrawingFiles.h"
#include "project/ui/errors/ErrPalette.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/palettes/CommandPalette.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "warmline/shell/Folders.h"

namespace wl {

// Keys and fields do not always share a name: StampBlockSmall fills stampSmallBlockName, and the
// two Vedom keys fill the drawing-list fields.
kest::project::ProjectSettings ExplorerSettings() {
    kest::project::ProjectSettings settings;
    settings.showHidden = ProjectOption<bool>(L"file-hide");
    settings.showSystem = ProjectOption<bool>(L"file-system");
    settings.sortProjects = ProjectOption<bool>(L"sort-project");
    settings.fileFilter = ProjectOption<CString>(L"file-filter");
    settings.stampPath = ProjectOption<CString>(L"StampPath");
    settings.stampBlockName = ProjectOption<CString>(L"StampBlockName");
    settings.stampSmallPath = ProjectOption<CString>(L"StampSmallPath");
    settings.stampSmallBlockName = ProjectOption<CString>(L"StampBlockSmall");
    settings.drawingListTemplatePath = ProjectOption<CString>(L"VedomTemplatePath");
    settings.drawingTemplatePath = ProjectOption<CString>(L"AcadTemplatePath");
    settings.stampEntOpt = ProjectOption<CEntOptItem>(L"StampEntOpt");
    settings.drawingListEntOpt = ProjectOption<CEntOptItem>(L"VedomEntOpt");
    return settings;
}

void FillPalettes(kest::project::CProjPaletteSet& set, Mishap::CErrorHandlerI& handler,
                  CAdUiPalette* navigator) {
    // A set that already has tabs is left as it is, so a repeated call adds no duplicates; a
    // navigator passed then is not used.
    if (set.GetPaletteCount() != 0) return;
    const CString data = g_dataRoot.GetPath();
    // Brought in through its set-up call, which also hooks it to the editor's saves of the
    // projects' drawings.
    auto* notebook = new kest::project::CExplorerPalette(handler);
    notebook->Init(kNotebookPalette, data + L"Проекты.xml", ExplorerSettings(), set, nullptr);
    set.AddPalette(kNavigatorPalette, navigator != nullptr ? navigator : new CAdUiPalette);
    set.AddErrorPalette(kErrorPalette);
    set.AddPalette(kCommandPalette,
                   new kest::project::CCommandPalette(handler, data + L"Команды.xml"));
    // A stored tab the set lacks leaves the notebook in front, not the error tab made last.
    if (set.SetActivePalette(ProjectOption<int>(L"ActivePalette")) == FALSE)
        set.SetActivePalette(0);
}

kest::project::CExplorerPalette* FindNotebook(const kest::project::CProjPaletteSet& set) {
    // The cast yields null when the palette under this key is of another type, so the result needs
    // a test before use.
    return dynamic_cast<kest::project::CExplorerPalette*>(set.GetPalette(kNotebookPalette));
}

void StorePaletteState(const kest::project::CProjPaletteSet& set) {
    ProjectOption<bool>(L"ShowProjPalette") = set.IsPaletteVisible();
    ProjectOption<bool>(L"RollupProjPalette") = set.GetAutoRollup() == TRUE;
    // Stored as a position, not a name: if the tabs are reordered, a saved 2 opens whichever tab
    // has become the third.
    ProjectOption<int>(L"ActivePalette") = set.GetActivePaletteTabIndex();
}

kest::project::errors MakeErrorRecord(const CString& title, const CString& text, int kind) {
    using kest::project::errors;
    // Kinds other than 0 and 2 become warnings, so 1, 7 and -1 all give the same type.
    const errors::ErrType type = kind == 0   ? errors::Error
                                 : kind == 2 ? errors::Info
                                             : errors::Warning;
    errors record(type, title, text);
    // The file comes from the working database at the time of the call, in the other overloads
    // too, so the drawing concerned must be the working one when the record is made.
    record.file = cmnAcadDB::getFilePath(acdbHostApplicationServices()->workingDatabase());
    return record;
}

kest::project::errors MakeErrorRecord(const CString& title, const CString& text,
                                      const AcDbObjectId& id, int kind) {
    kest::project::errors record = MakeErrorRecord(title, text, kind);
    // The handle is kept rather than the id because an id lasts only for the session. Handles are
    // unique only within one drawing, so this one has meaning together with the record's file.
    record.objects.push_back(id.handle());
    return record;
}

kest::project::errors MakeErrorRecord(const CString& title, const CString& text,
                                      const AcDbExtents& extents, int kind) {
    kest::project::errors record = MakeErrorRecord(title, text, kind);
    record.extents = extents;
    return record;
}

void AddErrorRecord(kest::project::CProjPaletteSet* set, const kest::project::errors& record) {
    if (set != nullptr && set->GetErrorPallet() != nullptr) set->GetErrorPallet()->AddError(record);
}

void ShowErrorPalette(kest::project::CProjPaletteSet* set) {
    if (set == nullptr || set->CalcErrors() <= 0) return;
    kest::project::CErrPalette* errors = set->GetErrorPallet();
    if (errors == nullptr) return;
    // The tab is chosen before the set is shown, so it opens on the errors; with none counted,
    // neither the tab nor the visibility changes.
    set->SetActivePalette(errors);
    set->Show();
}

}  // namespace wl
