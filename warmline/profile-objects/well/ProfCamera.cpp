#include "warmline/profile-objects/well/ProfCamera.h"

#include "common/text/NumberText.h"
#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/thermal/CameraFields.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::profile {

namespace {

bool IsRound(const CameraInfo& info) { return info.GetForma() != CameraType::kRect; }

bool TakeSize(const CoreMap& map, const wchar_t* key, CameraInfo& info,
              void (CameraInfo::*set)(double)) {
    double millimetres = 0.0;
    if (!GetDataFromCoreMap(map, key, millimetres)) return false;
    (info.*set)(millimetres);
    return true;
}

CString Number(double value, const wchar_t* precision) {
    return cmnCommonFuncs::double2string(value, OptionValue<int>(L"profile_opt", precision), 0.0,
                                         true, false);
}

}  // namespace

// A round well has no length: its outline spans its diameter.
double OutlineSize(const CameraInfo& info) {
    return IsRound(info) ? 2.0 * info.GetRadius() : info.GetLength();
}

void SetOutlineSize(CameraInfo& info, double millimetres) {
    if (IsRound(info))
        info.SetRadius(millimetres / 2.0);
    else
        info.SetLength(millimetres);
}

CProfCamera& CProfCamera::operator=(const CProfCamera& other) {
    if (this == &other) return *this;
    CProfKindObject::operator=(other);
    SetProfile(other.GetProfile());
    m_ordinateId = other.m_ordinateId;
    m_noteLineId = other.m_noteLineId;
    m_noteId = other.m_noteId;
    m_leftDepthId = other.m_leftDepthId;
    m_rightDepthId = other.m_rightDepthId;
    return *this;
}

void CProfCamera::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
    if ((part & eXData) == 0) return;
    const CameraInfo& info = GetInfo();
    plan::PutCameraFields(map, info);
    SetDataToCoreMap(map, L"name", CString(info.GetName()));
    SetDataToCoreMap(map, L"COORD", kest::cad::ToAcGe(info.GetCoord()));
    if (IsRound(info)) {
        SetDataToCoreMap(map, L"Радиус", info.GetRadius());
        return;
    }
    SetDataToCoreMap(map, L"Ширина", info.GetWidth());
    SetDataToCoreMap(map, L"Длина", info.GetLength());
}

bool CProfCamera::Map2Data(const CoreMap& map, DataType part) {
    if ((part & eXData) == 0) return true;
    CameraInfo& info = GetInfo();
    if (!plan::TakeCameraFields(map, info) ||
        !plan::TakeCameraText(map, L"name", info, &CameraInfo::SetName))
        return false;
    const bool sized = IsRound(info) ? TakeSize(map, L"Радиус", info, &CameraInfo::SetRadius)
                                     : TakeSize(map, L"Ширина", info, &CameraInfo::SetWidth) &&
                                           TakeSize(map, L"Длина", info, &CameraInfo::SetLength);
    if (!sized) return false;
    AcGePoint2d coord;
    if (GetDataFromCoreMap(map, L"COORD", coord)) info.SetCoord(kest::cad::ToKest(coord));
    return true;
}

const CEntOptItem& CProfCamera::GetDefOptions() const {
    static const CEntOptItem& options = OptionValue<CEntOptItem>(L"prof-camera-opt", L"camera-opt");
    return options;
}

void CProfWellPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const CameraInfo& info = m_object->GetInfo();
    plan::CPropertyRows rows(grid);
    rows.Group(L"Общие")
        .Text(L"Маркировка", info.GetName(), L"")
        .Text(L"Тип", info.GetTypeStr(), L"")
        .Text(L"Конструкция", info.GetConstructStr(), L"")
        .Group(L"Положение")
        .Text(L"Ордината", Number(info.GetProfPos().x, L"length-precision"), L"")
        .Text(L"Отметка", Number(info.GetProfPos().y, L"mark-precision"), L"")
        .Group(L"Геометрия");
    if (IsRound(info))
        rows.Real(L"Диаметр", 2.0 * info.GetRadius(), 2, L"");
    else
        rows.Real(L"Ширина", info.GetWidth(), 2, L"").Real(L"Длина", info.GetLength(), 2, L"");
    rows.Real(L"Глубина", info.GetDepth(), 2, L"");
}

AcDbObjectId CProfWellPropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfWellTreeItemFiller::GetTypeName() {
    static const CString type(CProfCamera::Kind().treeType);
    return type;
}

// One text for the plug-in's life, overwritten by each call.
const CString& CProfWellTreeItemFiller::GetItemName() {
    static CString name;
    name = m_object == nullptr ? CString() : CString(m_object->GetInfo().GetName());
    return name;
}

}  // namespace wl::profile
