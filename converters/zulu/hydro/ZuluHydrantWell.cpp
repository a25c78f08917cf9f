/*
 * Sets up a hydrant or standpipe well and gives the common rules its four states, fields, rows and
 * network entries. The off and on states of both devices share the single mode number, so the
 * choice list and the mode rule have to change together.
 */
#include "converters/zulu/hydro/ZuluHydrantWell.h"

#include "converters/zulu/hydro/WaterKindRules.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice wellChoices[] = {{L"Гидрант отключен", 1},
                                  {L"Гидрант включен", 2},
                                  {L"Колонка отключена", 3},
                                  {L"Колонка включена", 4}};

// State 1 is missing because it is the fallback of the mode rule: 3 stays 3, while 1, 0 and 9 all
// end as 1, the hydrant switched off.
constexpr LONG wellModes[] = {2, 3, 4};

}  // namespace

CZuluHydrantWell::CZuluHydrantWell() { SetDefaultParametrs(); }

CZuluHydrantWell::CZuluHydrantWell(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

void CZuluHydrantWell::SetDefaultParametrs() {
    // Written straight to the member, past the mode rule; 2 is a kept value and means the hydrant
    // is on.
    m_Mode = 2;
    SetPointDefaults(L"Водопроводный колодец с гидрантом");
    m_Gr = m_G = m_Hmin = 0.0;
}

const WaterTables<CZuluHydrantWell>& CZuluHydrantWell::Tables() {
    using K = CZuluHydrantWell;
    // Name and Hgeo, which the rows below use, are not here, so PointFields has to bring them.
    static const Field<K> ownFields[] = {{L"Gr", &K::m_Gr}, {L"G", &K::m_G}, {L"Hmin", &K::m_Hmin}};
    static constexpr GridRow ownRows[] = {{L"Наименование колодца", L"Name"},
                                          {L"Геодезическая отметка, м", L"Hgeo"},
                                          {L"Расчетный расход воды, л/с", L"Gr"},
                                          {L"Текущий расход воды, л/с", L"G"},
                                          {L"Минимальный напор воды, м", L"Hmin"}};
    // The first text is the name in the network and the second the stem, so H_geo there is Hgeo
    // here.
    static constexpr NetField ownNetFields[] = {{L"Name", L"Name", VT_BSTR},
                                                {L"H_geo", L"Hgeo", VT_R8},
                                                {L"Gr", L"Gr", VT_R8},
                                                {L"Hmin", L"Hmin", VT_R8},
                                                {L"G", L"G", VT_R8}};
    // The network takes the minimum head before the current flow, unlike the grid.
    static const WaterTables<K> tables{
        .objType = 7,
        .caption = L"Водопроводный колодец с гидрантом[%d]",
        .modeRule = {wellModes, 1},
        .modeDescription = L"Режим",
        .modeChoices = wellChoices,
        .fields = Joined<Field<K>>({PointFields<K>(), ownFields}),
        .grid = Joined<GridRow>({ownRows, reachRows, travelRows}),
        .network = Joined<NetField>({ownNetFields, reachNetFields, travelNetFields}),
    };
    return tables;
}

template class CWaterKind<CZuluHydrantWell>;

}  // namespace zuluRunner::hydro
