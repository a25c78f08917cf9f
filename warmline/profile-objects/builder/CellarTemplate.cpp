// The cellar template of a profile: applied from the data folder's templates, or chosen by the
// user in the cellar dialog, and kept in the profile's additional data.

#include <optional>

#include "dezudi/DezudiEntry.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/dialogs/DialogEntries.h"
#include "dezudi/templates/DwgSerialize.h"
#include "platform/base/modules/Resources.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// The additional data takes its values as text, so flags are written as these two words.
const wchar_t* BoolText(bool value) { return value ? L"true" : L"false"; }

// The plug-in's dialog templates stay current while the cellar dialog runs.
void ShowCellarDialog(CDezudi* cellar, dezudi::CDezudiTemplateHolder& fileTemplates,
                      dezudi::CDezudiTemplateHolder& drawingTemplates, CString& templateName,
                      bool showUnion) {
    const bool showDialog = OptionValue<bool>(L"dezudi-opt", L"show-tmpl-dlg");
    // Stays empty when there is no resource handle, and then the current resources are left alone.
    // Declared at function level, it lasts until the dialog call has returned.
    std::optional<platform::ResourceHandleScope> scope;
    if (const HINSTANCE resources = plan::DialogResources()) scope.emplace(resources);
    dezudi::ShowDezudiDlg(cellar, fileTemplates, drawingTemplates, templateName, showDialog,
                          showUnion);
}

}  // namespace

// Runs the cellar dialog step and copies its outcome from the cellar into the profile's data. The
// template name is both input and output: it goes in as the starting choice and comes back as the
// one the cellar ended with.
bool EditDezudiSettings(CDezudi* cellar, CProfInfo& info, CString& templateName) {
    CWLDraft* draft = plan::CurrentDraft();
    dezudi::IDezudiInit* cellarHost = dezudi::GetInitDezudiDll();
    dezudi::CDezudiTemplateHolder* fileTemplates =
        cellarHost != nullptr ? cellarHost->GetTemplateHolder() : nullptr;
    // All three are needed below, so nothing is changed or saved when one is null.
    if (draft == nullptr || cellar == nullptr || fileTemplates == nullptr) return false;
    dezudi::CDezudiTemplateHolder& drawingTemplates = draft->GetDezudiTemplateHolder();
    ShowCellarDialog(cellar, *fileTemplates, drawingTemplates, templateName,
                     info.GetShowDezudiUnion());
    dezudi::CDezudiDwgSerialize::Save(drawingTemplates);
    templateName = cellar->GetTemplateName();
    info.SetAddData(L"Dezudi_template", templateName);
    info.SetAddData(L"Show_dezudi_head", BoolText(info.GetShowDezudiHead()));
    // The cellar's flag must reach the profile before the next line reads it back. If the profile
    // held false and the cellar gives true, the text stored is "true"; in the other order it would
    // be "false".
    info.SetShowDezudiUnion(cellar->GetShowDezudiUnion());
    info.SetAddData(L"Show_dezudi_union", BoolText(info.GetShowDezudiUnion()));
    return true;
}

}  // namespace wl::profile
