/*
 * Converts a U-shaped compensator's record to the core's keyed maps and back, and picks the block,
 * template and options it is drawn with. The side is kept apart from the lengths and the position:
 * it decides which block is inserted, while the lengths go out as parameters. Data2Map and
 * Map2Data must use the same keys for each part.
 */
#include "warmline/scheme/compensator/SchCompensator.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::scheme {

namespace {

// Shared by writing and reading, so that the two directions cannot drift apart in spelling.
const wchar_t kForward[] = L"ForwardLength";
const wchar_t kBack[] = L"BackLength";

}  // namespace

void CSchCompensator::Data2Map(CoreMap& map, DataType part) const {
    // Emptied first, so a part not handled below comes out with no keys.
    map.clear();
    const SchCompensatorInfo& info = GetInfo();
    if (part == eXData) {
        SetDataToCoreMap(map, L"side", info.side);
    } else if (part == eParam) {
        SetDataToCoreMap(map, kForward, info.forwardLength);
        SetDataToCoreMap(map, kBack, info.backLength);
    } else if (part == eGrafix) {
        SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.pos));
        SetDataToCoreMap(map, L"angle", info.angle);
    } else if (part == eLabel) {
        SetDataToCoreMap(map, L"name", info.name);
    }
}

bool CSchCompensator::Map2Data(const CoreMap& map, DataType part) {
    SchCompensatorInfo& info = GetInfo();
    if (part == eXData) return GetDataFromCoreMap(map, L"side", info.side);
    // The lengths are read in turn: when the second is absent the call fails with the first
    // already replaced in the record.
    if (part == eParam)
        return GetDataFromCoreMap(map, kForward, info.forwardLength) &&
               GetDataFromCoreMap(map, kBack, info.backLength);
    if (part == eGrafix) {
        AcGePoint2d pos;
        if (!GetDataFromCoreMap(map, L"pos", pos)) return false;
        info.pos = kest::cad::ToKest(pos);
        return GetDataFromCoreMap(map, L"angle", info.angle);
    }
    if (part == eLabel) return GetDataFromCoreMap(map, L"name", info.name);
    return true;
}

// Any side other than 0 selects the right-hand block, in line with FitToNet, which also tests for
// 0 alone.
CString CSchCompensator::BlockName() const {
    return OptionValue<CString>(L"scheme", GetInfo().side == 0 ? L"scheme-comp-blockLeft-name"
                                                               : L"scheme-comp-blockRight-name");
}

CString CSchCompensator::GetTemplatePath() const {
    return plan::ProjectConfigFile(OptionValue<CString>(L"scheme", L"scheme-comp-template-path"));
}

const CEntOptItem& CSchCompensator::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"scheme", L"scheme-comp-opt");
}

void CSchCompensator::FillRows(plan::CPropertyRows& rows) const {
    rows.Group(L"Общие")
        .Text(L"Маркировка", GetInfo().name, L"Маркировка компенсатора.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(GetInfo().pos),
               L"Координаты точки вставки в МСК.");
}

}  // namespace wl::scheme
