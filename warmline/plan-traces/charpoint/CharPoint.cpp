/*
 * Describes the characteristic point to the shared point code and moves its record to and from the
 * stored maps. The record is split over three parts: extended data, the block reference and the
 * note. Data2Map and Map2Data must agree on the keys of each part. Reading the graphic part also
 * adds the record to the network model of the draft.
 */
#include "warmline/plan-traces/charpoint/CharPoint.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/charpoint/CharPntFillers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"char-point-opt";

// The strings "point", "angle" and "block" are the keys that Data2Map writes for the graphic part,
// so a key has to be changed in both places.
const PointKind kCharPointKind{
    {kinds::kCharPoint, CKestObject::eXData | CKestObject::eGrafix | CKestObject::eLabel, 7000,
     L"ХТ на плане"},
    L"\nНе удалось создать ХТ!",
    L"point",
    L"angle",
    L"block",
    true,
    MoveAngle::AlongLine,
};

// The position and the values after it are taken even when a later key is missing.
bool TakeGraphics(const CoreMap& map, CharPointInfo& info) {
    // Without a draft there is no model to add the record to, so reading ends before the block is
    // looked at.
    CWLDraft* draft = TakePlacement(map, kCharPointKind, info);
    if (draft == nullptr) return false;
    CString block;
    if (!GetDataFromCoreMap(map, L"block", block)) return false;
    info.SetBlockName(block);
    // Added last, when the position, angle and block are all in the record; a refusal by the model
    // makes the whole read fail.
    return info.AddToModel(draft->GetTraceModel());
}

}  // namespace

const PointKind& CCharPoint::Kind() { return kCharPointKind; }

CString CCharPoint::BlockName() const { return GetInfo().GetBlockName(); }

// The option is read on each call, so a changed template path takes effect at the next one.
CString CCharPoint::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"CharPointTemplatePath"));
}

const CEntOptItem& CCharPoint::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"char-point-entity-opt");
}

void CCharPoint::Data2Map(CoreMap& map, DataType part) const {
    // Cleared first, so a reused map keeps no keys of another part, and a part not listed below
    // gives an empty map.
    map.clear();
    const CharPointInfo& info = GetInfo();
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"ordinate", CString(info.GetOrdinateText()));
            SetDataToCoreMap(map, L"ins-type", info.GetInsType());
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"point", kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, L"angle", info.GetAngle());
            SetDataToCoreMap(map, L"block", CString(info.GetBlockName()));
            break;
        case eLabel:
            SetDataToCoreMap(map, L"name", CString(info.GetName()));
            break;
        default:
            break;
    }
}

// Values are set as they are found: when "ordinate" is there but "ins-type" is missing, the answer
// is false and the new ordinate text stays in the record.
bool CCharPoint::Map2Data(const CoreMap& map, DataType part) {
    CharPointInfo& info = Info();
    CString text;
    int number = 0;
    switch (part) {
        case eXData:
            if (!GetDataFromCoreMap(map, L"ordinate", text)) return false;
            info.SetOrdinateText(text);
            if (!GetDataFromCoreMap(map, L"ins-type", number)) return false;
            info.SetInsType(number);
            return true;
        case eGrafix:
            return TakeGraphics(map, info);
        case eLabel:
            if (!GetDataFromCoreMap(map, L"name", text)) return false;
            info.SetName(text);
            return true;
        default:
            // A part this point does not store has nothing to read, which is no failure.
            return true;
    }
}

// The instantiation stands here because the header only declares the fillers, while this file
// includes their definitions.
template class CPointObject<CCharPoint, CharPointInfo, CCharPntPropFiller, CCharPntTreeItemFiller>;

}  // namespace wl::plan
