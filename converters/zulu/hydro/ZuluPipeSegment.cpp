/*
 * Sets up a pipe segment and describes it to the common rules. A segment is not a point kind: it
 * has no shared point fields, so the table is written out whole instead of being joined from
 * parts. Fields, grid and network list the same seventeen stems in one order, and the ends entry
 * adds pointers to both node numbers and the length.
 */
#include "converters/zulu/hydro/ZuluPipeSegment.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

// The grid gives the material as a position here, 0 for steel up to 4 for reinforced concrete,
// while the member and the network hold the text, so reordering affects the grid alone.
const CString CZuluPipeSegment::tubes[tubesSize] = {L"Сталь", L"Чугун", L"Асбоцемент",
                                                    L"Пластмасса", L"Железобетон"};

CZuluPipeSegment::CZuluPipeSegment() { SetDefaultParametrs(); }

CZuluPipeSegment::CZuluPipeSegment(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

// A reset segment runs from node 1 to node 2 and is 10 m long, so a caller has to set the real
// ends and length afterwards. The remaining numbers become zero and both texts empty.
void CZuluPipeSegment::SetDefaultParametrs() {
    m_Mode = 1;
    m_Begin_uch = 1;
    m_End_uch = 2;
    m_Sist.Empty();
    m_L = 10.0;
    m_D = m_Ke = m_Kz = m_Zarost = m_S = m_G = m_Gm3 = m_DH = m_V = m_Drek = m_Ke_con = 0.0;
    m_Tubes.Empty();
    m_Vopt = 0.0;
}

const WaterTables<CZuluPipeSegment>& CZuluPipeSegment::Tables() {
    using K = CZuluPipeSegment;
    // The node numbers are LONG and go into the integer alternative of the field variant, which
    // works because LONG and int are one type here; their network type is VT_I4, not VT_R8. The
    // lists are copied into vectors on the first call, and later calls return the same table.
    static const WaterTables<K> tables{
        .objType = 8,
        .caption = L"Участок сети[%d]",
        .modeRule = oneElseTwo,
        .modeDescription = L"Режим",
        .modeChoices = serviceChoices,
        .fields = {{L"Begin_uch", &K::m_Begin_uch},
                   {L"End_uch", &K::m_End_uch},
                   {L"Sist", &K::m_Sist},
                   {L"L", &K::m_L},
                   {L"D", &K::m_D},
                   {L"Ke", &K::m_Ke},
                   {L"Kz", &K::m_Kz},
                   {L"Zarost", &K::m_Zarost},
                   {L"S", &K::m_S},
                   {L"G", &K::m_G},
                   {L"Gm3", &K::m_Gm3},
                   {L"DH", &K::m_DH},
                   {L"V", &K::m_V},
                   {L"Drek", &K::m_Drek},
                   {L"Ke_con", &K::m_Ke_con},
                   {L"Tubes", &K::m_Tubes},
                   {L"Vopt", &K::m_Vopt}},
        .grid = {{L"Начало участка", L"Begin_uch"},
                 {L"Конец участка", L"End_uch"},
                 {L"Источники", L"Sist"},
                 {L"Длина участка, м", L"L"},
                 {L"Внутренний диаметр трубы, м", L"D"},
                 {L"Шероховатость, мм", L"Ke"},
                 {L"Коэффициент местных сопротивлений", L"Kz"},
                 {L"Зарастание трубопровода, мм", L"Zarost"},
                 {L"Гидравлическое сопротивление, м/(т/ч)^2", L"S"},
                 {L"Расход воды на участке, л/с", L"G"},
                 {L"Расход воды на участке, м3/час", L"Gm3"},
                 {L"Потери напора на участке, м", L"DH"},
                 {L"Скорость движения воды на участке, м/с", L"V"},
                 {L"Диаметр трубы (конструкторский), м", L"Drek"},
                 {L"Шероховатость (конструкторский), мм", L"Ke_con"},
                 {L"Материал трубопровода", L"Tubes", RowKind::List, {}, tubes},
                 {L"Оптимальная скорость (конструкторский), м/с", L"Vopt"}},
        .network = {{L"Begin_uch", L"Begin_uch", VT_I4},
                    {L"End_uch", L"End_uch", VT_I4},
                    {L"Sist", L"Sist", VT_BSTR},
                    {L"L", L"L", VT_R8},
                    {L"D", L"D", VT_R8},
                    {L"Ke", L"Ke", VT_R8},
                    {L"Kz", L"Kz", VT_R8},
                    {L"Zarost", L"Zarost", VT_R8},
                    {L"S", L"S", VT_R8},
                    {L"G", L"G", VT_R8},
                    {L"Gm3", L"Gm3", VT_R8},
                    {L"DH", L"DH", VT_R8},
                    {L"V", L"V", VT_R8},
                    {L"Drek", L"Drek", VT_R8},
                    {L"Ke_con", L"Ke_con", VT_R8},
                    {L"Tubes", L"Tubes", VT_BSTR},
                    {L"Vopt", L"Vopt", VT_R8}},
        .ends = SegmentEnds<K>{&K::m_Begin_uch, &K::m_End_uch, &K::m_L},
    };
    // The reference stays valid until static objects are destroyed, so callers may keep it.
    return tables;
}

template class CWaterKind<CZuluPipeSegment>;

}  // namespace zuluRunner::hydro
