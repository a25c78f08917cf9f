#include "warmline/profile-objects/valve/ValveObject.h"

#include "core/params/CoreMapAccess.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/profile-objects/valve/ValveMapText.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-valve";

}  // namespace

CValveObject::CValveObject(const CValveObject& other)
    : CProfKindObject(other), m_traceHandle(other.m_traceHandle) {}

CValveObject& CValveObject::operator=(const CValveObject& other) {
    if (this == &other) return *this;
    CProfKindObject::operator=(other);
    SetProfile(other.GetProfile());
    m_pipeId = other.m_pipeId;
    return *this;
}

void CValveObject::Data2Map(CoreMap& map, DataType part) const {
    // Keeps the graphics map from being empty, so that the graphics step runs.
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, L"nafig", 0);
    if ((part & eXData) == 0) return;
    CString valves;
    WriteValveMap(valves, GetInfo().GetValveMap());
    SetDataToCoreMap(map, L"valve-map", valves);
    SetDataToCoreMap(map, L"valve-type", IsAir() ? 1 : 0);
    SetDataToCoreMap(map, L"trace-handle", utlXData::handleToStr(m_traceHandle));
}

bool CValveObject::Map2Data(const CoreMap& map, DataType part) {
    if ((part & eXData) == 0) return true;
    CString valves;
    int air = 0;
    if (!GetDataFromCoreMap(map, L"valve-map", valves) ||
        !ReadValveMap(GetInfo().GetValveMap4M(), valves) ||
        !GetDataFromCoreMap(map, L"valve-type", air))
        return false;
    GetInfo().SetAir(air != 0);
    CString handle;
    if (!GetDataFromCoreMap(map, L"trace-handle", handle)) return false;
    m_traceHandle = utlXData::strToHandle(handle);
    return true;
}

CString CValveObject::BlockName() const {
    static const CString& name = OptionValue<CString>(kOptions, L"block-name");
    return name;
}

CString CValveObject::GetTemplatePath() const {
    static const CString& name = OptionValue<CString>(kOptions, L"template-name");
    return name;
}

const CEntOptItem& CValveObject::GetDefOptions() const {
    static const CEntOptItem& options = OptionValue<CEntOptItem>(kOptions, L"valve-opt");
    return options;
}

void CProfValvePropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr || m_object == nullptr) return;
    const auto& position = m_object->GetInfo().GetProfPos();
    plan::CPropertyRows(grid)
        .Group(L"Положение")
        .Real(L"Ордината", position.x, 2, L"")
        .Real(L"Отметка", position.y, 2, L"");
}

AcDbObjectId CProfValvePropFiller::GetObjectId() {
    return m_object == nullptr ? AcDbObjectId::kNull : m_object->getObjectId();
}

const CString& CProfValveTreeItemFiller::GetTypeName() {
    static const CString type(CValveObject::Kind().treeType);
    return type;
}

const CString& CProfValveTreeItemFiller::GetItemName() {
    static CString name;
    name =
        m_object == nullptr ? CString() : CString(m_object->IsAir() ? L"Воздушник" : L"Спускник");
    return name;
}

}  // namespace wl::profile
