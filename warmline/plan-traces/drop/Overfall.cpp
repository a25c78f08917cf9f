#include "warmline/plan-traces/drop/Overfall.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/drop/OverfallFillers.h"
#include "warmline/plan-traces/pattern/KindTreeFiller.h"
#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"overfall-opt";

const PointKind kOverfallKind{
    {kinds::kOverfall, CKestObject::eXData | CKestObject::eGrafix, 7000, L"Перепад на плане"},
    L"\nНе удалось создать перепад!",
    L"pos",
    L"ang",
    nullptr,
    true,
    MoveAngle::KeepSide,
};

// Each value is taken as soon as it is read, even when a later key is missing.
bool TakeStored(const CoreMap& map, OverfallInfo& info) {
    double height = 0.0;
    if (!GetDataFromCoreMap(map, L"Height", height)) return false;
    info.SetHeight(height);
    bool up = false;
    if (!GetDataFromCoreMap(map, L"Dir", up)) return false;
    info.SetDirection(up);
    return true;
}

bool TakeGraphics(const CoreMap& map, OverfallInfo& info) {
    AcGePoint2d position;
    if (!GetDataFromCoreMap(map, L"pos", position)) return false;
    info.SetPos(kest::cad::ToKest(position));
    double angle = 0.0;
    if (!GetDataFromCoreMap(map, L"ang", angle)) return false;
    info.SetAngle(angle);
    return true;
}

}  // namespace

struct COverfall::Data {
    explicit Data(const COverfall& drop, const OverfallInfo& record = {})
        : info(record), properties(drop) {}

    OverfallInfo info;
    COverfallPropFiller properties;
};

const PointKind& COverfall::Kind() { return kOverfallKind; }
int COverfall::GetCode() { return kOverfallKind.stored.code; }

COverfall::COverfall() : m_data(std::make_unique<Data>(*this)) {}

COverfall::COverfall(const AcDbObjectId& id)
    : CKestObject(id), m_data(std::make_unique<Data>(*this)) {}

COverfall::COverfall(const OverfallInfo& info) : m_data(std::make_unique<Data>(*this, info)) {}

COverfall::COverfall(const COverfall& other)
    : CKestObject(other),
      CObjPropBinder(other),
      m_data(std::make_unique<Data>(*this, other.GetInfo())) {}

COverfall& COverfall::operator=(const COverfall& other) {
    CKestObject::operator=(other);
    m_data->info = other.GetInfo();
    return *this;
}

COverfall::~COverfall() = default;

int COverfall::GetObjectCode() const { return GetCode(); }
const CString& COverfall::GetXDataMark() const { return PlanMark(); }
int COverfall::GetDataType() const { return kOverfallKind.dataType; }
CString COverfall::XDataKey() const { return kOverfallKind.stored.key; }
int COverfall::Tag() const { return kOverfallKind.tag; }

CString COverfall::BlockName() const {
    return OptionValue<CString>(kOptions, L"OverfallBlockName");
}

CString COverfall::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"OverfallTemplatePath"));
}

const CEntOptItem& COverfall::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"overfall-entity-opt");
}

void COverfall::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const OverfallInfo& info = m_data->info;
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"Height", info.GetHeight());
            SetDataToCoreMap(map, L"Dir", info.GetDirection());
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, L"ang", info.GetAngle());
            break;
        default:
            break;
    }
}

bool COverfall::Map2Data(const CoreMap& map, DataType part) {
    switch (part) {
        case eXData:
            return TakeStored(map, m_data->info);
        case eGrafix:
            return TakeGraphics(map, m_data->info);
        default:
            return true;
    }
}

IPropFiller* COverfall::GetPropFiller() { return &m_data->properties; }

ITreeFiller* COverfall::GetTreeFiller() {
    static CKindTreeFiller tree(L"Перепады", L"Перепад");
    return &tree;
}

bool COverfall::IsObjectOnLine(const geometry::polyline2d& line) const {
    return CKestObject::IsObjectOnLine(line);
}

const OverfallInfo& COverfall::GetInfo() const { return m_data->info; }
void COverfall::SetInfo(const OverfallInfo& info) { m_data->info = info; }

}  // namespace wl::plan
