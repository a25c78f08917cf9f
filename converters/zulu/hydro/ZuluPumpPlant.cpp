/*
 * Sets up a pumping station and describes it to the common rules as a point with heads and the
 * data of its pumps. Both constructors run one reset, which covers the shared point and head parts
 * and the station's own members. Tables() then joins own, travel and tail parts, so the pump
 * counts and motor data follow the shared travel entries in both the grid and the network.
 */
#include "converters/zulu/hydro/ZuluPumpPlant.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

CZuluPumpPlant::CZuluPumpPlant() { SetDefaultParametrs(); }

CZuluPumpPlant::CZuluPumpPlant(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

// The two shared parts are reset by their own calls and the rest by hand, so a new member has to
// be added here too. The pump counts start at zero, including the minimum and maximum, and nothing
// here raises them to one.
void CZuluPumpPlant::SetDefaultParametrs() {
    m_Mode = 1;
    SetPointDefaults(L"Насосная станция");
    m_CType = m_Hr = m_Pr = 0.0;
    SetHeadDefaults();
    m_Npump = m_Vpump = m_Npump_min = m_Npump_max = m_II = m_Wmotor = 0.0;
    m_Mark.Empty();
}

const WaterTables<CZuluPumpPlant>& CZuluPumpPlant::Tables() {
    using K = CZuluPumpPlant;
    // CType is a double here, unlike the enumeration of the same stem in the consumer, so this
    // kind needs no Enum argument. The pump counts are doubles as well. Name, Hgeo and the flow
    // and heads are absent because the shared parts have to bring them.
    static const Field<K> ownFields[] = {{L"CType", &K::m_CType},
                                         {L"Mark", &K::m_Mark},
                                         {L"Hr", &K::m_Hr},
                                         {L"Pr", &K::m_Pr},
                                         {L"Npump", &K::m_Npump},
                                         {L"Vpump", &K::m_Vpump},
                                         {L"Npump_min", &K::m_Npump_min},
                                         {L"Npump_max", &K::m_Npump_max},
                                         {L"II", &K::m_II},
                                         {L"Wmotor", &K::m_Wmotor}};
    // All rows are of the plain kind, so the way of giving the pump appears as a number and the
    // mark as free text, with no list behind either.
    static constexpr GridRow ownRows[] = {{L"Наименование насосная станция", L"Name"},
                                          {L"Геодезическая отметка, м", L"Hgeo"},
                                          {L"Способ задания насоса", L"CType"},
                                          {L"Марка насоса", L"Mark"},
                                          {L"Номинальный напор развиваемый насосом, м", L"Hr"},
                                          {L"Номинальный напор после насоса, м", L"Pr"},
                                          {L"Текущий расход воды, л/с", L"G"},
                                          {L"Полный напор на выходе, м", L"H"},
                                          {L"Полный напор на входе, м", L"Hin"},
                                          {L"Напор на входе, м", L"Pin"},
                                          {L"Напор на выходе, м", L"P"}};
    static constexpr GridRow tailRows[] = {
        {L"Количество параллельно работающих насосов", L"Npump"},
        {L"Частота вращения насоса, об/мин", L"Vpump"},
        {L"Минимальное количество работающих насосов", L"Npump_min"},
        {L"Максимальное количество работающих насосов", L"Npump_max"},
        {L"Момент инерции агрегата насос-ротор эл.двигателя, кг*м^2", L"II"},
        {L"Мощность электромотора, кВт", L"Wmotor"}};
    // Each variant type has to suit its member: the two CString fields go as VT_BSTR and the
    // doubles as VT_R8, CType included. A type that the member cannot take is a table fault and
    // ends in std::logic_error.
    static constexpr NetField ownNetFields[] = {
        {L"Name", L"Name", VT_BSTR}, {L"H_geo", L"Hgeo", VT_R8}, {L"Type", L"CType", VT_R8},
        {L"Mark", L"Mark", VT_BSTR}, {L"Hr", L"Hr", VT_R8},      {L"Pr", L"Pr", VT_R8},
        {L"G", L"G", VT_R8},         {L"H", L"H", VT_R8},        {L"Hin", L"Hin", VT_R8},
        {L"Pin", L"Pin", VT_R8},     {L"P", L"P", VT_R8}};
    // Matches tailRows entry for entry; keep the two in step when adding a pump field.
    static constexpr NetField tailNetFields[] = {{L"Npump", L"Npump", VT_R8},
                                                 {L"Vpump", L"Vpump", VT_R8},
                                                 {L"Npump_min", L"Npump_min", VT_R8},
                                                 {L"Npump_max", L"Npump_max", VT_R8},
                                                 {L"II", L"II", VT_R8},
                                                 {L"Wmotor", L"Wmotor", VT_R8}};
    // The grid and the network follow one order; the way of giving the pump goes as "Type".
    static const WaterTables<K> tables{
        .objType = 4,
        .caption = L"Насосная станция[%d]",
        .modeRule = oneElseTwo,
        .modeDescription = L"Режим",
        .modeChoices = serviceChoices,
        .fields = Joined<Field<K>>({PointFields<K>(), HeadFields<K>(), ownFields}),
        .grid = Joined<GridRow>({ownRows, travelRows, tailRows}),
        .network = Joined<NetField>({ownNetFields, travelNetFields, tailNetFields}),
    };
    return tables;
}

// Every member of the base template that is defined at this point is generated here for the
// station.
template class CWaterKind<CZuluPumpPlant>;

}  // namespace zuluRunner::hydro
