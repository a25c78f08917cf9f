#include "warmline/plan-traces/mark/MarkPoint.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/mark/MarkFillers.h"
#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"mark-opt";

const PointKind kMarkKind{
    {kinds::kMarkPoint, CKestObject::eXData | CKestObject::eGrafix, 7000, L"Отметка"},
    L"\nНе удалось создать отметку!",
    L"mark",
    L"angle",
    // The block follows the type; the driver swaps it, nothing reads its name back.
    nullptr,
    true,
    MoveAngle::KeepSide,
};

bool IsProject(const dtm::CGroundMark& info) { return info.GetType() == dtm::CGroundMark::Project; }

}  // namespace

struct CMarkPoint::Data {
    explicit Data(const CMarkPoint& point, const dtm::CGroundMark& record = {}, double turn = 0.0)
        : info(record), angle(turn), properties(point), tree(point) {}

    dtm::CGroundMark info;
    double angle;
    CMarkPointPropFiller properties;
    CMarkPointTreeItemFiller tree;
};

const PointKind& CMarkPoint::Kind() { return kMarkKind; }
int CMarkPoint::GetCode() { return kMarkKind.stored.code; }

CMarkPoint::CMarkPoint() : m_data(std::make_unique<Data>(*this)) {}

CMarkPoint::CMarkPoint(const AcDbObjectId& id)
    : CKestObject(id), m_data(std::make_unique<Data>(*this)) {}

CMarkPoint::CMarkPoint(const dtm::CGroundMark& info)
    : m_data(std::make_unique<Data>(*this, info)) {}

CMarkPoint::CMarkPoint(const CMarkPoint& other)
    : CKestObject(other),
      CObjPropBinder(other),
      m_data(std::make_unique<Data>(*this, other.GetInfo(), other.GetAngle())) {}

CMarkPoint& CMarkPoint::operator=(const CMarkPoint& other) {
    if (this == &other) return *this;
    CKestObject::operator=(other);
    m_data->info = other.GetInfo();
    m_data->angle = other.GetAngle();
    return *this;
}

CMarkPoint::~CMarkPoint() = default;

int CMarkPoint::GetObjectCode() const { return GetCode(); }
const CString& CMarkPoint::GetXDataMark() const { return PlanMark(); }
int CMarkPoint::GetDataType() const { return kMarkKind.dataType; }
CString CMarkPoint::XDataKey() const { return kMarkKind.stored.key; }
int CMarkPoint::Tag() const { return kMarkKind.tag; }

CString CMarkPoint::BlockName() const {
    return OptionValue<CString>(
        kOptions, IsProject(m_data->info) ? L"MarkRedBlockName" : L"MarkBlackBlockName");
}

CString CMarkPoint::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"MarkTemplatePath"));
}

const CEntOptItem& CMarkPoint::GetDefOptions() const {
    return OptionValue<CEntOptItem>(
        kOptions, IsProject(m_data->info) ? L"red-mark-ent-opt" : L"black-mark-ent-opt");
}

void CMarkPoint::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const dtm::CGroundMark& info = m_data->info;
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"group", info.GetSurface());
            SetDataToCoreMap(map, L"type", static_cast<int>(info.GetType()));
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"mark", info.As3d());
            SetDataToCoreMap(map, L"angle", m_data->angle);
            break;
        default:
            break;
    }
}

// A missing key stops the read; what came before it is kept.
bool CMarkPoint::Map2Data(const CoreMap& map, DataType part) {
    dtm::CGroundMark& info = m_data->info;
    switch (part) {
        case eXData: {
            CString group;
            if (!GetDataFromCoreMap(map, L"group", group)) return false;
            info.SetSurface(group);
            int type = 0;
            if (!GetDataFromCoreMap(map, L"type", type)) return false;
            info.SetType(type == dtm::CGroundMark::Project ? dtm::CGroundMark::Project
                                                           : dtm::CGroundMark::Natural);
            return true;
        }
        case eGrafix: {
            AcGePoint3d mark;
            if (!GetDataFromCoreMap(map, L"mark", mark)) return false;
            info.SetPos(AcGePoint2d(mark.x, mark.y));
            info.SetMark(mark.z);
            return GetDataFromCoreMap(map, L"angle", m_data->angle);
        }
        default:
            return true;
    }
}

IPropFiller* CMarkPoint::GetPropFiller() { return &m_data->properties; }
ITreeFiller* CMarkPoint::GetTreeFiller() { return &m_data->tree; }

bool CMarkPoint::IsObjectOnLine(const geometry::polyline2d& line) const {
    return CKestObject::IsObjectOnLine(line);
}

const dtm::CGroundMark& CMarkPoint::GetInfo() const { return m_data->info; }
void CMarkPoint::SetInfo(const dtm::CGroundMark& info) { m_data->info = info; }
double CMarkPoint::GetAngle() const { return m_data->angle; }
void CMarkPoint::SetAngle(double angle) { m_data->angle = angle; }

}  // namespace wl::plan
