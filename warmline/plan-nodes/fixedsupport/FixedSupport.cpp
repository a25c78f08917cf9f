/*
 * Translates a fixed support between its record and the keyed maps of its three stored parts, and
 * names the options its block is taken from. Data2Map writes a part and Map2Data reads the same
 * keys back, the extended data and the graphics through TakeXData and TakeGraphics. The key names
 * are the storage format: renaming one on either side makes stored supports unreadable.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupport.h"

#include "common/text/PackedTextMap.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportFillers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"fixed-support-opt";

// "Position" and "Angle" are written again as literals in Data2Map, and the two places must agree.
// The eLabel bit adds the part that carries the marking.
const PointKind kFixedSupportKind{
    {kinds::kFixedSupport, CKestObject::eXData | CKestObject::eGrafix | CKestObject::eLabel, 7000,
     L"Опора на плане"},
    L"\nНе удалось создать опору!",
    L"Position",
    L"Angle",
    nullptr,
    true,
    MoveAngle::AlongLine,
};

// The position and the values after it are taken even when a later key is missing.
bool TakeGraphics(const CoreMap& map, FixedSupportInfo& info) {
    // Gives the draft whose trace model is needed next; null ends the read as a failure.
    CWLDraft* draft = TakePlacement(map, kFixedSupportKind, info);
    if (draft == nullptr) return false;
    // The ground mark is read at the new position.
    return info.AddToModel(draft->GetTraceModel());
}

// A missing ordinate text fails the read before the support map is looked at, so the record stays
// as it was.
bool TakeXData(const CoreMap& map, FixedSupportInfo& info) {
    CString text;
    if (!GetDataFromCoreMap(map, L"Ordinate", text)) return false;
    info.SetOrdinateText(text);
    // Supports stored before they had a map keep the one they hold.
    if (GetDataFromCoreMap(map, L"support_map", text)) UnpackTextMap(text, info.GetSupportMap4M());
    return true;
}

}  // namespace

const PointKind& CFixedSupport::Kind() { return kFixedSupportKind; }

CString CFixedSupport::BlockName() const {
    return OptionValue<CString>(kOptions, L"FixedSupportBlockName");
}

CString CFixedSupport::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"FixedSupportTemplatePath"));
}

const CEntOptItem& CFixedSupport::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"fixed-support-entity-opt");
}

// Expects one part at a time. The switch compares whole values, so a union such as eXData |
// eGrafix matches no case and yields an empty map.
void CFixedSupport::Data2Map(CoreMap& map, DataType part) const {
    // Keys left from another part would otherwise be stored along with this one.
    map.clear();
    const FixedSupportInfo& info = GetInfo();
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"Ordinate", CString(info.GetOrdinateText()));
            SetDataToCoreMap(map, L"support_map", PackTextMap(info.GetSupportMap()));
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"Position", kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, L"Angle", info.GetAngle());
            break;
        case eLabel:
            SetDataToCoreMap(map, L"name", CString(info.GetName()));
            break;
        default:
            break;
    }
}

// Returns false when a needed key is absent. In the label case the old name then stays; a part not
// handled here counts as read and changes nothing.
bool CFixedSupport::Map2Data(const CoreMap& map, DataType part) {
    FixedSupportInfo& info = Info();
    CString name;
    switch (part) {
        case eXData:
            return TakeXData(map, info);
        case eGrafix:
            return TakeGraphics(map, info);
        case eLabel:
            if (!GetDataFromCoreMap(map, L"name", name)) return false;
            info.SetName(name);
            return true;
        default:
            return true;
    }
}

// The header declares this instantiation extern, so other sources rely on the one made here. It
// needs the complete filler types, hence the fillers' header above.
template class CPointObject<CFixedSupport, FixedSupportInfo, CFixedSupportPropFiller,
                            CFixedSupportTreeItemFiller>;

}  // namespace wl::plan
