/*
 * Carries an overfall's insertion point between its record and the parameter maps, and takes its
 * block name, template path and entity options from the scheme options.
 */
#include "warmline/scheme/overfall/SchOverfall.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::scheme {

void CSchOverfall::Data2Map(CoreMap& map, DataType part) const {
    // Cleared first, so a part without data here, such as eLabel, leaves an empty map rather than
    // stale keys.
    map.clear();
    if (part == eXData) SetDataToCoreMap(map, L"bugFix", 1);
    if (part == eGrafix) SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(GetInfo().pos));
}

bool CSchOverfall::Map2Data(const CoreMap& map, DataType part) {
    // Other parts succeed without touching the record; the extended data value written above is
    // not read back.
    if (part != eGrafix) return true;
    AcGePoint2d pos;
    // Without a position the record keeps the one it had.
    if (!GetDataFromCoreMap(map, L"pos", pos)) return false;
    GetInfo().pos = kest::cad::ToKest(pos);
    return true;
}

CString CSchOverfall::BlockName() const {
    return OptionValue<CString>(L"scheme", L"scheme-overfall-block-name");
}

CString CSchOverfall::GetTemplatePath() const {
    return plan::ProjectConfigFile(
        OptionValue<CString>(L"scheme", L"scheme-overfall-template-path"));
}

const CEntOptItem& CSchOverfall::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"scheme", L"scheme-overfall-opt");
}

void CSchOverfall::FillRows(plan::CPropertyRows& rows) const {
    rows.Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(GetInfo().pos),
               L"Координаты точки вставки в МСК.");
}

}  // namespace wl::scheme
