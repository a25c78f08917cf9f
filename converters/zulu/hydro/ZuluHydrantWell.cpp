#include "converters/zulu/hydro/ZuluHydrantWell.h"

#include "converters/zulu/hydro/WaterKindRules.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice wellChoices[] = {{L"Гидрант отключен", 1},
                                  {L"Гидрант включен", 2},
                                  {L"Колонка отключена", 3},
                                  {L"Колонка включена", 4}};

constexpr LONG wellModes[] = {2, 3, 4};

}  // namespace

CZuluHydrantWell::CZuluHydrantWell() { SetDefaultParametrs(); }

CZuluHydrantWell::CZuluHydrantWell(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

void CZuluHydrantWell::SetDefaultParametrs() {
    m_Mode = 2;
    SetPointDefaults(L"Водопроводный колодец с гидрантом");
    m_Gr = m_G = m_Hmin = 0.0;
}

const WaterTables<CZuluHydrantWell>& CZuluHydrantWell::Tables() {
    using K = CZuluHydrantWell;
    // The network takes the minimum head before the current flow, unlike the grid.
    static const WaterTables<K> tables{
        .objType = 7,
        .caption = L"Водопроводный колодец с гидрантом[%d]",
        .modeRule = {wellModes, 1},
        .modeDescription = L"Режим",
        .modeChoices = wellChoices,
        .fields = {{L"Name", &K::m_Name},
                   {L"Hgeo", &K::m_Hgeo},
                   {L"Gr", &K::m_Gr},
                   {L"G", &K::m_G},
                   {L"Hmin", &K::m_Hmin},
                   {L"H", &K::m_H},
                   {L"P", &K::m_P},
                   {L"Time", &K::m_Time},
                   {L"Dist", &K::m_Dist},
                   {L"Sist", &K::m_Sist}},
        .grid = {{L"Наименование колодца", L"Name"},
                 {L"Геодезическая отметка, м", L"Hgeo"},
                 {L"Расчетный расход воды, л/с", L"Gr"},
                 {L"Текущий расход воды, л/с", L"G"},
                 {L"Минимальный напор воды, м", L"Hmin"},
                 {L"Полный напор, м", L"H"},
                 {L"Напор, м", L"P"},
                 {L"Время прохождения воды от источника, мин", L"Time"},
                 {L"Путь, пройденный от источника, м", L"Dist"},
                 {L"Источники", L"Sist"}},
        .network = {{L"Name", L"Name", VT_BSTR},
                    {L"H_geo", L"Hgeo", VT_R8},
                    {L"Gr", L"Gr", VT_R8},
                    {L"Hmin", L"Hmin", VT_R8},
                    {L"G", L"G", VT_R8},
                    {L"H", L"H", VT_R8},
                    {L"P", L"P", VT_R8},
                    {L"Time", L"Time", VT_R8},
                    {L"Dist", L"Dist", VT_R8},
                    {L"Sist", L"Sist", VT_BSTR}},
    };
    return tables;
}

template class CWaterKind<CZuluHydrantWell>;

}  // namespace zuluRunner::hydro
