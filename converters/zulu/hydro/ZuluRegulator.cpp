/*
 * Gives a new regulator its starting values and describes it to the shared water-object code
 * through one set of tables. Both constructors end in SetDefaultParametrs, so a regulator starts
 * alike with or without an id. Tables ties key strings to members and then names the same keys
 * again in the grid and network lists, so a renamed key has to change in all of them.
 */
#include "converters/zulu/hydro/ZuluRegulator.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice regulatorChoices[] = {{L"Регулятор давления", 1}, {L"Регулятор расхода", 2}};

}  // namespace

CZuluRegulator::CZuluRegulator() { SetDefaultParametrs(); }

CZuluRegulator::CZuluRegulator(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

void CZuluRegulator::SetDefaultParametrs() {
    // Mode 1 is the pressure regulator in regulatorChoices, so the zero put in m_Hreg below starts
    // out as a pressure.
    m_Mode = 1;
    SetPointDefaults(L"Регулятор");
    m_Hreg = m_Kreg = 0.0;
    SetHeadDefaults();
}

const WaterTables<CZuluRegulator>& CZuluRegulator::Tables() {
    using K = CZuluRegulator;
    static const Field<K> ownFields[] = {{L"Hreg", &K::m_Hreg}, {L"Kreg", &K::m_Kreg}};
    static constexpr GridRow ownRows[] = {
        {L"Название узла", L"Name"},          {L"Геодезическая отметка, м", L"Hgeo"},
        {L"Регулируемый параметр", L"Hreg"},  {L"Коэффициент пропускной способности", L"Kreg"},
        {L"Полный напор на выходе, м", L"H"}, {L"Полный напор на входе, м", L"Hin"},
        {L"Напор на выходе, м", L"P"}};
    static constexpr GridRow tailRows[] = {{L"Напор на входе, м", L"Pin"},
                                           {L"Текущий расход воды, л/с", L"G"}};
    // The first string is the name in the network and the second the field key, so the network's
    // H_geo pairs with the key Hgeo.
    static constexpr NetField ownNetFields[] = {
        {L"Name", L"Name", VT_BSTR}, {L"H_geo", L"Hgeo", VT_R8}, {L"Hreg", L"Hreg", VT_R8},
        {L"Kreg", L"Kreg", VT_R8},   {L"H", L"H", VT_R8},        {L"Hin", L"Hin", VT_R8},
        {L"P", L"P", VT_R8}};
    static constexpr NetField tailNetFields[] = {{L"Pin", L"Pin", VT_R8}, {L"G", L"G", VT_R8}};
    // The inlet head and the flow come after the sources, in the grid and the network alike.
    static const WaterTables<K> tables{
        .objType = 11,
        .caption = L"Регулятор[%d]",
        .modeRule = twoElseOne,
        .modeDescription = L"",
        .modeChoices = regulatorChoices,
        .fields = Joined<Field<K>>({PointFields<K>(), HeadFields<K>(), ownFields}),
        .grid = Joined<GridRow>({ownRows, travelRows, tailRows}),
        .network = Joined<NetField>({ownNetFields, travelNetFields, tailNetFields}),
    };
    // The set is built on the first call and lives until the program ends, so callers may keep the
    // reference.
    return tables;
}

template class CWaterKind<CZuluRegulator>;

}  // namespace zuluRunner::hydro
