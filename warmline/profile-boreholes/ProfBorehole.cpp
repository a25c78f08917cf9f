/*
 * Stores the ground layers as one text under a single key and parses them back from it. The
 * marking is not written here, as the note carries it.
 */
#include "warmline/profile-boreholes/ProfBorehole.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/MTextOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/profile-boreholes/BoreholeText.h"

namespace wl::profile {
namespace {

constexpr const wchar_t* kLayersKey = L"BOREHOLE";

}  // namespace

const CString& CProfBorehole::GetXDataMark() const { return plan::PlanMark(); }

void CProfBorehole::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    if (part == eXData) SetDataToCoreMap(map, kLayersKey, WriteBoreholeText(m_grounds));
    // Map2Data reads nothing for this part, so the value does not matter.
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
}

bool CProfBorehole::Map2Data(const CoreMap& map, DataType part) {
    if (part != eXData) return true;
    CString text;
    // Without the key the load fails and the layers stay as they were.
    if (!GetDataFromCoreMap(map, kLayersKey, text)) return false;
    ReadBoreholeText(text, m_grounds);
    return true;
}

const CEntOptItem& CProfBorehole::GetDefOptions() const {
    return OptionValue<CMTextOptItem>(L"prof-borehole-opt", L"note-opt");
}

}  // namespace wl::profile
