#include "warmline/plan-commands/placing/Placement.h"

#include <numbers>

#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-commands/placing/PlaceOnTraces.h"
#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// A kind whose record is built at the point, edited in the kind's dialog and made by its
// collection.
template <class Collection, class Info>
struct RecordKind {
    PlacementPrompt prompt;
    Collection& (CWLDraft::*collection)();
    // What the record takes from the collection before the dialog; may be empty.
    std::function<void(const Collection&, Info&)> preset;
    // Printed after the collection's own message when the creation fails; may be null.
    const wchar_t* failure = nullptr;
    // Added to the trace's angle after the dialog; may be null.
    double (*turn)(const Info&) = nullptr;
};

// `Create` is the collection's creation, which prints its own failure.
template <auto Create, class Collection, class Info>
void Place(const RecordKind<Collection, Info>& kind) {
    PlaceOnTraces(kind.prompt,
                  [&kind](CWLDraft& draft, const kest::geometry::CPoint2d& point, double angle) {
                      Collection& points = (draft.*kind.collection)();
                      Info info;
                      info.SetPos(point);
                      info.SetAngle(angle);
                      if (kind.preset) kind.preset(points, info);
                      if (!points.EditInfo(info)) {
                          cmnAcadDB::PrintUserAbort();
                          return false;
                      }
                      if (kind.turn != nullptr) info.SetAngle(angle + kind.turn(info));
                      if ((points.*Create)(info)) return true;
                      if (kind.failure != nullptr) acutPrintf(L"%s", kind.failure);
                      return false;
                  });
}

template <class Collection, class Info>
void PresetNextName(const Collection& points, Info& info) {
    CString name;
    points.GetNextName(name);
    info.SetName(name);
}

constexpr const wchar_t* kConnectionFailure = L"\nНе удалось создать подключение!";

}  // namespace

void PlaceCharPoints() {
    Place<&CCharPointCollection::CreateCharPoint>(RecordKind<CCharPointCollection, CharPointInfo>{
        {L"\nУкажите положение ХТ на трассе:", L"char-point-opt", L"OsMode"},
        &CWLDraft::GetCharPointCollection,
        {}});
}

void PlaceFixedSupports() {
    Place<&CFixedSupportCollection::CreateSupport>(
        RecordKind<CFixedSupportCollection, FixedSupportInfo>{
            {L"\nУкажите положение неподвижной опоры на трассе:", L"fixed-support-opt", L"OsMode"},
            &CWLDraft::GetFixedSupportCollection,
            &PresetNextName<CFixedSupportCollection, FixedSupportInfo>});
}

void PlaceCompensators(int type) {
    Place<&CCompensatorCollection::CreateCompensator>(
        RecordKind<CCompensatorCollection, CompensatorInfo>{
            {L"\nУкажите положение компенсатора на трассе:", L"p-compensator-opt", L"OsMode"},
            &CWLDraft::GetCompensatorCollection,
            [type](const CCompensatorCollection& points, CompensatorInfo& info) {
                PresetNextName(points, info);
                info.SetType(static_cast<CompensatorInfoType::Type>(type));
            }});
}

void PlaceThermalUnits() {
    Place<&CCameraCollection::CreateCamera>(RecordKind<CCameraCollection, CameraInfo>{
        {L"\nУкажите положение теплового узла на трассе:", L"thermal-unit-opt", L"OsMode"},
        &CWLDraft::GetCameraCollection,
        {}});
}

void PlaceSLSupports() {
    Place<&CSLSupportCollection::CreateSupport>(RecordKind<CSLSupportCollection, SLSupportInfo>{
        {L"\nУкажите положение опоры на трассе:", L"slsupport-opt", L"OsMode"},
        &CWLDraft::GetSLSupportCollection,
        {}});
}

void PlacePumpPlants() {
    Place<&CPumpPlantCollection::CreatePumpPlant>(RecordKind<CPumpPlantCollection, PumpPlantInfo>{
        {L"\nУкажите положение насосной станции на трассе:", L"pumpplant-opt", L"OsMode"},
        &CWLDraft::GetPumpPlantCollection,
        {}});
}

void PlaceConsumerPoints() {
    Place<&CConsumerPointCollection::CreateConsumerPoint>(
        RecordKind<CConsumerPointCollection, AbonentInfo>{
            {L"\nУкажите положение подключения потребителя на трассе:", L"consumer-pnt-opt",
             L"OsMode"},
            &CWLDraft::GetConsumerPointCollection,
            {},
            kConnectionFailure});
}

void PlaceSourcePoints() {
    Place<&CSourcePointCollection::CreateSourcePoint>(
        RecordKind<CSourcePointCollection, AbonentInfo>{
            {L"\nУкажите положение подключения источника на трассе:", L"source-pnt-opt", L"OsMode"},
            &CWLDraft::GetSourcePointCollection,
            {},
            kConnectionFailure});
}

void PlaceOverfalls() {
    Place<&COverfallCollection::CreateOverfall>(RecordKind<COverfallCollection, OverfallInfo>{
        {L"\nУкажите положение перепада на трассе:", L"overfall-opt", L"OsMode"},
        &CWLDraft::GetOverfallCollection,
        {},
        nullptr,
        // A drop that goes down points against the trace.
        [](const OverfallInfo& info) { return info.GetDirection() ? 0.0 : std::numbers::pi; }});
}

void PlaceMarks() {
    PlaceOnTraces({L"\nУкажите положение отметки на трассе:", L"mark-opt", L"mark-osmode"},
                  [](CWLDraft& draft, const kest::geometry::CPoint2d& point, double angle) {
                      CMarkPointCollection& marks = draft.GetMarkPointCollection();
                      dtm::CGroundMark info;
                      info.SetPos(kest::cad::ToAcGe(point));
                      if (!marks.EditInfo(info)) {
                          cmnAcadDB::PrintUserAbort();
                          return false;
                      }
                      return marks.CreateMark(info, angle);
                  });
}

void PCompensatorCommand() { PlaceCompensators(CompensatorInfoType::kUShaped); }
void SCompensatorCommand() { PlaceCompensators(CompensatorInfoType::kBellows); }

}  // namespace wl::plan
