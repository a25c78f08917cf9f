/*
 * Converts the record of a characteristic point to the core's keyed maps and back, one data part
 * per call, and supplies its drawing options and property rows. Data2Map and Map2Data must agree
 * on the keys. Positions change between the geometry library's point type and the platform's on
 * the way.
 */
#include "warmline/scheme/charpoint/SchCharPoint.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"

namespace wl::scheme {

void CSchCharPoint::Data2Map(CoreMap& map, DataType part) const {
    // Keys left from an earlier part would otherwise be stored with this one.
    map.clear();
    const SchCharPointInfo& info = GetInfo();
    if (part == eXData) {
        SetDataToCoreMap(map, L"bugFix", 1);
    } else if (part == eGrafix) {
        SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.pos));
        SetDataToCoreMap(map, L"radius", info.radius);
    } else if (part == eLabel) {
        SetDataToCoreMap(map, L"name", info.name);
    }
}

bool CSchCharPoint::Map2Data(const CoreMap& map, DataType part) {
    SchCharPointInfo& info = GetInfo();
    if (part == eGrafix) {
        AcGePoint2d pos;
        if (!GetDataFromCoreMap(map, L"pos", pos)) return false;
        info.pos = kest::cad::ToKest(pos);
        return GetDataFromCoreMap(map, L"radius", info.radius);
    }
    if (part == eLabel) return GetDataFromCoreMap(map, L"name", info.name);
    // Parts without data to read succeed, extended data included, since its placeholder key
    // carries nothing for the record.
    return true;
}

const CEntOptItem& CSchCharPoint::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"scheme", L"scheme-cp-opt");
}

void CSchCharPoint::FillRows(plan::CPropertyRows& rows) const {
    rows.Group(L"Общие")
        .Text(L"Маркировка", GetInfo().name, L"Маркировка характерной точки.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(GetInfo().pos),
               L"Координаты точки вставки в МСК.");
}

}  // namespace wl::scheme
