#include "warmline/cellar-data/commands/DezudiCommands.h"

#include "dezudi/dialogs/DialogEntries.h"
#include "dezudi/templates/TemplateHolder.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/acad/AcadFrame.h"
#include "plinth/database/DocLocker.h"
#include "warmline/module/App.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

const wchar_t* BoolText(bool value) { return value ? L"true" : L"false"; }

}  // namespace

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
    CProfInfo& geometry = view->GetProfInfo4M();
    CString name = cellar->GetTemplateName();
    if (!dezudi::ShowDezudiDlg(cellar, GetApp()->GetConfig().GetDezudiTemplateHolder(),
                               draft->GetDezudiTemplateHolder(), name, true,
                               geometry.GetShowDezudiUnion()))
        return;
    draft->SaveDocumentData();
    geometry.SetShowDezudiUnion(cellar->GetShowDezudiUnion());
    geometry.SetAddData(L"Dezudi_template", cellar->GetTemplateName());
    geometry.SetAddData(L"Show_dezudi_head", BoolText(geometry.GetShowDezudiHead()));
    geometry.SetAddData(L"Show_dezudi_union", BoolText(geometry.GetShowDezudiUnion()));
    draft->GetProfObjectCollection().UpdateObject(frame);
}

void DezudiTemplateCommand() {
    const cmnAcadDB::CDocLocker lock;
    const CAcModuleResourceOverride resources(WarmlineInstance());
    dezudi::CDezudiTemplateHolder& templates = GetApp()->GetConfig().GetDezudiTemplateHolder();
    if (!dezudi::ShowDezudiPropDlg(templates, acedGetAcadFrame())) return;
    if (!templates.Save())
        acutPrintf(
            L"\nНе удалось сохранить изменения шаблонов! \t\t\t\t\t\t\t  \nВозможно, "
            L"файл защищен от записи.");
}

}  // namespace wl
