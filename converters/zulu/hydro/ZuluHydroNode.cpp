/*
 * Sets up a network node and describes it to the common rules with the address as its one field
 * beyond the shared point fields. The constructors and any later reset go through the same
 * defaults, and the table joins the node's own parts with the shared reach and travel parts.
 */
#include "converters/zulu/hydro/ZuluHydroNode.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice nodeChoices[] = {{L"Водопроводный колодец", 1}, {L"Разветвление", 2}};

}  // namespace

CZuluHydroNode::CZuluHydroNode() { SetDefaultParametrs(); }

CZuluHydroNode::CZuluHydroNode(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

// Calling this on a node in use overwrites its mode and address: mode 2, a branching, goes back to
// 1, a well.
void CZuluHydroNode::SetDefaultParametrs() {
    m_Mode = 1;
    SetPointDefaults(L"Узел");
    m_Adres = L"Не задан";
}

const WaterTables<CZuluHydroNode>& CZuluHydroNode::Tables() {
    using K = CZuluHydroNode;
    // The address has no getter or setter, so this entry is what lets the rules reach it by stem.
    static const Field<K> ownFields[] = {{L"Adres", &K::m_Adres}};
    static constexpr GridRow ownRows[] = {{L"Наименование колодца", L"Name"},
                                          {L"Адрес", L"Adres"},
                                          {L"Геодезическая отметка, м", L"Hgeo"}};
    static constexpr NetField ownNetFields[] = {
        {L"Name", L"Name", VT_BSTR}, {L"Adres", L"Adres", VT_BSTR}, {L"H_geo", L"Hgeo", VT_R8}};
    static const WaterTables<K> tables{
        .objType = 6,
        .caption = L"Узел[%d]",
        .modeRule = twoElseOne,
        .modeDescription = L"Режим",
        .modeChoices = nodeChoices,
        .fields = Joined<Field<K>>({PointFields<K>(), ownFields}),
        .grid = Joined<GridRow>({ownRows, reachRows, travelRows}),
        .network = Joined<NetField>({ownNetFields, reachNetFields, travelNetFields}),
    };
    return tables;
}

template class CWaterKind<CZuluHydroNode>;

}  // namespace zuluRunner::hydro
