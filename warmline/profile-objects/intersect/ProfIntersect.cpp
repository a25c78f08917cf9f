/*
 * Moves a crossing's record to and from a keyed map and supplies its drawing options, property
 * rows and tree names. Data2Map and Map2Data mirror each other, so a key changed in one must
 * change in the other. The two fillers read the record through a plain pointer and accept null.
 */
#include "warmline/profile-objects/intersect/ProfIntersect.h"

#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/intersect/IntersectFields.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::profile {

// The part is a set of flags: each one adds its own values, and the map is emptied first, so old
// keys do not survive.
void CProfIntersect::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
    if ((part & eXData) == 0) return;
    plan::PutIntersectFields(map, GetInfo());
    SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(GetInfo().GetCoord()));
}

// Without the extended data flag there is nothing to read, which counts as success. A missing
// COORD is no failure either: the record keeps the coordinate it has.
bool CProfIntersect::Map2Data(const CoreMap& map, DataType part) {
    if ((part & eXData) == 0) return true;
    if (!plan::TakeIntersectFields(map, GetInfo())) return false;
    AcGePoint2d coord;
    if (GetDataFromCoreMap(map, L"COORD", coord)) GetInfo().SetCoord(kest::cad::ToKest(coord));
    return true;
}

const CEntOptItem& CProfIntersect::GetDefOptions() const {
    // Looked up once, at the first call; later calls return the same reference.
    static const CEntOptItem& options =
        OptionValue<CEntOptItem>(L"prof_intersect_opt", L"prof-intersect-graphics-options");
    return options;
}

// The station and the mark take their precision from the profile options, while the distance and
// the diameters pass a fixed 2.
void CProfIntersectPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const IntersectInfo& info = m_object->GetInfo();
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Наименование", info.GetName(), L"")
        .Text(L"Тип", info.GetIntersectType(), L"")
        .Real(L"Допустимое расстояние в свету", info.GetMinDistanceInLight(), 2, L"")
        .Real(L"Диаметр пересечения", info.GetDiameter(), 2, L"")
        .Real(L"Диаметр футляра", info.GetDiameterCase(), 2, L"")
        .Group(L"Положение")
        .Real(L"Ордината", info.GetProfPos().x,
              OptionValue<int>(L"profile_opt", L"length-precision"), L"")
        .Real(L"Отметка", info.GetProfPos().y, OptionValue<int>(L"profile_opt", L"mark-precision"),
              L"");
}

AcDbObjectId CProfIntersectPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfIntersectTreeItemFiller::GetTypeName() {
    static const CString type(CProfIntersect::Kind().treeType);
    return type;
}

const CString& CProfIntersectTreeItemFiller::GetItemName() {
    // The result refers to this member, so the next call changes the text that an earlier caller
    // still refers to.
    m_name = m_object == nullptr ? CString() : CString(m_object->GetInfo().GetName());
    return m_name;
}

}  // namespace wl::profile
