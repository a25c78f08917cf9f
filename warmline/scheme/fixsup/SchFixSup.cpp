/*
 * Moves one fixed support's record between memory and the core's maps, and lists it as property
 * rows. Data2Map and Map2Data handle one storage part per call and must agree on keys and value
 * types, since what one writes under a part the other looks for under the same part. The block
 * name, template path and line style are read from the scheme options at each call and are not
 * kept in the record.
 */
#include "warmline/scheme/fixsup/SchFixSup.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/PolyOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::scheme {

void CSchFixSup::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const SchFixSupInfo& info = GetInfo();
    if (part == eXData) {
        SetDataToCoreMap(map, L"bugFix", 1);
    } else if (part == eGrafix) {
        SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.pos));
        SetDataToCoreMap(map, L"angle", info.angle);
    } else if (part == eLabel) {
        SetDataToCoreMap(map, L"name", info.name);
    }
}

bool CSchFixSup::Map2Data(const CoreMap& map, DataType part) {
    SchFixSupInfo& info = GetInfo();
    if (part == eGrafix) {
        AcGePoint2d pos;
        if (!GetDataFromCoreMap(map, L"pos", pos)) return false;
        // The position is taken over before the angle is read, so a map without "angle" returns
        // false with the position already changed.
        info.pos = kest::cad::ToKest(pos);
        return GetDataFromCoreMap(map, L"angle", info.angle);
    }
    if (part == eLabel) return GetDataFromCoreMap(map, L"name", info.name);
    // Extended data holds nothing to restore, so that part succeeds without a look at the map.
    return true;
}

CString CSchFixSup::BlockName() const {
    return OptionValue<CString>(L"scheme", L"scheme-fix-sup-block-name");
}

CString CSchFixSup::GetTemplatePath() const {
    return plan::ProjectConfigFile(
        OptionValue<CString>(L"scheme", L"scheme-fix-sup-template-path"));
}

const CEntOptItem& CSchFixSup::GetDefOptions() const {
    return OptionValue<CPolyOptItem>(L"scheme", L"scheme-fix-sup-line-opt");
}

void CSchFixSup::FillRows(plan::CPropertyRows& rows) const {
    rows.Group(L"Общие")
        .Text(L"Маркировка", GetInfo().name, L"Маркировка неподвижной опоры.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(GetInfo().pos),
               L"Координаты точки вставки в МСК.");
}

}  // namespace wl::scheme
