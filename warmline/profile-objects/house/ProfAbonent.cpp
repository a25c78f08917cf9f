/*
 * Stores a building's record in a keyed map, reads it back, and shows it in the navigator.
 * Data2Map and Map2Data must agree on the keys and value types, since a missing key other than the
 * coordinates stops the reading. The fillers read the live record on each call, so they show its
 * present values.
 */
#include "warmline/profile-objects/house/ProfAbonent.h"

#include <cwchar>

#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::profile {

// The parts are tested as bits, so a request for both writes both sets of keys.
void CProfAbonent::Data2Map(CoreMap& map, DataType part) const {
    const AbonentInfo& info = GetInfo();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
    if ((part & eXData) == 0) return;
    SetDataToCoreMap(map, L"name", info.GetName());
    SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(info.GetCoord()));
    SetDataToCoreMap(map, L"dep", info.GetDepth());
    SetDataToCoreMap(map, L"h", info.GetHeight());
    SetDataToCoreMap(map, L"sea-mark", info.GetSeaLevelMark());
    // The enumerations are stored as their integer values, so renumbering them would change the
    // meaning of records already saved.
    SetDataToCoreMap(map, L"prof-type", static_cast<int>(info.GetProfileType()));
    SetDataToCoreMap(map, L"mark", static_cast<int>(info.GetDepthHeightMark()));
    SetDataToCoreMap(map, L"const-h", info.GetConstructHeight());
    SetDataToCoreMap(map, L"const-d", info.GetConstructDepth());
    CString id;
    // The id travels as decimal text, 1234 as "1234", and Map2Data parses it back in base 10.
    id.Format(L"%ld", static_cast<long>(info.GetConnectionObjectId()));
    SetDataToCoreMap(map, L"id", id);
    SetDataToCoreMap(map, L"source", info.IsSource() ? 1 : 0);
}

// A request without the extended data succeeds and leaves the record alone. Otherwise each value
// is set as soon as it is read, so a false result can leave the record partly updated.
bool CProfAbonent::Map2Data(const CoreMap& map, DataType part) {
    if ((part & eXData) == 0) return true;
    AbonentInfo& info = GetInfo();
    CString text;
    double real = 0.0;
    int integer = 0;
    if (!GetDataFromCoreMap(map, L"name", text)) return false;
    info.SetName(text.GetString());
    if (!GetDataFromCoreMap(map, L"dep", real)) return false;
    info.SetDepth(real);
    if (!GetDataFromCoreMap(map, L"h", real)) return false;
    info.SetHeight(real);
    if (!GetDataFromCoreMap(map, L"sea-mark", real)) return false;
    info.SetSeaLevelMark(real);
    if (!GetDataFromCoreMap(map, L"prof-type", integer)) return false;
    info.SetProfileType(static_cast<ProfInfoType::Type>(integer));
    if (!GetDataFromCoreMap(map, L"mark", integer)) return false;
    info.SetDepthHeightMark(static_cast<ProfInfoType::Location>(integer));
    if (!GetDataFromCoreMap(map, L"const-h", real)) return false;
    info.SetConsructHeight(real);
    if (!GetDataFromCoreMap(map, L"const-d", real)) return false;
    info.SetConsructDepth(real);
    if (!GetDataFromCoreMap(map, L"id", text)) return false;
    // Text that does not start with a number gives 0 here and does not fail the reading; only a
    // missing key does.
    info.SetConnectionObjectId(static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)));
    if (!GetDataFromCoreMap(map, L"source", integer)) return false;
    info.SetIsSource(integer != 0);
    AcGePoint2d coord;
    // The plan coordinates are optional: a map without them still loads, and the record keeps
    // those it had.
    if (GetDataFromCoreMap(map, L"COORD", coord)) info.SetCoord(kest::cad::ToKest(coord));
    return true;
}

const CEntOptItem& CProfAbonent::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"prof-house", L"house-rect");
}

// The first ordinate row is the record's own text, while the position group shows the numeric
// profile position, x as the ordinate and y as the elevation.
void CProfHousePropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const AbonentInfo& info = m_object->GetInfo();
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Маркировка", info.GetName(), L"")
        .Text(L"Ордината", info.GetOrdinateText(), L"")
        .Group(L"Положение")
        .Real(L"Ордината", info.GetProfPos().x, 2, L"")
        .Real(L"Отметка", info.GetProfPos().y, 2, L"");
}

AcDbObjectId CProfHousePropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfHouseTreeItemFiller::GetTypeName() {
    // Built once from the kind's table entry, on the first call, so the reference handed out stays
    // valid.
    static const CString type(CProfAbonent::Kind().treeType);
    return type;
}

const CString& CProfHouseTreeItemFiller::GetItemName() {
    static CString name;
    // An object that is gone gives an empty name; otherwise the record's name is copied into the
    // shared text, which the next call of any such filler replaces.
    name = m_object == nullptr ? CString() : CString(m_object->GetInfo().GetName());
    return name;
}

}  // namespace wl::profile
