#include "converters/startui/elements/PipeLotFiller.h"

namespace start {

namespace {

using R = RowsOf<CPipeLot>;
using E = CPipeLot;

// The letters are Latin capitals.
const CodeTable kCategories = {{0, L"B"}, {1, L"I"}, {2, L"II"}, {3, L"III"}, {4, L"IV"}};

constexpr RealRange kWeldFactor{0.6, 1};
constexpr RealRange kFraction{0, 1};

const ElementRows<CPipeLot> kRows = {
    R::ReadOnly(L"№ начала узла", L"Номер начала узла", &E::GetSnode, &E::SetSnode),
    R::ReadOnly(L"№ конца узла", L"Номер конца узла", &E::GetEnode, &E::SetEnode),
    R::Real(L"Проекция на ось \u0425", L"Проекция участка на ось \u0425 (м)", &E::GetX, &E::SetX),
    R::Real(L"Проекция на ось Y", L"Проекция участка на ось Y (м)", &E::GetY, &E::SetY),
    R::Real(L"Проекция на ось Z", L"Проекция участка на ось Z (м)", &E::GetZ, &E::SetZ),
    R::Real(L"Диаметр", L"Диаметр трубы (мм)", &E::GetDiam, &E::SetDiam),
    R::Text(L"Материал трубы", L"Материал трубы (строка)", &E::GetMaterial, &E::SetMaterial),
    R::Integer(L"Тип изготовления трубы",
               L"Тип изготовления трубы для СА 03-003-07 (режимы ПДН и ПДКОН)", &E::GetMethod,
               &E::SetMethod),
    R::Real(L"Толщина стенки", L"Толщина стенки номинальная (мм)", &E::GetThickness_Nom,
            &E::SetThickness_Nom),
    R::Real(L"Технологическое утонение", L"Технологическое утонение толщины стенки (мм)",
            &E::GetAllowThickness, &E::SetAllowThickness),
    R::Real(L"Прибавка на коррозию", L"Прибавка на коррозию к толщине стенки (мм)",
            &E::GetAllowThickness_cor, &E::SetAllowThickness_cor),
    R::Real(L"Давление", L"Рабочее давление (кгс/см2)", &E::GetPress, &E::SetPress),
    R::Real(L"Рабочая температура", L"Рабочая температура (C°)", &E::GetTemp, &E::SetTemp),
    R::Real(L"Вес погонного метра трубы", L"Вес погонного метра трубы (кг)", &E::GetWeight_p,
            &E::SetWeight_p),
    R::Real(L"Вес погонного метра изоляции", L"Вес погонного метра изоляции (кг)", &E::GetWeight_i,
            &E::SetWeight_i),
    R::Real(L"Вес погонного метра продукта", L"Вес погонного метра продукта (кг)", &E::GetWeight_pr,
            &E::SetWeight_pr),
    R::Real(L"Давление испытания", L"Давление испытания (кгс/см2)", &E::GetPress_t, &E::SetPress_t),
    R::Real(L"Коэффициент прочности сварного соединения на изгиб", nullptr, &E::GetKweldt,
            &E::SetKweldt, kWeldFactor),
    R::Real(L"Коэффициент прочности сварного соединения на давление", nullptr, &E::GetKweldp,
            &E::SetKweldp, kWeldFactor),
    R::Real(L"Коэффициент усреднения", nullptr, &E::GetKaver, &E::SetKaver, kFraction),
    R::Real(L"Коэффициент релаксации", nullptr, &E::GetKrelax, &E::SetKrelax, kFraction),
    R::Real(L"Коэффициент циклической прочности", nullptr, &E::GetKcycl, &E::SetKcycl),
    R::Enumeration(L"Категория трубопровода", nullptr, &E::GetCategory, &E::SetCategory,
                   kCategories),
    R::Integer(L"Продукт для СНИП 2.05.06-85", nullptr, &E::GetProduct, &E::SetProduct),
    R::Real(L"Коэффициент надежности", nullptr, &E::GetK1, &E::SetK1),
    R::Real(L"Коэффициент надежности", nullptr, &E::GetK2, &E::SetK2),
    R::Real(L"Коэффициент перегрузки", nullptr, &E::GetKover, &E::SetKover),
    R::Real(L"Дополнительная весовая нагрузка", L"Дополнительная весовая нагрузка (кгс/м)",
            &E::GetForceWeight, &E::SetForceWeight),
    R::Real(L"Дополнительная нагрузка по оси X",
            L"Дополнительная невесовая нагрузка по оси X (кгс/м)", &E::GetForceX, &E::SetForceX),
    R::Real(L"Дополнительная нагрузка по оси Y",
            L"Дополнительная невесовая нагрузка по оси Y (кгс/м)", &E::GetForceY, &E::SetForceY),
    R::Real(L"Дополнительная нагрузка по оси Z",
            L"Дополнительная невесовая нагрузка по оси Z (кгс/м)", &E::GetForceZ, &E::SetForceZ),
    R::Real(L"Диаметр кожуха изоляции", L"Диаметр кожуха изоляции (мм)", &E::GetDcoat,
            &E::SetDcoat),
    R::Real(L"Глубина заложения грунта до оси трубы в начале участка",
            L"Глубина заложения грунта до оси трубы в начале участка (м)", &E::GetZstart,
            &E::SetZstart),
    R::Real(L"Глубина заложения грунта до оси трубы в конце участка",
            L"Глубина заложения грунта до оси трубы в конце участка (м)", &E::GetZend, &E::SetZend),
    R::Integer(L"Учет обводненности грунта для СНИП 2.05.06-85", nullptr, &E::GetWateruse,
               &E::SetWateruse),
    R::Integer(L"Учет просадки грунта для РД 10-400-01", nullptr, &E::GetSubsidenceuse,
               &E::SetSubsidenceuse),
    R::Real(L"Высота воды до оси трубы в начале участка",
            L"Высота воды до оси трубы в начале участка (м)", &E::GetHwaterstart,
            &E::SetHwaterstart),
    R::Real(L"Высота воды до оси трубы в конце участка",
            L"Высота воды до оси трубы в конце участка (м)", &E::GetHwaterend, &E::SetHwaterend),
    R::Real(L"Толщина кожуха изоляции", L"Толщина кожуха изоляции (мм)", &E::GetThicknesscoat,
            &E::SetThicknesscoat),
    R::Text(L"Шифр грунта: основания", L"Шифр грунта: основания для РД 10-400-01", &E::GetGbottom,
            &E::SetGbottom),
    R::Text(L"Шифр грунта: сверху", L"Шифр грунта: сверху для РД 10-400-01", &E::GetGup,
            &E::SetGup),
    R::Real(L"Просадка грунта до оси трубы в начале участка", nullptr, &E::GetHsubsidencestart,
            &E::SetHsubsidencestart),
    R::Real(L"Просадка грунта до оси трубы в конце участка", nullptr, &E::GetHsubsidencestart2,
            &E::SetHsubsidencestart2),
    R::Integer(L"Тип изоляции для РД 10-400-01", nullptr, &E::GetTypeinsul, &E::SetTypeinsul),
    R::Real(L"Коэффициент Nm для РД 10-400-01", nullptr, &E::GetNm, &E::SetNm),
    R::Integer(L"Наличие подушек для РД 10-400-01", nullptr, &E::GetTypepad, &E::SetTypepad),
};

}  // namespace

CPipeLotFiller::CPipeLotFiller() : CElementFiller(kRows) {}

}  // namespace start
