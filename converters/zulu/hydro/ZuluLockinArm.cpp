/*
 * Sets up a shut-off valve and describes it to the common rules through point fields, head fields
 * and four fields of its own. The constructors share one reset, and Tables() ties each stem to a
 * member, after which the grid and the network refer to the stem alone. The two lists keep
 * separate orders, so a new field needs an entry in each place where it should appear.
 */
#include "converters/zulu/hydro/ZuluLockinArm.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice valveChoices[] = {{L"Открыто", 1}, {L"Закрыто", 2}};

}  // namespace

// The grid works with positions in this list, so inserting a text in the middle shifts the
// positions of those after it. The texts have to stay exact: entry 2 ends in a space, and the same
// words without it are a different string. A text beyond marksSize does not compile, while a
// missing one leaves an empty CString at the end.
const CString CZuluLockinArm::marks[marksSize] = {
    L"Простая без выемки для клапана",
    L"Лудло с выемкой для клапана",
    L"Клапан с двусторонним уплотнением ",
    L"Клапан с двусторонним уплотнением и сферический клапан",
    L"Лудло с выемкой для клапана, концевая",
    L"Лудло с выемкой для клапана, концевая dm/d=1.25",
    L"Лудло с выемкой для клапана, концевая dm/d=1.5",
    L"Лудло с выемкой для клапана, с полным кольцом на клапане",
    L"Лудло с выемкой для клапана, концевая",
    L"Вентиль d=38 мм",
    L"Вентиль d=200 мм",
    L"Задвижка \"Москва\"",
    L"Чугунная параллельная задвижка шириной 0.4 d при d/dm=1.5",
    L"Чугунная параллельная задвижка шириной 0.4 d при d/dm=1.25",
    L"Задвижка \"Москва\"1",
    L"Простая без выемки для клапана 1",
    L"Valve_1",
    L""};

CZuluLockinArm::CZuluLockinArm() { SetDefaultParametrs(); }

CZuluLockinArm::CZuluLockinArm(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

// The point and head parts have their own reset calls, so a field added to this class must be
// reset here as well, or it keeps its old value when a valve in use is reset.
void CZuluLockinArm::SetDefaultParametrs() {
    m_Mode = 1;
    SetPointDefaults(L"Запорное устройство");
    m_Mark.Empty();
    m_D = m_Percent = m_DH = 0.0;
    SetHeadDefaults();
}

const WaterTables<CZuluLockinArm>& CZuluLockinArm::Tables() {
    using K = CZuluLockinArm;
    // G, H, P, Pin and Hin are used by the rows and network entries below but are not listed here;
    // the shared point and head parts have to supply them.
    static const Field<K> ownFields[] = {
        {L"Mark", &K::m_Mark}, {L"D", &K::m_D}, {L"Percent", &K::m_Percent}, {L"DH", &K::m_DH}};
    static const GridRow ownRows[] = {{L"Наименование", L"Name"},
                                      {L"Геодезическая отметка, м", L"Hgeo"},
                                      {L"Марка", L"Mark", RowKind::List, {}, marks},
                                      {L"Условный диаметр, м", L"D"},
                                      {L"Степень открытия, % или град", L"Percent"},
                                      {L"Полный напор на выходе, м", L"H"},
                                      {L"Текущий расход воды, л/с", L"G"},
                                      {L"Полный напор на входе, м", L"Hin"},
                                      {L"Напор на входе, м", L"Pin"},
                                      {L"Напор на выходе, м", L"P"}};
    // Kept apart from ownRows so that the head loss comes after the shared travel rows; the
    // network list is split in the same way.
    static constexpr GridRow tailRows[] = {{L"Потери напора, м", L"DH"}};
    static constexpr NetField ownNetFields[] = {{L"Name", L"Name", VT_BSTR},
                                                {L"H_geo", L"Hgeo", VT_R8},
                                                {L"Mark", L"Mark", VT_BSTR},
                                                {L"D", L"D", VT_R8},
                                                {L"Percent", L"Percent", VT_R8},
                                                {L"G", L"G", VT_R8},
                                                {L"H", L"H", VT_R8},
                                                {L"P", L"P", VT_R8},
                                                {L"Pin", L"Pin", VT_R8},
                                                {L"Hin", L"Hin", VT_R8}};
    static constexpr NetField tailNetFields[] = {{L"DH", L"DH", VT_R8}};
    // The network takes the flow and the heads in another order than the grid shows them.
    static const WaterTables<K> tables{
        .objType = 9,
        .caption = L"Запорное устройство[%d]",
        .modeRule = oneElseTwo,
        .modeDescription = L"",
        .modeChoices = valveChoices,
        .fields = Joined<Field<K>>({PointFields<K>(), HeadFields<K>(), ownFields}),
        .grid = Joined<GridRow>({ownRows, travelRows, tailRows}),
        .network = Joined<NetField>({ownNetFields, travelNetFields, tailNetFields}),
    };
    // The table is built on the first call and shared by all valves, so it must hold nothing that
    // belongs to one object.
    return tables;
}

template class CWaterKind<CZuluLockinArm>;

}  // namespace zuluRunner::hydro
