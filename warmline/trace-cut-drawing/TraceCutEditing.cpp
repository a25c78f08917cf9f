/*
 * Lends the host's configuration to the editor dialog, runs it and hands back a copy of the
 * project it stored. The host is asked anew at each run, and the editor is not shown unless the
 * required parts are there. After a Cancel the library is saved here, while after OK that is left
 * to the caller, which still has to draw the section. Picking is shared by the load command and
 * the editor, and it changes the collection's current section.
 */
#include "warmline/trace-cut-drawing/TraceCutEditing.h"

#include "model/base/BaseModelConfig.h"
#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "plinth/view/EntityPicking.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/Folders.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cuts/TraceCutEditorDlg.h"
#include "warmline/trace-cuts/TraceCutFiles.h"

namespace wl {

namespace {

// Without a configuration the list is empty, which does not keep the editor from opening.
std::vector<CString> NetMarkings(const BaseModel::BaseModelConfig* config) {
    std::vector<CString> markings;
    if (config == nullptr) return markings;
    for (const BaseModel::CNetTemplate& net : config->m_NetTemplates.Get())
        markings.emplace_back(net.GetMarking().c_str());
    return markings;
}

// The nets of a section picked in the current drawing, for the editor's copy of them.
std::optional<std::vector<TraceCutNetProp>> PickSectionNets() {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return std::nullopt;
    const CTraceCutObj* picked = PickDrawnSection(draft->GetTraceCutCollection());
    if (picked == nullptr) return std::nullopt;
    // The nets are returned by value, so edits in the editor do not reach the picked section.
    return picked->GetProject()->GetNets();
}

}  // namespace

std::optional<TraceCutEditorSources> HostEditorSources(const std::vector<double>& scales) {
    ISessionHost* host = GetSessionHost();
    if (host == nullptr) return std::nullopt;
    // Holds the address of the caller's scales, not a copy, so that vector must outlive the
    // editor.
    TraceCutEditorSources sources{&scales,
                                  host->GetCatalogue(),
                                  host->GetDeviceConstructHolder(),
                                  host->GetDistConfigHolder(),
                                  host->GetTraceCutTemplates(),
                                  host->GetTraceCutProjects(),
                                  NetMarkings(host->GetBaseModelConfig()),
                                  &PickSectionNets};
    // The markings are not tested, since an empty list is allowed.
    if (!sources.catalogue || !sources.constructions || !sources.distances || !sources.templates ||
        !sources.projects)
        return std::nullopt;
    return sources;
}

// Drawing units per real unit: 0.05 is 1 : 20, 0.1 is 1 : 10 and 0.02 is 1 : 50.
std::vector<double> TraceCutCommandScales() { return {0.05, 1.0, 0.1, 0.02}; }

std::optional<TraceCutEditorEnd> RunTraceCutEditor(const std::vector<double>& scales,
                                                   const CTraceCutProject* given) {
    std::optional<TraceCutEditorSources> sources = HostEditorSources(scales);
    if (!sources) return std::nullopt;
    CTraceCutEditorDlg editor(std::move(*sources));
    if (given != nullptr) editor.SetProject(*given);
    TraceCutEditorEnd end;
    end.ok = plan::ShowPlanDialog(editor) == IDOK;
    if (!end.ok) {
        SaveTraceCutLibrary();
        return end;
    }
    // Copied out because the editor is gone once this function returns. With nothing stored, the
    // result is ok but has no project, and callers must test for that.
    if (const CTraceCutProject* stored = editor.FindResultProject()) end.project = *stored;
    return end;
}

CTraceCutObj* PickDrawnSection(CTraceCutCollection& sections) {
    for (;;) {
        AcDbObjectId picked;
        const Acad::ErrorStatus status =
            cmnAcadDB::selectEntity(L"\nУкажите разрез трассы:", picked);
        // A user break is the one way out without a section; a failed pick and a foreign entity
        // share the message below.
        if (status == Acad::eUserBreak) {
            cmnAcadDB::PrintUserAbort();
            return nullptr;
        }
        if (status == Acad::eOk && sections.Find(picked)) break;
        acutPrintf(L"\nУказанный объект не является разрезом трассы!");
    }
    // Find has just made the picked section current; null here means it could not be loaded, and
    // the user is not asked again.
    CTraceCutObj* found = sections.GetCurrent();
    if (found == nullptr) acutPrintf(L"\nНе удалось загрузить объект!");
    return found;
}

bool SaveTraceCutLibrary() {
    ISessionHost* host = GetSessionHost();
    CTraceCutProjectList* projects = host != nullptr ? host->GetTraceCutProjects() : nullptr;
    // Returns false without a message when there is no list or the list asks for its file to be
    // left alone; a failed write is the case that gets reported.
    if (projects == nullptr || projects->LeavesFileAsIs()) return false;
    const CString path = g_crossSectionFolder.GetPath() + kTraceCutProjectsFile;
    if (SaveTraceCutProjects(*projects, path)) return true;
    acutPrintf(L"\nНе удалось записать файл %s", path.GetString());
    return false;
}

}  // namespace wl
