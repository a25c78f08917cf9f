/*
 * Moves a compensator's record to and from the separate parts in which a drawing object stores it:
 * extended data, dynamic block properties, placement and marking note. Data2Map fills the map of
 * one part and Map2Data reads it back, with helpers doing most of the work. The type and side in
 * the record steer the size functions and the block name, so the extended data has to be read
 * before the sizes. Record lengths are in metres, and the current draft converts them to drawing
 * units and back.
 */
#include "warmline/plan-nodes/compensator/Compensator.h"

#include "common/text/PackedTextMap.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/compensator/CompensatorFillers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"p-compensator-opt";
constexpr const wchar_t* kBadSide = L"Использован некорректный тип компенсатора!";

const PointKind kCompensatorKind{
    {kinds::kCompensator,
     CKestObject::eXData | CKestObject::eParam | CKestObject::eGrafix | CKestObject::eLabel, 7000,
     L"П-образный компенсатор"},
    L"\nНе удалось создать компенсатор!",
    L"pos",
    L"ang",
    nullptr,
    // The loop's sizes are dynamic properties in drawing units: the reference keeps scale 1.
    false,
    MoveAngle::KeepSide,
};

// Every type other than the U-shaped one counts as bellows, including an unknown number read from
// the data.
bool IsBellows(const CompensatorInfo& info) {
    return info.GetType() != CompensatorInfoType::kUShaped;
}

// The left and right loops show their reach in the block; up and down keep it in the data.
enum class Reach { InBlock, InData, Invalid };

// The side may come from a plain number in the extended data, so a value outside the four sides is
// possible and gives Invalid.
Reach ReachOf(const CompensatorInfo& info) {
    switch (info.GetSide()) {
        case CompensatorInfoType::kLeft:
        case CompensatorInfoType::kRight:
            return Reach::InBlock;
        case CompensatorInfoType::kUp:
        case CompensatorInfoType::kDown:
            return Reach::InData;
        default:
            return Reach::Invalid;
    }
}

// The keys and value types must match those TakeXData reads. The height is stored for every type
// and side, even where the block shows it too; the width goes in for bellows alone, as a loop
// keeps its width in the block.
void PutXData(CoreMap& map, const CompensatorInfo& info) {
    SetDataToCoreMap(map, L"Ordinate", CString(info.GetOrdinateText()));
    SetDataToCoreMap(map, L"InsType", static_cast<int>(info.GetType()));
    SetDataToCoreMap(map, L"JackSide", static_cast<int>(info.GetSide()));
    SetDataToCoreMap(map, L"Высота", info.GetHeight());
    SetDataToCoreMap(map, L"AddData", PackTextMap(info.GetAddDataMap()));
    // A bellows' length has no block property to live in.
    if (IsBellows(info)) SetDataToCoreMap(map, L"Длина", info.GetWidth());
}

// The fields are set one by one, so a missing required key returns false with the earlier ones
// already changed. AddData and the bellows length are optional: without them the read still
// succeeds.
bool TakeXData(const CoreMap& map, CompensatorInfo& info) {
    CString ordinate;
    int type = 0;
    int side = 0;
    double height = 0.0;
    if (!GetDataFromCoreMap(map, L"Ordinate", ordinate)) return false;
    info.SetOrdinateText(ordinate);
    if (!GetDataFromCoreMap(map, L"InsType", type)) return false;
    info.SetType(static_cast<CompensatorInfoType::Type>(type));
    if (!GetDataFromCoreMap(map, L"JackSide", side)) return false;
    info.SetSide(static_cast<CompensatorInfoType::Side>(side));
    if (!GetDataFromCoreMap(map, L"Высота", height)) return false;
    info.SetHeight(height);
    CString added;
    if (GetDataFromCoreMap(map, L"AddData", added)) UnpackTextMap(added, info.GetAddDataMap4M());
    if (IsBellows(info)) {
        // Bellows stored before their length was kept read 0.
        double length = 0.0;
        GetDataFromCoreMap(map, L"Длина", length);
        info.SetWidth(length);
    }
    return true;
}

void PutSizes(CoreMap& map, const CompensatorInfo& info, bool loading) {
    if (IsBellows(info)) {
        // The bellows block is dynamic only so that the properties' step finds it so.
        SetDataToCoreMap(map, L"bugFix", 1.0);
        return;
    }
    const CWLDraft* draft = CurrentDraft();
    // Without a current draft there is no scale, and both sizes are taken as 0.
    const double reach = draft != nullptr ? draft->MetersToDrawing(info.GetHeight()) : 0.0;
    const double back = draft != nullptr ? draft->MetersToDrawing(info.GetWidth()) : 0.0;
    switch (ReachOf(info)) {
        case Reach::InBlock:
            // A left loop with height 5 and width 3 puts both properties, converted; falling
            // through adds the width. An up loop with the same sizes puts the width alone, since
            // its height is in the extended data.
            SetDataToCoreMap(map, L"Высота", reach);
            [[fallthrough]];
        case Reach::InData:
            SetDataToCoreMap(map, L"Ширина", back);
            break;
        case Reach::Invalid:
            // A load only names what to read; the block's values are then left unused, so
            // that a loop of no known side is still loaded. Its store fails on the empty map.
            if (loading)
                SetDataToCoreMap(map, L"Ширина", back);
            else
                WriteLogLine(kBadSide);
            break;
    }
}

// The order of the checks matters: bellows have no sizes to read from the block and succeed even
// without a draft, while a loop's sizes cannot be converted without one, so it fails.
bool TakeSizes(const CoreMap& map, CompensatorInfo& info) {
    if (IsBellows(info)) return true;
    const CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return false;
    const Reach reach = ReachOf(info);
    if (reach == Reach::Invalid) {
        WriteLogLine(kBadSide);
        return true;
    }
    double value = 0.0;
    // A block without the reach property keeps the reach of the data.
    if (reach == Reach::InBlock && GetDataFromCoreMap(map, L"Высота", value))
        info.SetHeight(draft->DrawingToMeters(value));
    // Unlike the reach, a loop's width has no second store in the extended data, so its absence
    // fails the read. A height taken just before stays set.
    if (!GetDataFromCoreMap(map, L"Ширина", value)) return false;
    info.SetWidth(draft->DrawingToMeters(value));
    return true;
}

bool TakeGraphics(const CoreMap& map, CompensatorInfo& info) {
    CWLDraft* draft = TakePlacement(map, kCompensatorKind, info);
    // The ground mark is read at the new position.
    return draft != nullptr && info.AddToModel(draft->GetTraceModel());
}

// Bellows share one block whatever their side, so the side is examined for loops alone.
CString BlockOption(const CompensatorInfo& info) {
    if (IsBellows(info)) return OptionValue<CString>(kOptions, L"SCompensatorBlockName");
    switch (info.GetSide()) {
        case CompensatorInfoType::kLeft:
            return OptionValue<CString>(kOptions, L"PCompensatorLeftBlockName");
        case CompensatorInfoType::kUp:
            return OptionValue<CString>(kOptions, L"PCompensatorUpBlockName");
        case CompensatorInfoType::kRight:
            return OptionValue<CString>(kOptions, L"PCompensatorRightBlockName");
        case CompensatorInfoType::kDown:
            return OptionValue<CString>(kOptions, L"PCompensatorDownBlockName");
        default:
            return L"Error";
    }
}

}  // namespace

const PointKind& CCompensator::Kind() { return kCompensatorKind; }

CString CCompensator::BlockName() const { return BlockOption(GetInfo()); }

CString CCompensator::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"CompensatorTemplatePath"));
}

const CEntOptItem& CCompensator::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"p-compensator-entity-opt");
}

void CCompensator::Data2Map(CoreMap& map, DataType part) const {
    // Emptied first so that an unhandled part hands back an empty map, not the caller's earlier
    // entries.
    map.clear();
    const CompensatorInfo& info = GetInfo();
    switch (part) {
        case eXData:
            PutXData(map, info);
            break;
        case eParam:
            // Any action other than eLoad is treated as a store, and then a loop of unknown side
            // is logged and gets no sizes.
            PutSizes(map, info, GetAction() == eLoad);
            break;
        case eGrafix:
            PutPlacement(map, kCompensatorKind, info);
            break;
        case eLabel:
            SetDataToCoreMap(map, L"name", CString(info.GetName()));
            break;
        default:
            break;
    }
}

bool CCompensator::Map2Data(const CoreMap& map, DataType part) {
    CompensatorInfo& info = Info();
    switch (part) {
        case eXData:
            return TakeXData(map, info);
        case eParam:
            return TakeSizes(map, info);
        case eGrafix:
            return TakeGraphics(map, info);
        case eLabel:
            return TakeMarking(map, info);
        default:
            return true;
    }
}

// The header declares this instantiation extern, so the definition has to be emitted here for the
// other users of the class to link.
template class CPointObject<CCompensator, CompensatorInfo, CPCompensatorPropFiller,
                            CPCompensatorTreeItemFiller>;

}  // namespace wl::plan
