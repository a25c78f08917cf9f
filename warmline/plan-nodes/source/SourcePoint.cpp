/*
 * Supplies what sets a source apart from other connections, its kind constants and its navigator
 * texts, to the shared connection templates, and compiles the point object's template for it.
 */
#include "warmline/plan-nodes/source/SourcePoint.h"

#include "warmline/plan-traces/pattern/PointObjectImpl.h"

namespace wl::plan {

namespace {

const ConnectionKind kSourceKind{
    {
        {kinds::kPlnSourcePoint, CKestObject::eXData | CKestObject::eGrafix, 7000,
         L"Точка подключения источника"},
        L"\nНе удалось создать точку подключения к источнику!",
        L"pnt",
        L"ang",
        nullptr,
        true,
        MoveAngle::KeepSide,
    },
    L"source-pnt-opt",
    L"SourcePointTemplatePath",
    L"SourcePointBlockName",
    L"source-pnt-entity-opt",
    true,
};

}  // namespace

// The extern declaration in SourceFillers.h gives this constant external linkage; without it a
// namespace-scope const would be local to this file and the fillers naming it elsewhere could not
// link.
const ConnectionRows kSourceRows{
    L"Источники",
    L"Маркировка",
    L"Маркировка источника в проекте.",
    L"Ордината",
    L"Описание источника, выводится на ординату профиля.",
    L"Номер источника в схеме подключений.",
    L"Угол поворота блока источника.",
    L"Отметка земли в точке установки источника. Красная если есть, или черная.",
    L"Глубина, на которой находится точка вывода.",
};

const ConnectionKind& CPlnSourcePoint::Kind() { return kSourceKind; }

template class CPointObject<CPlnSourcePoint, AbonentInfo, CPlnSourcePropFiller,
                            CPlnSourceTreeItemFiller>;

}  // namespace wl::plan
