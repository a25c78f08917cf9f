/*
 * Stores a sliding support's record in parameter maps and reads it back by part: extended data,
 * graphics and label. The marking travels in both the extended data and the label, so it survives
 * on a support without a note. Reading the graphics also adds the record to the draft's trace
 * model. GetNumberFromName extracts the number from a marking.
 */
#include "warmline/plan-nodes/slsupport/SLSupport.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <vector>

#include "common/text/NaturalSort.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/slsupport/SLSupportFillers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"slsupport-opt";

// The keys "pos", "angle" and "block" are those Data2Map writes for the graphics part and have to
// stay equal to them.
const PointKind kSLSupportKind{
    {kinds::kSLSupport, CKestObject::eXData | CKestObject::eGrafix | CKestObject::eLabel, 7000,
     L"Опора на плане"},
    L"\nНе удалось создать опору!",
    L"pos",
    L"angle",
    L"block",
    true,
    MoveAngle::KeepSide,
};

// The position and the values after it are taken even when a later key is missing.
bool TakeGraphics(const CoreMap& map, SLSupportInfo& info) {
    CWLDraft* draft = TakePlacement(map, kSLSupportKind, info);
    CString block;
    // The block name is required, as BlockName takes the symbol from the record. Without it the
    // support is not added to the trace model.
    if (draft == nullptr || !GetDataFromCoreMap(map, L"block", block)) return false;
    info.SetBlockName(block);
    return info.AddToModel(draft->GetTraceModel());
}

bool TakeXData(const CoreMap& map, SLSupportInfo& info) {
    CString ordinate;
    double height = 0.0;
    // Both values are read before either is set, so a missing key leaves the old ordinate and
    // height in place together.
    if (!GetDataFromCoreMap(map, L"ord", ordinate) || !GetDataFromCoreMap(map, L"height", height))
        return false;
    info.SetOrdinateText(ordinate);
    info.SetHeight(height);
    // Most supports have no note: the marking they were given must outlive a reload.
    CString name;
    if (GetDataFromCoreMap(map, L"name", name)) info.SetName(name);
    return true;
}

}  // namespace

// Splits the text into runs and returns the first that consists of digits: "A-12/3" gives 12, and
// the later 3 is ignored. An overlong number saturates in wcstol instead of wrapping, and the
// limit to INT_MAX keeps the cast in range where long is wider than int.
int GetNumberFromName(const CString& name) {
    std::vector<sortString::DigStr> runs;
    sortString::GetDigStrVecFromStr(runs, name);
    for (const sortString::DigStr& run : runs)
        if (run.digits)
            return static_cast<int>(std::min<long>(std::wcstol(run.text, nullptr, 10), INT_MAX));
    return 0;
}

const PointKind& CSLSupport::Kind() { return kSLSupportKind; }

// Each support carries its own symbol, so the name comes from the record and not from an option.
CString CSLSupport::BlockName() const { return GetInfo().GetBlockName(); }

CString CSLSupport::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"SLSupportTemplatePath"));
}

const CEntOptItem& CSLSupport::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"slsupport-entity-opt");
}

void CSLSupport::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const SLSupportInfo& info = GetInfo();
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"ord", CString(info.GetOrdinateText()));
            SetDataToCoreMap(map, L"height", info.GetHeight());
            // Written even when empty; TakeXData treats this key as optional, unlike the two
            // above.
            SetDataToCoreMap(map, L"name", CString(info.GetName()));
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.GetPos()));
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

bool CSLSupport::Map2Data(const CoreMap& map, DataType part) {
    SLSupportInfo& info = Info();
    CString name;
    switch (part) {
        case eXData:
            return TakeXData(map, info);
        case eGrafix:
            return TakeGraphics(map, info);
        case eLabel:
            // A missing key is a failure, whereas a key with an empty value succeeds and changes
            // nothing.
            if (!GetDataFromCoreMap(map, L"name", name)) return false;
            // Without a note the label part reads empty: the stored marking stays.
            if (!name.IsEmpty()) info.SetName(name);
            return true;
        default:
            return true;
    }
}

// Matches the extern declaration in the header; the filler classes must be complete at this point.
template class CPointObject<CSLSupport, SLSupportInfo, CSLSupportPropFiller,
                            CSLSupportTreeItemFiller>;

}  // namespace wl::plan
