#include "converters/startui/elements/MaterialFillers.h"

#include "converters/startui/elements/RowTexts.h"

namespace start {

namespace {

const ElementRows<CMaterial> kMaterialRows = [] {
    using R = RowsOf<CMaterial>;
    using E = CMaterial;
    constexpr const wchar_t* kPlate = L"Толщина листа для ГОСТ Р 52857.1-2007 (мм)";
    constexpr const wchar_t* kYield20 = L"Предел текучести при 20 гр.Ц (Тс/кв.м)";
    constexpr const wchar_t* kNominal = L"Нормативное напряжение при заданной температуре (МПа)";
    return ElementRows<CMaterial>{
        R::Text(L"Наименование", nullptr, &E::GetName, &E::SetName),
        R::Text(L"Класс", nullptr, &E::GetClass, &E::SetClass),
        R::Text(L"Код по базе материалов", nullptr, &E::GetCode_norm, &E::SetCode_norm),
        R::Real(L"Толщина листа 1", kPlate, &E::GetThinkness1, &E::SetThinkness1),
        R::Real(L"Толщина листа 2", kPlate, &E::GetThinkness2, &E::SetThinkness2),
        R::Real(L"Предел текучести 1", kYield20, &E::GetLimitOfYield1, &E::SetLimitOfYield1),
        R::Real(L"Предел текучести 2", kYield20, &E::GetLimitOfYield2, &E::SetLimitOfYield2),
        R::Real(L"Температура", L"Температура (C°)", &E::GetTemperature, &E::SetTemperature),
        R::Real(L"Доп_напр_01",
                L"Допускаемое напряжение при заданной температуре для 10 тис. час. (МПа)",
                &E::GetStress_01, &E::SetStress_01),
        R::Real(L"Доп_напр_10",
                L"Допускаемое напряжение при заданной температуре для 100 тис. час. (МПа)",
                &E::GetStress_10, &E::SetStress_10),
        R::Real(L"Доп_напр_20",
                L"Допускаемое напряжение при заданной температуре для 200 тис. час. (МПа)",
                &E::GetStress_20, &E::SetStress_20),
        R::Real(L"Доп_напр_30",
                L"Допускаемое напряжение при заданной температуре для 300 тис. час. (МПа)",
                &E::GetStress_30, &E::SetStress_30),
        R::Real(L"Предел текучести", L"Предел текучести материала при заданной температуре (МПа)",
                &E::GetLimitOfYield, &E::SetLimitOfYield),
        R::Real(L"Допускаемое напряжение", L"Допускаемое напряжение при заданной температуре (МПа)",
                &E::GetStress, &E::SetStress),
        R::Real(L"Нормативное сопротивление R1", L"Нормативное сопротивление R1 (МПа)", &E::GetR1,
                &E::SetR1),
        R::Real(L"Нормативное сопротивление R2", L"Нормативное сопротивление R2 (МПа)", &E::GetR2,
                &E::SetR2),
        R::Real(L"Нормативное напряжение 1", kNominal, &E::GetNom_stress1, &E::SetNom_stress1),
        R::Real(L"Нормативное напряжение 2", kNominal, &E::GetNom_stress2, &E::SetNom_stress2),
        R::Real(L"Модуль упругости", L"Модуль упругости (МПа)", &E::GetUng, &E::SetUng),
        R::Real(L"Коэффициент линейного расширения", L"Коэффициент линейного расширения (1/град)",
                &E::GetKLEXP, &E::SetKLEXP),
        R::Real(L"Коэффициент Пуассона", nullptr, &E::GetPuasson, &E::SetPuasson),
    };
}();

const ElementRows<CMarker> kMarkerRows = {
    RowsOf<CMarker>::Text(kNodeCaption, kNodeDescription, &CMarker::GetSnode, &CMarker::SetSnode)};

}  // namespace

CMaterialFiller::CMaterialFiller() : CElementFiller(kMaterialRows) {}
CMarkerFiller::CMarkerFiller() : CElementFiller(kMarkerRows) {}

}  // namespace start
