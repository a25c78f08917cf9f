#include "converters/startui/elements/SupportFillers.h"

#include "converters/startui/elements/LimitRows.h"
#include "converters/startui/elements/RowTexts.h"

namespace start {

namespace {

// The spring hanger's rows; the spring support has its stiffness and friction after the
// compliance.
template <class Element>
ElementRows<Element> SpringRows(const ElementRows<Element>& afterCompliance) {
    using R = RowsOf<Element>;
    using E = Element;
    ElementRows<Element> rows = {
        R::Text(kNodeCaption, kNodeDescription, &E::GetSNode, &E::SetSNode),
        R::Integer(L"Количество тяг", nullptr, &E::GetNRod, &E::SetNRod),
        R::Integer(L"Изменение по нагрузке", L"Изменение по нагрузке(%)", &E::GetModLoad,
                   &E::SetModLoad),
        R::Real(L"Коэффициент запаса", nullptr, &E::GetKreserv, &E::SetKreserv),
        R::Real(L"Поддерживающее усилие", L"Поддерживающее усилие (кгс)", &E::GetSupportLoad,
                &E::SetSupportLoad),
        R::Real(L"Податливость", L"Податливость(мм/кг)", &E::GetFlexibility, &E::SetFlexibility),
    };
    rows.insert(rows.end(), afterCompliance.begin(), afterCompliance.end());
    rows.push_back(R::Integer(L"Тип пружины", nullptr, &E::GetTypeLisega, &E::SetTypeLisega));
    rows.push_back(
        R::Integer(L"Категория допустимой осадки", nullptr, &E::GetTypeRange, &E::SetTypeRange));
    rows.push_back(R::Integer(L"Состояние при испытании", nullptr, &E::GetJam, &E::SetJam));
    return rows;
}

const ElementRows<CEHanger> kEHangerRows = SpringRows<CEHanger>({RowsOf<CEHanger>::Real(
    L"Длина тяги", L"Длина тяги (м)", &CEHanger::GetLRod, &CEHanger::SetLRod)});

const ElementRows<CESupport> kESupportRows = SpringRows<CESupport>(
    {RowsOf<CESupport>::Real(L"Жесткость", L"Жесткость (кгс/мм)", &CESupport::GetStiffness,
                             &CESupport::SetStiffness),
     RowsOf<CESupport>::Real(L"Коэффициент трения", L"Коэффициент трения(0,3)",
                             &CESupport::GetKfric, &CESupport::SetKfric)});

const ElementRows<CFixedSupport> kFixedSupportRows = [] {
    using R = RowsOf<CFixedSupport>;
    using E = CFixedSupport;
    ElementRows<CFixedSupport> rows = {
        R::ReadOnly(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Flag(L"Проверка ограничений нагрузок на опоры", nullptr, &E::GetUseLimits,
                &E::SetUseLimits, {kYes, kNo}, kNo),
        R::Flag(L"В каких осях заданны ограничения", nullptr, &E::GetLocal, &E::SetLocal,
                {kGlobalAxes, kLocalAxes}, kGlobalAxes),
    };
    AppendForceLimits(rows);
    rows.push_back(R::Real(L"Ограничение на момент вокруг оси X",
                           L"Ограничение на момент вокруг оси X (кгс*м)", &E::GetMLx, &E::SetMLx));
    rows.push_back(R::Real(L"Ограничение на момент вокруг оси Y",
                           L"Ограничение на момент вокруг оси Y (кгс*м)", &E::GetMLy, &E::SetMLy));
    rows.push_back(R::Real(L"Ограничение на момент вокруг оси Z",
                           L"Ограничение на момент вокруг оси Z (кгс*м)", &E::GetMLz, &E::SetMLz));
    return rows;
}();

// The node, one row of the support's own, the two limit codes as numbers, the force limits.
template <class Element>
ElementRows<Element> LimitedSupportRows(const ElementRow<Element>& own,
                                        const wchar_t* useLimitsDescription) {
    using R = RowsOf<Element>;
    using E = Element;
    ElementRows<Element> rows = {
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        own,
        R::Integer(L"Проверка ограничений нагрузок", useLimitsDescription, &E::GetUseLimits,
                   &E::SetUseLimits),
        R::Integer(L"В каких осях заданны ограничения", nullptr, &E::GetLocal, &E::SetLocal),
    };
    AppendForceLimits(rows);
    return rows;
}

constexpr const wchar_t* kOnSupports = L"Проверка ограничений нагрузок на опоры";

const ElementRows<CGuideSupport> kGuideSupportRows = LimitedSupportRows<CGuideSupport>(
    RowsOf<CGuideSupport>::Real(L"Коэффициент трения", nullptr, &CGuideSupport::GetKfric,
                                &CGuideSupport::SetKfric),
    nullptr);
const ElementRows<CGuideSupport2> kGuideSupport2Rows = LimitedSupportRows<CGuideSupport2>(
    RowsOf<CGuideSupport2>::Real(L"Коэффициент трения", nullptr, &CGuideSupport2::GetKfric,
                                 &CGuideSupport2::SetKfric),
    nullptr);
const ElementRows<CHanger> kHangerRows = LimitedSupportRows<CHanger>(
    RowsOf<CHanger>::Real(L"Длина тяги", L"Длина тяги (м)", &CHanger::GetLrod, &CHanger::SetLrod),
    kOnSupports);
const ElementRows<CJointSupport> kJointSupportRows = LimitedSupportRows<CJointSupport>(
    RowsOf<CJointSupport>::Integer(L"Признак примыкания к оборудованию", nullptr,
                                   &CJointSupport::GetEquipment, &CJointSupport::SetEquipment),
    kOnSupports);

}  // namespace

CEHangerFiller::CEHangerFiller() : CElementFiller(kEHangerRows) {}
CESupportFiller::CESupportFiller() : CElementFiller(kESupportRows) {}
CFixedSupportFiller::CFixedSupportFiller() : CElementFiller(kFixedSupportRows) {}
CGuideSupportFiller::CGuideSupportFiller() : CElementFiller(kGuideSupportRows) {}
CGuideSupport2Filler::CGuideSupport2Filler() : CElementFiller(kGuideSupport2Rows) {}
CHangerFiller::CHangerFiller() : CElementFiller(kHangerRows) {}
CJointSupportFiller::CJointSupportFiller() : CElementFiller(kJointSupportRows) {}

}  // namespace start
