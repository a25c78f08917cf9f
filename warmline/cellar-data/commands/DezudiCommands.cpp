/*
 * Runs the three cellar commands, each under a document lock held until it returns. Updating lays
 * the cellar again from the template name kept in the profile's additional data, or goes through
 * the settings dialog. Editing works on the cellar in place and then writes its template name and
 * switches to that same additional data, where a later update finds them. The template command
 * deals with the application's own templates and touches no profile.
 */
#include "warmline/cellar-data/commands/DezudiCommands.h"

#include "dezudi/dialogs/DialogEntries.h"
#include "dezudi/templates/TemplateHolder.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/acad/AcadFrame.h"
#include "plinth/database/DocLocker.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/cellar-data/CellarStore.h"
#include "warmline/module/App.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

const wchar_t* BoolText(bool value) { return value ? L"true" : L"false"; }

// The profile keeps the cellar's template and switches in its additional data.
void KeepCellarChoice(const CDezudi& cellar, CProfInfo& geometry) {
    // Set before the texts are written, because the union text below is read back from the
    // geometry and not from the cellar.
    geometry.SetShowDezudiUnion(cellar.GetShowDezudiUnion());
    geometry.SetAddData(L"Dezudi_template", cellar.GetTemplateName());
    geometry.SetAddData(L"Show_dezudi_head", BoolText(geometry.GetShowDezudiHead()));
    geometry.SetAddData(L"Show_dezudi_union", BoolText(geometry.GetShowDezudiUnion()));
}

bool UpdateCellar(CWLDraft& draft, profile::CProfObject& frame) {
    const CProfView* view = frame.GetProfView();
    if (view == nullptr) return false;
    // A copy, so the geometry in the view is not altered when the dialog gives false; Set hands
    // the edited copy back.
    CProfInfo geometry = view->GetProfInfo();
    const ProfOpt options = view->GetProfOpt();
    CString name;
    geometry.GetAddData(L"Dezudi_template", name);
    // With the dialog switched off in the options, a stored name is enough to lay the cellar
    // again. Without a name the dialog opens whatever the option says.
    if (!OptionValue<bool>(L"dezudi-opt", L"show-tmpl-dlg") && !name.IsEmpty())
        return RelayProfileCellar(frame, name);
    if (!profile::EditDezudiSettings(view->GetDezudi(), geometry, name)) return false;
    return frame.Set(geometry, options) && draft.GetProfObjectCollection().UpdateObject(&frame);
}

}  // namespace

void DezudiUpdateCommand() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    profile::CProfObject* frame = nullptr;
    if (!profile::PickProfile(frame)) return;
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    // A missing session and a settings dialog that gives false both end in the failure message,
    // while a pick without a profile has already ended silently.
    const bool updated = draft != nullptr && UpdateCellar(*draft, *frame);
    acutPrintf(updated ? L"\nПодвал успешно обновлен!" : L"\nНе удалось обновить подвал!");
}

void DezudiEditCommand() {
    const cmnAcadDB::CDocLocker lock;
    AcGePoint2d point;
    profile::CProfObject* frame =
        profile::PickProfilePoint(point, L"\nУкажите точку в пределах профиля:");
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    if (frame == nullptr || draft == nullptr) return;
    CProfView* view = frame->GetProfView();
    CDezudi* cellar = view != nullptr ? view->GetDezudi() : nullptr;
    if (cellar == nullptr) return;
    // The view's own geometry, not a copy as in UpdateCellar, so what KeepCellarChoice writes goes
    // straight into the profile.
    CProfInfo& geometry = view->GetProfInfo4M();
    CString name = cellar->GetTemplateName();
    if (!dezudi::ShowDezudiDlg(cellar, GetApp()->GetConfig().GetDezudiTemplateHolder(),
                               draft->GetDezudiTemplateHolder(), name, true,
                               geometry.GetShowDezudiUnion()))
        return;
    // Nothing is saved or kept unless the dialog gives true. The draft's template holder was
    // handed to the dialog, so the document data is saved along with the profile's choice.
    draft->SaveDocumentData();
    KeepCellarChoice(*cellar, geometry);
    // Comes last, so that the collection updates a frame that already carries the new choice.
    draft->GetProfObjectCollection().UpdateObject(frame);
}

void DezudiTemplateCommand() {
    const cmnAcadDB::CDocLocker lock;
    // Keeps this module's resources current until the command returns, so it must be made before
    // the dialog opens.
    const CAcModuleResourceOverride resources(WarmlineInstance());
    dezudi::CDezudiTemplateHolder& templates = GetApp()->GetConfig().GetDezudiTemplateHolder();
    if (!dezudi::ShowDezudiPropDlg(templates, acedGetAcadFrame())) return;
    // A failed save is only reported; the edited templates stay in memory as the dialog left them.
    if (!templates.Save())
        acutPrintf(
            L"\nНе удалось сохранить изменения шаблонов! \t\t\t\t\t\t\t  \nВозможно, "
            L"файл защищен от записи.");
}

}  // namespace wl
