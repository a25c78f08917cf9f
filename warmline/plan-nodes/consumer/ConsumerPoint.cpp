/*
 * Holds the constants that make the shared connection template a consumer connection, and
 * instantiates its point object.
 */
#include "warmline/plan-nodes/consumer/ConsumerPoint.h"

#include "warmline/plan-traces/pattern/PointObjectImpl.h"

namespace wl::plan {

namespace {

// Two data parts are named, extended data and graphics; there is no label part, unlike a fixed
// support's kind. The option names are looked up as text, so they must match the stored options
// letter for letter.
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

// Stands outside the unnamed namespace because the fillers' header declares it extern and uses it
// as a template argument.
const ConnectionRows kConsumerRows{
    L"Потребители",
    L"Позиция по генплану",
    L"Позиция по генплану потребителя в проекте.",
    L"Наименование",
    L"Наименование потребителя, выводится на ординату профиля.",
    L"Номер потребителя в схеме подключений.",
    L"Угол поворота блока потребителя.",
    L"Отметка земли в точке установки потребителя. Красная если есть, или черная.",
    L"Глубина, на которой находится точка ввода.",
};

const ConnectionKind& CPlnConsumerPoint::Kind() { return kConsumerKind; }

template class CPointObject<CPlnConsumerPoint, AbonentInfo, CPlnConsumerPropFiller,
                            CPlnConsumerTreeItemFiller>;

}  // namespace wl::plan
