/*
 * Sets up a water source and lists its fields, grid rows and network fields for the shared
 * water-object code. The constructors share SetDefaultParametrs, which can also be called later to
 * bring a used source back to its starting values. In Tables the grid and the network refer to
 * members by key, and the keys come partly from this class and partly from the shared head fields.
 */
#include "converters/zulu/hydro/ZuluWaterSource.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

CZuluWaterSource::CZuluWaterSource() { SetDefaultParametrs(); }

CZuluWaterSource::CZuluWaterSource(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

void CZuluWaterSource::SetDefaultParametrs() {
    m_Mode = 1;
    // The class has no CWaterPointFields base, so the name, elevation and head are its own members
    // and are reset one by one.
    m_Name = L"Источник Воды";
    m_Adres = L"Не задан";
    m_Nist = m_Npump = 0;
    // Gm3 is stored beside the flow in litres a second: for one and the same flow, 10 l/s there is
    // 36 m3/h here.
    m_Hgeo = m_H = m_D = m_Hw = m_Gm3 = 0.0;
    SetHeadDefaults();
    // On a CString, Empty clears the text and does not test it; without this a repeated call would
    // keep the old mark.
    m_Mark.Empty();
}

const WaterTables<CZuluWaterSource>& CZuluWaterSource::Tables() {
    using K = CZuluWaterSource;
    // Hin, Pin and G are missing here because HeadFields supplies them. For a source the grid
    // labels Hin and Pin as heads at the outlet, whatever the key suggests.
    static const Field<K> ownFields[] = {{L"Name", &K::m_Name},   {L"Adres", &K::m_Adres},
                                         {L"Nist", &K::m_Nist},   {L"Hgeo", &K::m_Hgeo},
                                         {L"H", &K::m_H},         {L"D", &K::m_D},
                                         {L"Hw", &K::m_Hw},       {L"Mark", &K::m_Mark},
                                         {L"Npump", &K::m_Npump}, {L"Gm3", &K::m_Gm3}};
    // The network takes the source number and the name ahead of the elevation and address.
    static const WaterTables<K> tables{
        .objType = 1,
        .caption = L"Источник воды[%d]",
        .modeRule = oneElseTwo,
        .modeDescription = L"",
        .modeChoices = serviceChoices,
        .fields = Joined<Field<K>>({ownFields, HeadFields<K>()}),
        .grid = {{L"Название", L"Name"},
                 {L"Адресс", L"Adres"},
                 {L"Номер источника", L"Nist", RowKind::Integer},
                 {L"Геодезическая отметка, м", L"Hgeo"},
                 {L"Высота воды в источнике, м", L"H"},
                 {L"Диаметр выходного отверстия, м", L"D"},
                 {L"Высота выходного отверстия, м", L"Hw"},
                 {L"Марка насоса", L"Mark"},
                 {L"Количество параллельно работающих насосов, шт", L"Npump", RowKind::Integer},
                 {L"Полный напор на выходе, м", L"Hin"},
                 {L"Напор на выходе, м", L"Pin"},
                 {L"Расход воды, л/с", L"G"},
                 {L"Расход воды, м3/час", L"Gm3"}},
        .network = {{L"Nist", L"Nist", VT_INT},
                    {L"Name", L"Name", VT_BSTR},
                    {L"H_geo", L"Hgeo", VT_R8},
                    {L"Adres", L"Adres", VT_BSTR},
                    {L"H", L"H", VT_R8},
                    {L"D", L"D", VT_R8},
                    {L"Hw", L"Hw", VT_R8},
                    {L"Mark", L"Mark", VT_BSTR},
                    {L"Npump", L"Npump", VT_INT},
                    {L"Hin", L"Hin", VT_R8},
                    {L"Pin", L"Pin", VT_R8},
                    {L"G", L"G", VT_R8},
                    {L"Gm3", L"Gm3", VT_R8}},
    };
    return tables;
}

template class CWaterKind<CZuluWaterSource>;

}  // namespace zuluRunner::hydro
