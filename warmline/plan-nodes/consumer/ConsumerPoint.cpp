#include "warmline/plan-nodes/consumer/ConsumerPoint.h"

#include "warmline/plan-nodes/connection/ConnectionValues.h"
#include "warmline/plan-nodes/consumer/ConsumerFillers.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"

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

const ConnectionKind& CPlnConsumerPoint::Kind() { return kConsumerKind; }

CString CPlnConsumerPoint::BlockName() const { return ConnectionBlockName(kConsumerKind); }

CString CPlnConsumerPoint::GetTemplatePath() const { return ConnectionTemplatePath(kConsumerKind); }

const CEntOptItem& CPlnConsumerPoint::GetDefOptions() const {
    return ConnectionEntityOptions(kConsumerKind);
}

void CPlnConsumerPoint::Data2Map(CoreMap& map, DataType part) const {
    ConnectionToMap(GetInfo(), map, part);
}

bool CPlnConsumerPoint::Map2Data(const CoreMap& map, DataType part) {
    return MapToConnection(map, part, kConsumerKind, Info());
}

template class CPointObject<CPlnConsumerPoint, AbonentInfo, CPlnConsumerPropFiller,
                            CPlnConsumerTreeItemFiller>;

}  // namespace wl::plan
