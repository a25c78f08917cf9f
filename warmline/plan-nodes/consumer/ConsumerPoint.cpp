#include "warmline/plan-nodes/consumer/ConsumerPoint.h"

#include "warmline/plan-nodes/connection/ConnectionValues.h"
#include "warmline/plan-nodes/consumer/ConsumerFillers.h"
#include "warmline/plan-traces/pattern/PlanMark.h"

namespace wl::plan {

namespace {

const ConnectionKind kConsumerKind{
    {
        {kinds::kPlnConsumerPoint, CKestObject::eXData | CKestObject::eGrafix, 7000,
         L"Точка подключения потребителя"},
        L"\nНе удалось создать точку подключения к потребителю!",
        L"pnt",
        L"ang",
        nullptr,
        true,
        MoveAngle::AlongLine,
    },
    L"consumer-pnt-opt",
    L"ConsumerPointTemplatePath",
    L"ConsumerPointBlockName",
    L"consumer-pnt-entity-opt",
    false,
};

}  // namespace

struct CPlnConsumerPoint::Data {
    explicit Data(const CPlnConsumerPoint& point, const AbonentInfo& record = {})
        : info(record), properties(point), tree(point) {}

    AbonentInfo info;
    CPlnConsumerPropFiller properties;
    CPlnConsumerTreeItemFiller tree;
};

const ConnectionKind& CPlnConsumerPoint::Kind() { return kConsumerKind; }
int CPlnConsumerPoint::GetCode() { return kConsumerKind.stored.code; }

CPlnConsumerPoint::CPlnConsumerPoint() : m_data(std::make_unique<Data>(*this)) {}

CPlnConsumerPoint::CPlnConsumerPoint(const AcDbObjectId& id)
    : CKestObject(id), m_data(std::make_unique<Data>(*this)) {}

CPlnConsumerPoint::CPlnConsumerPoint(const AbonentInfo& info)
    : m_data(std::make_unique<Data>(*this, info)) {}

CPlnConsumerPoint::CPlnConsumerPoint(const CPlnConsumerPoint& other)
    : CKestObject(other),
      CObjPropBinder(other),
      m_data(std::make_unique<Data>(*this, other.GetInfo())) {}

CPlnConsumerPoint& CPlnConsumerPoint::operator=(const CPlnConsumerPoint& other) {
    CKestObject::operator=(other);
    m_data->info = other.GetInfo();
    return *this;
}

CPlnConsumerPoint::~CPlnConsumerPoint() = default;

int CPlnConsumerPoint::GetObjectCode() const { return GetCode(); }
const CString& CPlnConsumerPoint::GetXDataMark() const { return PlanMark(); }
int CPlnConsumerPoint::GetDataType() const { return kConsumerKind.dataType; }
CString CPlnConsumerPoint::XDataKey() const { return kConsumerKind.stored.key; }
int CPlnConsumerPoint::Tag() const { return kConsumerKind.tag; }
CString CPlnConsumerPoint::BlockName() const { return ConnectionBlockName(kConsumerKind); }

CString CPlnConsumerPoint::GetTemplatePath() const { return ConnectionTemplatePath(kConsumerKind); }

const CEntOptItem& CPlnConsumerPoint::GetDefOptions() const {
    return ConnectionEntityOptions(kConsumerKind);
}

void CPlnConsumerPoint::Data2Map(CoreMap& map, DataType part) const {
    ConnectionToMap(m_data->info, map, part);
}

bool CPlnConsumerPoint::Map2Data(const CoreMap& map, DataType part) {
    return MapToConnection(map, part, kConsumerKind, m_data->info);
}

IPropFiller* CPlnConsumerPoint::GetPropFiller() { return &m_data->properties; }
ITreeFiller* CPlnConsumerPoint::GetTreeFiller() { return &m_data->tree; }

bool CPlnConsumerPoint::IsObjectOnLine(const geometry::polyline2d& line) const {
    return CKestObject::IsObjectOnLine(line);
}

const AbonentInfo& CPlnConsumerPoint::GetInfo() const { return m_data->info; }
void CPlnConsumerPoint::SetInfo(const AbonentInfo& info) { m_data->info = info; }

}  // namespace wl::plan
