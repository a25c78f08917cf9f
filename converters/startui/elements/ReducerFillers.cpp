#include "converters/startui/elements/ReducerFillers.h"

#include "converters/startui/elements/LimitRows.h"
#include "converters/startui/elements/RowTexts.h"

namespace start {

namespace {

constexpr const wchar_t* kLimitDispl = L"Величина допустимого углового хода";
constexpr const wchar_t* kLimitDisplDescription = L"Величина допустимого углового хода (мм)";
constexpr const wchar_t* kFlexibilityDescription = L"Податливость (мм/кгс)";

// Both reducers share these rows; only the eccentric one lets its node be typed over.
template <class Element>
ElementRows<Element> ReducerRows(bool nodeReadOnly) {
    using R = RowsOf<Element>;
    using E = Element;
    return {
        nodeReadOnly ? R::ReadOnly(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode)
                     : R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Text(L"Материал", nullptr, &E::GetMaterial, &E::SetMaterial),
        R::Integer(L"Метод изготовления", nullptr, &E::GetMethod, &E::SetMethod),
        R::Real(L"Толщина стенки", L"Толщина стенки перехода номинальная на большем диаметре (мм)",
                &E::GetThickness_Nom, &E::SetThickness_Nom),
        R::Real(L"Технологическое утонение",
                L"Технологическое утонение толщины стенки на большем диаметре (мм)",
                &E::GetAllowThickness, &E::SetAllowThickness),
        R::Real(L"Прибавка на коррозию", L"Прибавка на коррозию к толщине стенки (мм)",
                &E::GetAllowThickness_cor, &E::SetAllowThickness_cor),
        R::Real(L"Длина конической части перехода", L"Длина конической части перехода (мм)",
                &E::GetLength, &E::SetLength),
        R::Real(L"Толщина стенки на меньшем диаметре",
                L"Толщина стенки номинальная на меньшем диаметре (мм)", &E::GetThickness_Nom2,
                &E::SetThickness_Nom2),
        R::Real(L"Вес конической части", L"Вес конической части перехода (мм)", &E::GetWeight,
                &E::SetWeight),
        // "Коєффициент" is spelled with the Ukrainian letter.
        R::Real(L"Ко\u0454ффициент прочности",
                L"Ко\u0454ффициент прочности продольного сварного соединения перехода",
                &E::GetKweldp, &E::SetKweldp),
    };
}

const ElementRows<CReducer> kReducerRows = ReducerRows<CReducer>(true);

const ElementRows<CReducerExc> kReducerExcRows = [] {
    ElementRows<CReducerExc> rows = ReducerRows<CReducerExc>(false);
    rows.push_back(
        RowsOf<CReducerExc>::Real(L"Угол между смещенной и локальной осью z",
                                  L"Угол между смещенной и локальной осью Z соседнего участка (C°)",
                                  &CReducerExc::GetAngle, &CReducerExc::SetAngle));
    return rows;
}();

const ElementRows<CSHCompensator> kSHCompensatorRows = [] {
    using R = RowsOf<CSHCompensator>;
    using E = CSHCompensator;
    return ElementRows<CSHCompensator>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(L"Податливость", kFlexibilityDescription, &E::GetFlexibility, &E::SetFlexibility),
        R::Real(kLimitDispl, kLimitDisplDescription, &E::GetLimitDispl, &E::SetLimitDispl),
    };
}();

const ElementRows<CExpantionJoint> kExpantionJointRows = [] {
    using R = RowsOf<CExpantionJoint>;
    using E = CExpantionJoint;
    return ElementRows<CExpantionJoint>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSNode, &E::SetSNode),
        R::Integer(L"Тип компенсатора", nullptr, &E::GetType, &E::SetType),
        R::Real(L"Площадь", L"Эффективная площадь (мм2)", &E::GetSquare, &E::SetSquare),
        R::Real(L"Податливость", kFlexibilityDescription, &E::GetFlexibility, &E::SetFlexibility),
        R::Real(kLimitDispl, kLimitDisplDescription, &E::GetLimitDispl, &E::SetLimitDispl),
        R::Integer(L"Проверка", L"Проверка углового поворота", &E::GetAngleVerify,
                   &E::SetAngleVerify),
    };
}();

const ElementRows<CSLSupport> kSLSupportRows = [] {
    using R = RowsOf<CSLSupport>;
    using E = CSLSupport;
    ElementRows<CSLSupport> rows = {
        R::ReadOnly(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(L"Коэффициент трения", nullptr, &E::GetKfric, &E::SetKfric, RealRange{0.05, 0.4}),
        R::Flag(L"Проверка ограничений нагрузок на опоры", nullptr, &E::GetUseLimits,
                &E::SetUseLimits, {kYes, kNo}, kNo),
        R::Flag(L"В каких осях заданны ограничения", nullptr, &E::GetLocal, &E::SetLocal,
                {kGlobalAxes, kLocalAxes}, kGlobalAxes),
    };
    AppendForceLimits(rows);
    return rows;
}();

}  // namespace

CReducerFiller::CReducerFiller() : CElementFiller(kReducerRows) {}
CReducerExcFiller::CReducerExcFiller() : CElementFiller(kReducerExcRows) {}
CSHCompensatorFiller::CSHCompensatorFiller() : CElementFiller(kSHCompensatorRows) {}
CExpantionJointFiller::CExpantionJointFiller() : CElementFiller(kExpantionJointRows) {}
CSLSupportFiller::CSLSupportFiller() : CElementFiller(kSLSupportRows) {}

}  // namespace start
