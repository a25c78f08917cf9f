#include "warmline/profile-commands/create/ProfileCommand.h"

#include <memory>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/view/ScopedSavers.h"
#include "plinth/xdata/HandleText.h"
#include "profile/info/ProfInfo.h"
#include "profile/info/ProposedHorizon.h"
#include "profile/view/ProfOpt.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/TracePath.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/frame/ProfCreateDlg.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kNotMarked = L"\nНе удалось собрать трассы по пути профиля!";

// What a profile is made from: the plan drawing, its path and the models along it.
struct ProfileSource {
    CString planPath;
    AcArray<AcGePoint2d> points;
    CProfInfo info;
    CPlanModel model;
};

bool AskStoredData() {
    return AfxMessageBox(L"Создать профиль по собранной информации с плана?",
                         MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool CollectFromPlan(ProfileSource& source) {
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    if (draft == nullptr) return false;
    source.planPath = draft->GetPath();
    const CTraceGraph* graph = draft->GetTraceGraph();
    if (graph == nullptr) {
        acutPrintf(L"\nНе удалось получить граф");
        return false;
    }
    std::vector<std::size_t> edges;
    if (!PickTracePath(*graph, edges, source.points)) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    CPlanModel complete;
    if (!GetApp()->BuildFullPlanModel(complete)) {
        acutPrintf(L"\nНе удалось собрать модель проекта!");
        return false;
    }
    if (!GetApp()->BuildProfileModel(complete, edges, source.points, source.model, source.info)) {
        acutPrintf(L"\nНе удалось собрать модель создаваемого профиля!");
        return false;
    }
    return true;
}

// Laying on supports, on a wall or on trestles.
bool IsOverground(HeatingMainType::LAYING laying) {
    return laying >= HeatingMainType::kLowSupports && laying <= HeatingMainType::kTrestle;
}

CString ProposedTemplate(const CPlanModel& model) {
    const bool overground = IsOverground(model.GetSegments().front().GetLaying());
    return OptionValue<CString>(L"dezudi-opt",
                                overground ? L"overground-tml-name" : L"underground-tml-name");
}

// The frame drawn with the model on it; null when any step before the plot stops.
CProfObject* MakeProfile(ProfileSource& source, const AcGePoint2d& insertion) {
    if (GetApp()->GetCurrentDraft() == nullptr) return nullptr;
    const cmnAcadDB::CDocLocker lock;
    const ProfOpt& options = GetProfOpt();
    source.info.SetHorizon(ProposedHorizon(source.info.GetHorizon(), options.bottomOffset),
                           source.info.GetMaxMark() + options.topOffset);
    if (ShowProfCreateDlg(source.info) != IDOK) return nullptr;
    auto frame = std::make_unique<CProfObject>();
    if (source.model.GetSegments().empty()) {
        acutPrintf(L"\nНету трассы на профиле!");
        return nullptr;
    }
    CString templateName = ProposedTemplate(source.model);
    if (!EditDezudiSettings(frame->GetDezudi(), source.info, templateName)) return nullptr;
    source.info.SetBasePoint(insertion);
    // The frame is drawn on the current layer, which the designer may have locked; it is the
    // plug-in's own drawing and is written through to its end.
    const cmnAcadDB::CLayerUnlocker unlocked;
    if (!frame->Set(source.info, options)) return nullptr;
    // The collection takes the frame over, or destroys it and clears the pointer.
    CKestObject* profile = frame.release();
    if (!BuildProfile(profile, source.model)) return nullptr;
    return static_cast<CProfObject*>(profile);
}

bool MarkPlanTraces(CWLDraft* plan, const ProfileSource& source, const CString& profileHandle) {
    const cmnAcadDB::CDocLocker lock;
    // The marks are the plug-in's own data: a layer the designer locked to keep the traces
    // from being moved takes them all the same.
    const cmnAcadDB::CLayerUnlocker unlocked;
    return plan != nullptr &&
           plan->GetTraceCollection().AssignProfile(profileHandle, source.points);
}

}  // namespace

void ProfileCommand() {
    const cmnAcadDB::CDocLocker lock;
    CString answer;
    if (!cmnAcadDB::GetKword(L"Создать С Запрос З Обновить О",
                             L"[Создать/Запрос/Обновить]: <Создать> ", answer)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    if (answer == L"Создать")
        CreateProfile(false);
    else if (answer == L"Запрос")
        CreateProfile(true);
    else if (answer == L"Обновить")
        UpdateProfiles();
}

void CreateProfile(bool collectOnly) {
    const bool fromStored = !collectOnly && GetApp()->HasLastProfile() && AskStoredData();
    ProfileSource source;
    if (fromStored) {
        GetApp()->GetLastProfile(source.planPath, source.points, source.info, source.model);
        GetApp()->ResetLastProfile();
    } else {
        // The plan is opened again by its file to be marked, so data collected from a drawing
        // never saved could not be used; what an earlier request kept stays.
        if (collectOnly && !cmnAcadDB::IsSaveCurrentFile()) {
            acutPrintf(L"\nДля сбора данных профиля чертеж плана должен быть сохранен на диске!");
            return;
        }
        if (!CollectFromPlan(source)) return;
        if (collectOnly) {
            GetApp()->SetLastProfile(source.planPath, source.points, source.info, source.model);
            acutPrintf(L"\nДанные для создания профиля в другом чертеже собраны.");
            return;
        }
    }
    AcGePoint2d insertion;
    if (cmnAcadDB::GetPointWcs(insertion, L"\nУкажите точку вставки профиля:") != RTNORM) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    const CProfObject* frame = MakeProfile(source, insertion);
    if (frame == nullptr) return;
    const CString handle = utlXData::handleToStr(frame->getHandle());
    // The path was picked here: this drawing is the plan, whatever its file.
    if (!fromStored) {
        if (!MarkPlanTraces(GetApp()->GetCurrentDraft(), source, handle)) acutPrintf(kNotMarked);
        return;
    }
    // The plan drawing is made current for the marking; whatever comes of it, the user is
    // taken back to the profile.
    CWLDraft* here = GetApp()->GetCurrentDraft();
    const CString profilePath = here != nullptr ? here->GetPath() : CString();
    if (!GetApp()->OpenDraft(source.planPath, false) ||
        !MarkPlanTraces(GetDraftByPath(source.planPath), source, handle))
        acutPrintf(kNotMarked);
    GetApp()->OpenDraft(profilePath, false);
}

void UpdateProfiles() {
    AcGePoint2d point;
    while (CProfObject* frame = PickProfilePoint(point, L"\nУкажите точку в пределах профиля:")) {
        CWLDraft* draft = GetApp()->GetCurrentDraft();
        const bool updated =
            draft != nullptr && draft->GetProfObjectCollection().UpdateObject(frame);
        acutPrintf(updated ? L"\nПрофиль успешно обновлен!" : L"\nНе удалось обновить профиль!");
    }
}

}  // namespace wl::profile
