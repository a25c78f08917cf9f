/*
 * Ties a group's name to four functions: listing a model's records, reading a record's position,
 * and making the plan or the profile object from it. Templates produce these functions for a
 * record type and hide that type behind a void pointer, so a caller can handle the groups in one
 * loop. A record's address therefore has meaning only together with the group it was listed under.
 * The lookup by name casts it back without a check.
 */
#include "warmline/profile-sync/dialog/SyncGroups.h"

#include <vector>

#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-nodes/compensator/Compensator.h"
#include "warmline/plan-nodes/consumer/ConsumerPoint.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupport.h"
#include "warmline/plan-nodes/pump/PumpPlant.h"
#include "warmline/plan-nodes/slsupport/SLSupport.h"
#include "warmline/plan-nodes/source/SourcePoint.h"
#include "warmline/plan-nodes/thermal/Camera.h"
#include "warmline/plan-traces/charpoint/CharPoint.h"
#include "warmline/plan-traces/intersect/PlnIntersect.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/profile-objects/charpoint/ProfCharPnt.h"
#include "warmline/profile-objects/compensator/ProfCompensator.h"
#include "warmline/profile-objects/house/ProfAbonent.h"
#include "warmline/profile-objects/intersect/ProfIntersect.h"
#include "warmline/profile-objects/pump/ProfPumpPlant.h"
#include "warmline/profile-objects/support/ProfFixedSupport.h"
#include "warmline/profile-objects/support/ProfSupport.h"
#include "warmline/profile-objects/well/ProfCamera.h"
#include "warmline/profile-trace/ProfTrace.h"

namespace wl {

namespace {

// The list getter is a template argument, not a captured value, so the result is a plain function
// whose address fits the table.
template <class Record, std::vector<Record>& (CPlanModel::*List)()>
void ListRecords(CPlanModel& model, const AddRecordItem& add) {
    // The address handed out points into the model's own vector and is good only until that vector
    // reallocates, is reassigned or is destroyed.
    for (Record& record : (model.*List)()) add(CString(record.GetName()), &record);
}

template <class Record>
kest::geometry::CPoint2d PositionOf(const void* record) {
    return static_cast<const Record*>(record)->GetPos();
}

template <class Object, class Record>
std::unique_ptr<CObjPropBinder> MakeObject(const void* record) {
    return std::make_unique<Object>(*static_cast<const Record*>(record));
}

template <class Record, std::vector<Record>& (CPlanModel::*List)(), class PlanObject,
          class ProfileObject>
constexpr SyncRecordGroup Group(const wchar_t* name) {
    return {name, &ListRecords<Record, List>, &PositionOf<Record>, &MakeObject<PlanObject, Record>,
            &MakeObject<ProfileObject, Record>};
}

using namespace plan;
using namespace profile;

// Consumers and sources share both the record type and the profile class and differ in list and
// plan class, so the record's type alone cannot tell which group it belongs to.
constexpr SyncRecordGroup kGroups[] = {
    Group<IntersectInfo, &CPlanModel::GetIntersects, CPlnIntersect, CProfIntersect>(L"Пересечения"),
    Group<CompensatorInfo, &CPlanModel::GetCompensators, CCompensator, CProfCompensator>(
        L"Компенсаторы"),
    Group<CharPointInfo, &CPlanModel::GetCharPoints, CCharPoint, CProfCharPnt>(L"ХТ"),
    Group<CameraInfo, &CPlanModel::GetCameras, CCamera, CProfCamera>(L"Тепловые узлы"),
    Group<AbonentInfo, &CPlanModel::GetAbonents, CPlnConsumerPoint, CProfAbonent>(L"Потребители"),
    Group<AbonentInfo, &CPlanModel::GetSources, CPlnSourcePoint, CProfAbonent>(L"Источники"),
    Group<SLSupportInfo, &CPlanModel::GetSLSupports, CSLSupport, CProfSupport>(L"Опоры"),
    Group<FixedSupportInfo, &CPlanModel::GetFixedSupports, CFixedSupport, CProfFixedSupport>(
        L"Неподвижные опоры"),
    Group<PumpPlantInfo, &CPlanModel::GetPumpPlants, CPumpPlant, CProfPumpPlant>(
        L"Насосные станции"),
};

// Not parallel to the record groups: it also has names without a row there, such as the segment
// item, so look up by name, not by index.
constexpr ItemKind kIcons[] = {
    {kSyncSegmentItem, 138}, {L"ХТ", 150},
    {L"Пересечения", 153},   {L"Отметки", 149},
    {L"Потребители", 151},   {L"Неподвижные опоры", 152},
    {L"Компенсаторы", 154},  {L"Насосные станции", 155},
    {L"Источники", 156},     {L"Опоры", 158},
    {L"Перепады", 162},      {L"Тепловые узлы", 157},
    {kLostObjectsItem, 136},
};

}  // namespace

std::span<const SyncRecordGroup> SyncRecordGroups() { return kGroups; }

std::span<const ItemKind> SyncGroupIcons() { return kIcons; }

std::unique_ptr<CObjPropBinder> MakeGroupObject(const CString& group, const void* record,
                                                bool profile) {
    // The root has no row in the table, so its segment is handled before the search.
    if (group == kSyncRootGroup) {
        const auto& segment = *static_cast<const CHeatMainSegment*>(record);
        if (profile) return std::make_unique<CProfTrace>(segment, false);
        return std::make_unique<CTraceSegmentObject>(segment);
    }
    for (const SyncRecordGroup& kind : kGroups)
        if (group == kind.name) return (profile ? kind.profileObject : kind.planObject)(record);
    // Reached, for example, by "Отметки", which has an icon but no record group.
    return nullptr;
}

}  // namespace wl
