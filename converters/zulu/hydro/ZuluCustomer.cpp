/*
 * Gives a consumer its starting values and describes it to the common water rules through one
 * table. Both constructors run the same reset, and the rules reach the members through the
 * pointers that Tables() pairs with stems. Grid rows and network fields name those stems, so a new
 * member has to enter the field list before a row or network entry can use it.
 */
#include "converters/zulu/hydro/ZuluCustomer.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

namespace {

// Offered from the last value down to the first.
constexpr Choice demandChoices[] = {{L"вычесляемое сопротивление", 4},
                                    {L"излив через отверствие", 3},
                                    {L"ограниченый отбор", 2},
                                    {L"фиксированый напор", 1},
                                    {L"фиксированый отбор", 0}};

}  // namespace

// The grid row for the category works with positions in this list, so reordering the texts changes
// what a position means: 0 is now the dwelling house, 3 the hotel.
const CString CZuluCustomer::uses[usesSize] = {L"Жилой дом", L"Промышленность", L"Общежитие",
                                               L"Гостиница"};

CZuluCustomer::CZuluCustomer() { SetDefaultParametrs(); }

CZuluCustomer::CZuluCustomer(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

// m_CType is left out, so a consumer set to OutflowThroughOpening (3) is still 3 after a reset,
// while a new one has FixedDrawOff (0) from the member initializer.
void CZuluCustomer::SetDefaultParametrs() {
    m_Mode = 1;
    SetPointDefaults(L"Потребитель");
    m_Adres = L"Не задан";
    m_Gr = m_Hmin = m_G = m_D = m_Hw = 0.0;
    m_Use_type = L"Жилой дом";
}

const WaterTables<CZuluCustomer, CZuluCustomer::CustomerType>& CZuluCustomer::Tables() {
    using K = CZuluCustomer;
    // Each part joined into the field list must name CustomerType as its enumeration, or the Field
    // types differ and Joined does not compile.
    static const Field<K, CustomerType> ownFields[] = {{L"Adres", &K::m_Adres},
                                                       {L"Gr", &K::m_Gr},
                                                       {L"Hmin", &K::m_Hmin},
                                                       {L"CType", &K::m_CType},
                                                       {L"Use_type", &K::m_Use_type},
                                                       {L"G", &K::m_G},
                                                       {L"D", &K::m_D},
                                                       {L"Hw", &K::m_Hw}};
    // The rows hold views of demandChoices and uses, not copies; both arrays have static storage
    // and so outlast the table. A demand number outside 0 to 4 matches none of the choices.
    static const GridRow ownRows[] = {
        {L"Название потребителя", L"Name"},
        {L"Адрес", L"Adres"},
        {L"Геодезическая отметка, м", L"Hgeo"},
        {L"Расчетный расход воды, л/с", L"Gr"},
        {L"Минимальный напор воды, м", L"Hmin"},
        {L"Способ задания потребителя", L"CType", RowKind::Choices, demandChoices},
        {L"Категория потребителя", L"Use_type", RowKind::List, {}, uses},
        {L"Текущий расход воды, л/с", L"G"}};
    static constexpr GridRow outletRows[] = {{L"Диаметр выходного отверстия, м", L"D"},
                                             {L"Уровень воды, м", L"Hw"}};
    static constexpr NetField ownNetFields[] = {
        {L"Name", L"Name", VT_BSTR},         {L"Adres", L"Adres", VT_BSTR},
        {L"H_geo", L"Hgeo", VT_R8},          {L"Gr", L"Gr", VT_R8},
        {L"Hmin", L"Hmin", VT_R8},           {L"Type", L"CType", VT_INT},
        {L"Use_Type", L"Use_type", VT_BSTR}, {L"G", L"G", VT_R8}};
    static constexpr NetField outletNetFields[] = {{L"D", L"D", VT_R8}, {L"Hw", L"Hw", VT_R8}};
    // The category travels as its text, under "Use_Type" in the network.
    static const WaterTables<K, CustomerType> tables{
        .objType = 5,
        .caption = L"Потребитель[%d]",
        .modeRule = oneElseTwo,
        .modeDescription = L"Режим",
        .modeChoices = serviceChoices,
        .fields = Joined<Field<K, CustomerType>>({PointFields<K, CustomerType>(), ownFields}),
        .grid = Joined<GridRow>({ownRows, reachRows, travelRows, outletRows}),
        .network =
            Joined<NetField>({ownNetFields, reachNetFields, travelNetFields, outletNetFields}),
    };
    return tables;
}

template class CWaterKind<CZuluCustomer>;

}  // namespace zuluRunner::hydro
